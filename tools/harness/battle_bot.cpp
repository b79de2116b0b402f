#include "harness/battle_bot.h"

#include <algorithm>

#include "battle/aid/aid_box_character.h"
#include "battle/hand/card_panel_ui.h"
#include "battle/match/campaign_mode.h"
#include "battle/match/gameplay.h"
#include "battle/stamina/stamina_manager.h"
#include "battle/units/unit_manager.h"
#include "framework/tutorial/tutorial_controller.h"

namespace {

// A foe this far up the field from the hero leaves no time to save up.
constexpr float kDangerDistance = 3;
// The highest drop that is in view wherever the camera has gone.
constexpr float kHighestDrop = 2;

const UnitCardData& CardOf(const Ref<InGameCardElementUI>& element) {
  return *static_cast<const UnitCardData*>(element->Data());
}

Vec3 HeroPos() { return Gameplay::GameMap()->HeroPos(); }

// Where the foremost foe stands, or the boss's place on an empty field.
Vec3 Front() {
  const Ref<Unit> foe = UnitManager::Instance().GetNearestTarget(false, HeroPos().x, HeroPos().y);
  return foe ? foe->Position() : Gameplay::GameMap()->BossPos();
}

bool IsInDanger() { return Front().y < HeroPos().y + kDangerDistance; }

}  // namespace

bool BattleBot::PlayACard() {
  const bool canWait = !IsInDanger();
  for (const auto& element : FindFirst<CardPanelUI>()->Elements()) {
    const UnitCardData& card = CardOf(element);
    if (!Gameplay::StaminaManager()->IsEnoughStamina(card.costStamina)) {
      if (canWait) return false;
      continue;
    }
    // Just out of its own reach, and spread over three lanes so that one blast does not catch everybody.
    const Vec3 front = Front();
    const auto lane = static_cast<float>(cardsPlayed++ % 3 - 1);
    const float x = std::clamp(front.x / 2 + 0.9f * lane + 0.5f, -2.f, 2.f);
    const float y = std::clamp(front.y - card.UnitStat.Range - 1, HeroPos().y + 0.5f, kHighestDrop);
    game.Drag(Ref(element), Spot::InWorld({x, y, 0}));
    return true;
  }
  return false;
}

// Only the first level earns its price back within a battle, and only when bought early.
bool BattleBot::BuyALevel() {
  const Ref<StaminaManager> stamina = FindFirst<StaminaManager>();
  const bool isWorthIt = stamina->inGameLevel == 1 && Time::SinceSceneLoad() < 15 && !IsInDanger();
  const bool isTaught = TutorialController::Instance().IsCompleted(TutorialType::SPAWN_TROOP);
  if (!isWorthIt || !isTaught || !stamina->EnoughRequireUpLevel()) return false;
  game.Tap("StaminaPanelUI.btnLevelup");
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
    } else if (!BuyALevel()) {
      PlayACard();
    }
  }
  return true;
}
