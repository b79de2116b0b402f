/*
 * Draws one goal of a list and lets the player claim it. Init has to come before any other use,
 * since the rest reads the manager and the goal without a null check. The row keeps no progress of
 * its own: each drawing asks the manager, and a press goes to the manager, redraws the row and
 * then runs the owner's action.
 */
#pragma once

#include "engine/draw/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "lobby/missions/mission_interfaces.h"

namespace MyLib::Module {

// The row of a daily quest or of an achievement.
template <std::derived_from<QuestData> TData>
class QuestElementBase : public Component {
 public:
  static constexpr const char* STR_SLASH = "/";

  // `CollectAction` runs after each press of the claim button.
  void Init(IQuestManager<TData>& manager, const TData& questData, Action CollectAction) {
    // Both are kept as pointers, so the manager and the goal must outlive the row.
    _manager = &manager;
    _questData = &questData;
    _CollectAction = std::move(CollectAction);
    InitUI();
    btnCollect->interactable = CanCollect();
  }

  const TData* Data() const { return _questData; }
  virtual std::string GetTitleQuest() const { return _questData->title; }
  virtual std::string GetDesQuest() const { return _questData->description; }

 protected:
  void OnCreate() override {
    // Added here and not in Init, so filling a row again does not add a second handler.
    btnCollect->onClick.Add(this, [this] { OnClickCollect(); });
  }

  // A finished row moves too: to the top while it waits to be claimed, and then to the bottom.
  virtual void InitUI() {
    const int progress = _manager->GetQuestProgress(_questData->type);
    tmpTitle->SetText(GetTitleQuest());
    // The count is not cut at the goal: 7 deeds of 5 show as "7/5".
    tmpQuestProgress->SetText(std::to_string(progress) + STR_SLASH + std::to_string(_questData->count));
    // The casts keep the fraction: 3 of 4 gives 0.75, where whole numbers would give 0.
    imgProgress->SetFill(static_cast<float>(progress) / static_cast<float>(_questData->count));
    goClear->SetActive(!IsAvailable());
    imgIcon->SetSprite(_questData->icon);
    // An unfinished goal keeps its place in the list.
    if (imgProgress->Fill() < 1) return;
    // Each waiting row goes above the ones before it, so two of them filled as A and B end up as
    // B, A.
    if (CanCollect()) Owner().SetFirstSibling();
    if (!IsAvailable()) Owner().SetLastSibling();
  }

  virtual void OnClickCollect() {
    // The claim must come before the redraw, which reads it back to mark the row as done and move
    // it down.
    _manager->ClaimQuestReward(_questData->id);
    InitUI();
    if (_CollectAction) _CollectAction();
  }

  bool CanCollect() const { return _manager->CanCollectQuestReward(_questData->id); }
  bool IsAvailable() const { return _manager->AvailableQuestReward(_questData->id); }

 private:
  Ref<Image> imgIcon;
  Ref<Image> imgProgress;
  Ref<Text> tmpTitle;
  Ref<Text> tmpQuestProgress;
  Ref<Button> btnCollect;
  Ref<Object> goClear;

  const TData* _questData = nullptr;
  IQuestManager<TData>* _manager = nullptr;
  Action _CollectAction;

  FIELDS(QuestElementBase, imgIcon, imgProgress, tmpTitle, tmpQuestProgress, btnCollect, goClear, kInspectOnly,
         _questData)
};

template <class TQuest>
using DailyQuestElementBase = QuestElementBase<TQuest>;
template <class TAchievement>
using AchievementElementBase = QuestElementBase<TAchievement>;

}  // namespace MyLib::Module
