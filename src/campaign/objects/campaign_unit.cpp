/*
 * Carries a map object from its start to its being taken. Once the delay is over, the hero's
 * contact reaches OnTriggerTarget, which by default saves the id and shrinks the object away. On
 * later visits CheckCollected finds the id in the saved progress and hides it.
 */
#include "campaign/objects/campaign_unit.h"

#include "campaign/hero/campaign_hero.h"
#include "data/config/dynamic_value.h"
#include "data/game_data.h"
#include "data/save/game_saver.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_obstacle.h"
#include "framework/sound/sound_controller.h"

void CampaignUnit::OnCreate() { _collider = Owner().Get<Trigger>(); }

void CampaignUnit::OnStart() {
  After(TimeDelayActive(), [this] { isActive = true; });
  CheckCollected();
}

// Works both ways: an object that is not in the saved progress is shown again.
void CampaignUnit::CheckCollected() { Owner().SetActive(!IsTaken()); }

// The bits are read as a signed number, so an id can have two dashes, as in "campaign--17".
void CampaignUnit::ResetId() { id = fmt::format("campaign-{}", static_cast<int32_t>(Random::Source().Bits())); }

void CampaignUnit::OnTriggerEnter(Trigger& other) {
  if (_collider && isActive) CheckTriggerTarget(other.Owner());
}

void CampaignUnit::CheckTriggerTarget(Object& other) {
  if (other.Get<CampaignHero>()) OnTriggerTarget();
}

void CampaignUnit::RemoveUnitOnMap() {
  SaveAsTaken();
  ShrinkAway();
}

bool CampaignUnit::IsTaken() const { return GameData::UserData().BOCampaignProgress.IsCollectedObjectInMap(id); }

void CampaignUnit::SaveAsTaken() const {
  GameData::UserData().BOCampaignProgress.CollectObjectInMap(DynamicValue::Get().SelectedChapterId, id,
                                                             IsPushChapterProgress());
  // With what taking it paid and cost.
  GameSaver::SaveAtEndOfFrame();
}

void CampaignUnit::ShrinkAway() {
  constexpr float kShrinkSeconds = 0.75f;
  // Contacts are shut off before the shrinking starts, or the hero could take the object again
  // while it is still visible.
  isActive = false;
  if (_collider) _collider->SetEnabled(false);
  // The way opens at once; an obstacle that shrank with it would rebuild the paths at every step.
  if (const auto obstacle = Owner().Get<NavObstacle>()) obstacle->SetEnabled(false);
  Flourish();
  Tweens::Scale(Owner(), 0.f, kShrinkSeconds).Ease(Ease::Linear).OnComplete(this, [this] { Owner().SetActive(false); });
}

void CampaignUnit::Flourish() const {
  if (sound) SoundController::Instance().PlaySound(sound);
  if (templateFx) Instantiate(*templateFx, Position());
}
