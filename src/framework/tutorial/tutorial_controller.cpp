/*
 * Runs one tutorial at a time, as a copy of a template loaded at creation. Begin makes the copy
 * and Next forwards to it. It ends through SetComplete, which stores its type as done, or through
 * DestroyTutorial, which stores nothing. Both go through DropInstance, which clears
 * tutorialInstance and curTutorialType together, and both set game time back to normal speed.
 */
#include "framework/tutorial/tutorial_controller.h"

#include <nlohmann/json.hpp>

#include "engine/content/assets.h"
#include "engine/core/time.h"
#include "engine/store/prefs.h"
#include "framework/core/game_analytics.h"
#include "platform/analytics/analytics_events.h"

namespace {

constexpr float kSlowedTime = 0.1f;

}  // namespace

void TutorialController::OnCreate() {
  PersistAsOnlyInstance();
  LoadCompleted();
  LoadAllTutorials();
}

void TutorialController::LoadAllTutorials() {
  // Cleared first, so that loading again does not list a template twice.
  templates.clear();
  if (pathTemplates.empty()) return;
  for (const Ref<Object>& object : Assets::Templates(pathTemplates)) {
    if (const auto tutorial = object->Get<Tutorial>()) templates.push_back(tutorial);
  }
}

void TutorialController::LoadCompleted() {
  // A number in place of the text is reported like any other damage.
  const std::string stored = Prefs::GetString(prefKey, Prefs::Has(prefKey) ? "0" : "");
  if (stored.empty()) return;
  // The false turns exceptions off: broken text gives a discarded value, which is not an array and
  // so ends in the warning below.
  const auto list = nlohmann::json::parse(stored, nullptr, false);
  const auto isType = [](const nlohmann::json& item) { return item.is_number_integer(); };
  if (!list.is_array() || !std::all_of(list.begin(), list.end(), isType)) {
    return Log::Warning(R"(The stored "{}" is not a list of numbers, and reads as empty)", prefKey);
  }
  list.get_to(completeTutorials);
}

void TutorialController::Save() const { Prefs::SetString(prefKey, nlohmann::json(completeTutorials).dump()); }

bool TutorialController::IsCompleted(TutorialType type) const {
  return std::ranges::find(completeTutorials, type) != completeTutorials.end();
}

bool TutorialController::Begin(TutorialType type) {
  // A finished tutorial starts again only if its type may repeat. False tells the caller that
  // nothing was started.
  if (isActivating() || (!IsTutRepeat(type) && IsCompleted(type))) return false;
  if (tutorialInstance) {
    DebugCustom::Log("Tutorial instance exists, type=", tutorialInstance->type);
    return false;
  }
  const auto source = std::ranges::find(templates, type, [](const Ref<Tutorial>& tutorial) { return tutorial->type; });
  if (source == templates.end()) {
    DebugCustom::Log("Tutorial not found, type=", type);
    return false;
  }

  canvasScaler->match = FactoryCanvasScalerValue::Execute((*source)->canvasScale);
  // The template stays as it was, so a later Begin copies it afresh.
  tutorialInstance = &Instantiate(**source, &Owner());
  tutorialInstance->Begin();
  curTutorialType = type;
  DebugCustom::Log("[BEGIN TUTORIAL] ", type);
  GameAnalytics::Report(AnalyticsEvents::kTutorialBegin);

  // On the copy, so that a tutorial that ends early takes its slow-down with it.
  if (tutorialInstance->isScaleTime)
    tutorialInstance->After(tutorialInstance->delayTimeStart, [] { Time::SetScale(kSlowedTime); });
  return true;
}

void TutorialController::Next() {
  if (!isActivating()) return;
  Log::Info("Next Tutorial");
  tutorialInstance->Next();
}

// The type is passed by value, so it outlives the tutorial it came from.
void TutorialController::SetComplete(TutorialType type) {
  if (!tutorialInstance) return;
  DebugCustom::Log("[COMPLETE TUTORIAL] ", type);
  // Dropped and saved before OnFinishTutorial, which therefore finds no instance and the type
  // already completed.
  DropInstance();
  completeTutorials.push_back(type);
  Save();
  OnFinishTutorial(type);
  GameAnalytics::Report(AnalyticsEvents::kTutorialComplete);
  Time::SetScale(1);
}

// The type is not recorded, so an abandoned tutorial can begin again.
void TutorialController::DestroyTutorial() {
  if (!tutorialInstance) return;
  DropInstance();
  Time::SetScale(1);
}

void TutorialController::DropInstance() {
  // The pointer is cleared before Destroy is called, so code that runs during it sees no instance.
  // The caller must have checked that there is one.
  std::exchange(tutorialInstance, nullptr)->Owner().Destroy();
  curTutorialType = TutorialType::NONE;
}
