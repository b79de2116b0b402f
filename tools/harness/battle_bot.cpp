#include "harness/battle_bot.h"

#include "battle/aid/aid_box_character.h"
#include "battle/hand/card_panel_ui.h"
#include "battle/match/campaign_mode.h"
#include "battle/match/gameplay.h"
#include "framework/tutorial/tutorial_controller.h"

bool BattleBot::PlayACard() {
  Ref<InGameCardElementUI> best;
  int bestCost = -1;
  for (const auto& element : FindFirst<CardPanelUI>()->Elements()) {
    const int cost = static_cast<const UnitCardData*>(element->Data())->costStamina;
    if (cost <= bestCost || !Gameplay::StaminaManager()->IsEnoughStamina(cost)) continue;
    best = element;
    bestCost = cost;
  }
  if (!best) return false;
  const auto lane = static_cast<float>(cardsPlayed++ % 3);
  game.Drag(best, Spot::InWorld({1.3f * lane - 0.6f, 2, 0}));
  return true;
}

void BattleBot::TapAidBox() {
  const Ref<AidBoxCharacter> box = FindFirst<AidBoxCharacter>();
  if (box) game.Tap(Spot::InWorld(box->Position()));
}

bool BattleBot::PlayToTheEnd(double limitSeconds) {
  const double deadline = Time::ExactReal() + limitSeconds;
  const auto isOver = [] { return CampaignMode::Instance().IsFinished(); };
  while (!game.WaitUntil(isOver, thinkingTime)) {
    if (Time::ExactReal() > deadline) return false;
    // Any box but the first plays a video.
    if (game.Shows("Close")) {
      game.TapText("Close");
    } else if (TutorialController::Instance().CurrentType() == TutorialType::AID_BOX) {
      TapAidBox();
    } else {
      PlayACard();
    }
  }
  return true;
}
