/*
 * Turns taps into walks and contacts into stops. A tap leaves a destination in _targetPos, which
 * the next step of the update hands to the agent. The trigger callbacks keep the list of what he
 * touches, and a tap towards one of these is remembered in pressing_ until the agent has no path,
 * when the touch is repeated. Starting a fight saves his position, and the next start puts him
 * back there.
 */
#include "campaign/hero/campaign_hero.h"

#include "campaign/fog/fog_controller.h"
#include "campaign/pickups/campaign_loot_box.h"
#include "data/config/dynamic_value.h"
#include "data/game_data.h"
#include "engine/input/input.h"
#include "framework/util/extentions.h"

namespace Game::Campaign {

namespace {

constexpr float kWalkingSpeed = 0.1f;
constexpr float kRestAfterReturn = 0.5f;
constexpr float kZeroSquared = 1e-10f;

}  // namespace

void CampaignHero::OnCreate() {
  _skeletonAnimation = Owner().GetInChildren<Rig>();
  _skeletonAnimation->timeScale = 1;
  _originScaleX = _skeletonAnimation->Owner().localScale.x;
  _fogController = FindFirst<FogController>();
  _uiBlockChecker = FindFirst<UIRaycastBlockChecker>();
}

void CampaignHero::OnEnable() {
  subscriptions_.Add(EventID::CAMPAIGN_START_COMBAT, {this, &CampaignHero::SavePosition});
}

void CampaignHero::OnStart() {
  // The place that the scene gave him is noted before a saved position can replace it.
  DynamicValue::Get().campaignHeroOriginPos = Position();
  _agent = Owner().Get<NavAgent>();
  if (const auto saved = GameData::UserData().BOProfile.LoadSaveMoving()) PlaceAt(*saved, kRestAfterReturn);
  // Without a parent the marker stays where the tap was while he walks on.
  ptsMoveTarget->Owner().SetParent(nullptr);
}

void CampaignHero::SavePosition() { GameData::UserData().BOProfile.SaveHeroPos(Position()); }

void CampaignHero::PlaceAt(Vec3 position, float restSeconds) {
  _agent->SetEnabled(false);
  // A contact noted before the jump must not be touched again from the new place.
  pressing_ = nullptr;
  Owner().SetPosition(position);
  After(restSeconds, [this] { _agent->SetEnabled(true); });
}

void CampaignHero::OnUpdate() {
  if (Input::PointerPressed()) SetTargetPosition();
  // The exchange empties _targetPos, so each destination reaches the agent once.
  if (glm::dot(_targetPos, _targetPos) >= kZeroSquared)
    _agent->SetDestination({Vec2(std::exchange(_targetPos, {})), 0});
  if (pressing_ && !_agent->HasPath()) TouchAgain();

  const bool isWalking = glm::length(_agent->Velocity()) > kWalkingSpeed;
  if (isWalking) FaceTheWay();
  const char* clip = isWalking ? STR_Walk : STR_Idle;
  if (_skeletonAnimation->CurrentClip() != clip) _skeletonAnimation->Play(clip, true);
}

void CampaignHero::SetTargetPosition() {
  const Vec3 pointer(Input::PointerPosition(), 0);
  if (_uiBlockChecker->IsUIBlockingRaycast(pointer)) return;
  const Vec3 point = Extentions::GetMouseWorldPos(pointer);
  if (_fogController && _fogController->IsFogCell(point)) return;

  ptsMoveTarget->Stop();
  ptsMoveTarget->Clear();
  ptsMoveTarget->Owner().SetPosition(point);
  ptsMoveTarget->Play();
  _targetPos = point;
  // While the agent rests after a jump, a tap sets a destination but notes no contact.
  if (_agent->IsEnabled()) NoteWhatIsInTheWay(point);
}

void CampaignHero::NoteWhatIsInTheWay(Vec3 target) {
  const Vec2 here = Position();
  const auto ahead = std::ranges::find_if(touching_, [&](const Ref<Trigger>& other) {
    // A positive product means that the tap lies on the trigger's side of him. Standing at (0, 0)
    // with a trigger at (2, 0), a tap at (5, 1) gives 10 and counts; one at (-3, 0) gives -6 and
    // does not.
    return other && glm::dot(Vec2(target) - here, Vec2(other->Position()) - here) > 0;
  });
  pressing_ = ahead == touching_.end() ? nullptr : *ahead;
}

void CampaignHero::TouchAgain() {
  const Ref<Trigger> other = std::exchange(pressing_, nullptr);
  const auto listener = other->Owner().Get<TriggerListener>();
  // Only the other side's listener is called, so touching_ gets no second entry for the same
  // trigger.
  if (listener && other->IsLive()) listener->OnTriggerEnter(*Owner().Get<Trigger>());
}

void CampaignHero::FaceTheWay() {
  if (_agent->HasPath() && _agent->RemainingDistance() > _agent->stoppingDistance) _nextPos = _agent->NextCorner();
  if (_nextPos.x == Position().x) return;
  _isLeft = _nextPos.x < Position().x;
  _skeletonAnimation->Owner().localScale.x = _isLeft ? _originScaleX : -_originScaleX;
}

void CampaignHero::OnTriggerEnter(Trigger& other) {
  // Entries whose trigger no longer exists compare equal to an empty Ref and are dropped here.
  std::erase(touching_, Ref<Trigger>());
  touching_.emplace_back(&other);
  const auto lootBox = other.Owner().Get<CampaignLootBox>();
  if (lootBox && !lootBox->isShowUI) return;
  pressing_ = nullptr;
  StopAutoPath();
}

void CampaignHero::OnTriggerExit(Trigger& other) {
  std::erase(touching_, Ref<Trigger>(&other));
  if (pressing_ == &other) pressing_ = nullptr;
}

}  // namespace Game::Campaign
