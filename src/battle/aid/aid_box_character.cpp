/*
 * Each box runs from Init to its own destruction. Init places it, draws a card and starts the
 * patrol, a chain of tweens in which each leg starts the next. OnUpdate turns a press on the
 * trigger into OnClick, which either hands out the gift or shows a video whose callback,
 * OnRvCompleted, rolls how many squads come. Both ways end in Summon, which spawns the card held
 * in _cardData. Expire reads _canClick and _isSummoning to decide whether to destroy the box, hide
 * it or leave it alone.
 */
#include "battle/aid/aid_box_character.h"

#include "battle/match/campaign_mode.h"
#include "battle/match/gameplay.h"
#include "battle/spawning/spawner.h"
#include "data/config/dynamic_value.h"
#include "data/game_data.h"
#include "data/util/game_extentions.h"
#include "engine/animation/tween.h"
#include "engine/content/findings.h"
#include "engine/input/input.h"
#include "engine/physics/trigger.h"
#include "engine/store/prefs.h"
#include "framework/events/event_dispatcher.h"
#include "framework/tutorial/tutorial_controller.h"
#include "framework/util/extentions.h"
#include "services/ads/ad_mediation.h"

namespace {

constexpr int kEpicPercent = 20, kLegendPercent = 5;
constexpr int kEpicSquads = 2, kLegendSquads = 3, kGiftSquads = 5;

}  // namespace

// The stored number is inverted: 0 means the free box is still to be had, 1 that it is spent.
bool AidBoxCharacter::IsFreeFirst() { return Prefs::GetInt(STR_Aidboxfree) == 0; }
void AidBoxCharacter::SetIsFreeFirst(bool isFree) { Prefs::SetInt(STR_Aidboxfree, isFree ? 0 : 1); }
bool AidBoxCharacter::IsGift() { return IsFreeFirst() && IsFirstLevel(); }

bool AidBoxCharacter::IsFirstLevel() {
  return !DynamicValue::Get().IsLegendTower && DynamicValue::Get().SelectedLevelStage == 1;
}

void AidBoxCharacter::Init(Vec3 posSpawn) {
  _canClick = true;
  _posSpawn = posSpawn;
  ptsSpawn->Owner().SetPosition(posSpawn);
  Owner().SetPosition(patrolPoints.at(0)->Position());
  Owner().SetActive(true);
  RollCard();
  spriteRenderer->sprite = _cardData->icon;
  if (!IsGift()) Patrol(0);
}

void AidBoxCharacter::RollCard() {
  // Two draws: first a group of the box, then a card within it, so a card's chance also depends on
  // how many share its group.
  const UnitCardId kind = Extentions::GetRandomElement(GameExtentions::Roll(box->groups).cards);
  _cardData = GameData::StaticData().CardData.GetData(kind);
}

void AidBoxCharacter::Patrol(int pointIndex) {
  const Vec3 from = Position(), to = patrolPoints.at(static_cast<size_t>(pointIndex))->Position();
  // Mirrors the model only when it faces against the walk. Facing left and going from x 2 to x 5
  // flips it; a purely vertical leg leaves it as it is.
  if (_isModelLeft ? to.x > from.x : to.x < from.x) {
    model->localScale.x = -model->localScale.x;
    _isModelLeft = !_isModelLeft;
  }
  // Wraps around, so three points are visited as 0, 1, 2, 0. Dividing the distance by moveSpeed
  // keeps the pace even: 6 units at speed 2 take 3 seconds.
  const int next = (pointIndex + 1) % static_cast<int>(patrolPoints.size());
  Tweens::Move(Owner(), to, glm::distance(from, to) / moveSpeed).Ease(Ease::Linear).OnComplete(this, [this, next] {
    Patrol(next);
  });
}

void AidBoxCharacter::OnUpdate() {
  // A tap on the result must not start a video for squads that have nobody to fight.
  if (!Input::PointerPressed() || CampaignMode::Instance().IsFinished()) return;
  if (Owner().Get<Trigger>()->Contains(Extentions::GetMouseWorldPos(Input::PointerPosition()))) OnClick();
}

void AidBoxCharacter::OnClick() {
  // Only the first tap gets through. The cleared flag also tells Expire that a video may be
  // pending.
  if (!std::exchange(_canClick, false)) return;
  model->SetActive(false);
  // Unseen, it must not take the taps meant for loot.
  Owner().Get<Trigger>()->SetEnabled(false);
  TutorialController::Instance().Next();

  if (!IsGift()) return AdMediation::ShowRewardVideo(this, [this] { OnRvCompleted(); });
  SetIsFreeFirst(false);
  SummonManyTime(kGiftSquads);
  Announce(STR_Legend_Incomming);
}

void AidBoxCharacter::OnRvCompleted() {
  model->SetActive(false);
  // It may have expired during the video.
  Owner().SetActive(true);

  const int roll = Random::Range(0, 100);
  // One roll decides both chances: 0 to 19 brings two squads, 20 to 24 three, and anything higher
  // a single one.
  if (roll < kEpicPercent + kLegendPercent) {
    const bool isEpic = roll < kEpicPercent;
    Announce(isEpic ? STR_Epic_Incomming : STR_Legend_Incomming);
    return SummonManyTime(isEpic ? kEpicSquads : kLegendSquads);
  }
  Summon();
  Announce(STR_Normal_Incomming);
  Owner().Destroy();
}

void AidBoxCharacter::Expire() {
  // A summoning box destroys itself after its last squad; removing it sooner would cut the series
  // short.
  if (_isSummoning) return;
  // One that was tapped only steps aside: its video may yet be watched to the end.
  _canClick ? Owner().Destroy() : Owner().SetActive(false);
}

void AidBoxCharacter::Announce(const char* announcement) {
  EventDispatcherExtension::PostEvent(EventID::INGAME_AID_BOX_SUMMON, std::string(announcement));
}

void AidBoxCharacter::SummonManyTime(int time) {
  _isSummoning = true;
  for (int step = 0; step < time; ++step) {
    After(static_cast<float>(step), [this, isLast = step == time - 1] {
      Summon();
      // Drawn after the spawn, so the first squad is the card whose icon the box showed. Five
      // squads are due after 0, 1, 2, 3 and 4 seconds.
      RollCard();
      if (isLast) Owner().Destroy();
    });
  }
}

void AidBoxCharacter::Summon() {
  Gameplay::Spawner().UserSpawnUnit(_cardData->id, _posSpawn, _cardData->Stack);
  ptsSpawn->Clear();
  ptsSpawn->Play();
  Log::Info("AidBox Spawn Card:{}", ToString(_cardData->UnitCardId));
}

void AidBoxCharacter::Check(Findings& findings) const {
  // Init reads the first patrol point, and Patrol divides by both the number of points and the
  // speed.
  findings.Require(box && !patrolPoints.empty() && moveSpeed > 0 && Owner().Get<Trigger>(), Where(),
                   "an aid box needs a box, patrol points, a speed and a Trigger");
}
