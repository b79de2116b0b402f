/*
 * Finds what a finger could touch at this moment, as labels with screen points. Buttons must pass
 * a hit test, so a covered one is left out; cards and map objects rely on Sight alone. Nothing is
 * kept between calls, so the lists go stale once the game moves on.
 */
#include "monkey/reach.h"

#include "battle/aid/aid_box_character.h"
#include "battle/hand/in_game_card_element_ui.h"
#include "battle/match/campaign_mode.h"
#include "campaign/objects/campaign_unit.h"
#include "engine/ui/button.h"
#include "framework/tutorial/tutorial_controller.h"
#include "harness/inspector.h"
#include "harness/sight.h"
#include "lobby/hub/home_scene.h"

namespace {

template <class Kind>
std::vector<Reach::Target> Shown() {
  std::vector<Reach::Target> targets;
  for (const Ref<Kind>& found : FindAll<Kind>()) {
    if (const auto point = Sight::PointOn(found->Owner())) targets.push_back({found->Owner().Label(), *point});
  }
  return targets;
}

// Gives a point where a tap really reaches the button, or nothing. The hit may be a child, such as
// a label, so its nearest Button is what has to match. If the middle is covered, a second try is
// made at height 20 in the same column.
std::optional<Vec2> OpenPointOn(const Object& button) {
  const auto middle = Sight::PointOn(button);
  if (!middle) return std::nullopt;
  // A popup stands on the middle of its shade.
  for (const Vec2 point : {*middle, Vec2(middle->x, 20)}) {
    const Ref<Object> hit = Ui::HitTest(point);
    if (hit && hit->GetInParents<Button>().Get() == button.Get<Button>().Get()) return point;
  }
  return std::nullopt;
}

}  // namespace

std::vector<Reach::Target> Reach::Buttons() {
  std::vector<Target> targets;
  for (const Ref<Button>& button : FindAll<Button>()) {
    if (!button->IsLive() || !button->interactable) continue;
    if (const auto point = OpenPointOn(button->Owner())) targets.push_back({button->Owner().Label(), *point});
  }
  return targets;
}

std::vector<Reach::Target> Reach::Cards() {
  std::vector<Target> targets = Shown<InGameCardElementUI>();
  std::ranges::move(Shown<AidBoxCharacter>(), std::back_inserter(targets));
  return targets;
}

std::vector<Reach::Target> Reach::MapObjects() {
  std::vector<Target> targets;
  for (const Ref<CampaignUnit>& unit : FindAll<CampaignUnit>()) {
    const auto point = Sight::CenterOf(unit->Owner());
    if (point) targets.push_back({fmt::format("{} {}", unit->Owner().Label(), unit->id), *point});
  }
  return targets;
}

bool Reach::IsCalm() {
  if (TutorialController::Instance().isActivating() || Time::Scale() != 1 || Time::Delta() <= 0) return false;
  const char* wayOn = FindFirst<HomeScene>()      ? "HomeScene.btnSetting"
                      : FindFirst<CampaignMode>() ? "CampaignMode.btnQuit"
                      : FindFirst<CampaignUnit>() ? "CampaignMapUI.btnBack"
                                                  : nullptr;
  // A scene of none of these kinds is never calm, and neither is one whose way out is covered.
  return wayOn && OpenPointOn(Inspector::ObjectAt(wayOn));
}
