/*
 * Builds the daily tab: a row for each quest, and milestones placed along a bar that fills with
 * the day's points. Opening clears and rebuilds both lists, then runs the bar up from empty.
 * Claiming a quest leaves the rows in place and moves only the bar, while the milestones follow
 * the points by their own timers.
 */
#pragma once

#include "framework/util/extentions.h"
#include "lobby/missions/daily_progress_element.h"
#include "lobby/missions/quest_tab_base.h"

namespace MyLib::Module {

// The day's quests, under the points bar and its milestones.
template <std::derived_from<DailyQuestData> T, std::derived_from<ProgressRewardData> T2>
class DailyQuestUIBase : public QuestTabBase<T> {
 public:
  void Close() override {
    ClearElements(false);
    ClearElements(true);
  }

 protected:
  void InitUI() override {
    // Both lists go first, or opening the tab again would add a second set to the old one.
    ClearElements(false);
    ClearElements(true);
    CreateQuestElement();
    CreateProgressRewardElement();
    // Must come before the update, which measures what is missing from the current fill.
    imgProgressPoint->SetFill(0);
    UpdateProgressFiller();
  }

  virtual void CreateQuestElement() {
    this->CreateRows(*templateDailyQuest, _questManager(), _questManager().ListQuest());
  }

  virtual void CreateProgressRewardElement() {
    for (const T2* milestone : _progressManager().ListProgressReward()) {
      auto& element = Instantiate(*templateProgressReward, &*tfContainerProgressReward);
      element.Init(_progressManager(), *milestone, [this] { OnClickClaimProgressReward(); });
      // Placed by world position between the bar's ends, so a milestone at 50 of 100 lands
      // halfway.
      element.Owner().SetPosition(GetPosProgressReward(milestone->requireProgress));
      _arrProgressRewardElement.emplace_back(&element);
    }
  }

  virtual Vec3 GetPosProgressReward(int requirePoint) const {
    return glm::mix(tfStartProgressPoint->Position(), tfMaxProgresPoint->Position(), ShareOfBar(requirePoint));
  }

  virtual void UpdateProgressFiller() {
    // A move adds to the fill, so one that is still under way would carry the bar too far.
    this->StopRoutines();
    // Read after the stop, so that it starts from wherever a broken-off move left the bar. With 60
    // of 100 points and a fill of 0.4, the move adds 0.2. Fewer points give a negative move.
    const float missing = ShareOfBar(_progressManager().ProgressPoint()) - imgProgressPoint->Fill();
    if (missing == 0) return;
    // The amount is fixed now, not when the wait ends; points that come in between need another
    // call, which cancels this one and measures afresh.
    this->After(Wait::RealSeconds(0.3f),
                [this, missing] { Extentions::StartFillImageSmooth(*this, *imgProgressPoint, 0.5f, missing, 35); });
  }

  void OnClickClaimQuestReward() override { UpdateProgressFiller(); }
  virtual void OnClickClaimProgressReward() {}

  void ClearElements(bool isQuest) {
    // True clears the quest rows, false the milestones.
    isQuest ? this->DestroyAll(this->_arrQuestElement) : this->DestroyAll(_arrProgressRewardElement);
  }

 private:
  static IDailyQuestManager<T>& _questManager() { return Injector::Resolve<IDailyQuestManager<T>>(); }
  static IDailyProgressManager<T2>& _progressManager() { return Injector::Resolve<IDailyProgressManager<T2>>(); }

  static float ShareOfBar(int points) {
    // Divided as floats, since whole numbers would give 0 for anything short of full. The clamp
    // keeps 130 of 100 points at 1, within the bar.
    return std::clamp(static_cast<float>(points) / static_cast<float>(_progressManager().MaxProgressPoint()), 0.f, 1.f);
  }

  Ref<DailyQuestElementBase<T>> templateDailyQuest;
  Ref<DailyProgressElementBase<T2>> templateProgressReward;
  Ref<Object> tfContainerProgressReward;
  Ref<Image> imgProgressPoint;
  // The two ends of the bar.
  Ref<Object> tfStartProgressPoint;
  Ref<Object> tfMaxProgresPoint;
  std::vector<Ref<DailyProgressElementBase<T2>>> _arrProgressRewardElement;

  FIELDS(DailyQuestUIBase, templateDailyQuest, templateProgressReward, tfContainerProgressReward, imgProgressPoint,
         tfStartProgressPoint, tfMaxProgresPoint, kInspectOnly, _arrProgressRewardElement)
};

}  // namespace MyLib::Module

class GameDailyQuestUI : public MyLib::Module::DailyQuestUIBase<GameDailyQuestData, GameProgressRewardData> {
 public:
  void Open() override {
    // Goes live before the base opens it, as the achievements tab does.
    Owner().SetActive(true);
    DailyQuestUIBase::Open();
  }

  void Close() override {
    Owner().SetActive(false);
    DailyQuestUIBase::Close();
  }
};
