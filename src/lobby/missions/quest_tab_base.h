#pragma once

#include "engine/ui/scroll_view.h"
#include "lobby/missions/quest_element_base.h"

namespace MyLib::Module {

// A tab of the missions popup: a list of goals, made anew at each opening.
template <class TData>
class QuestTabBase : public Component {
 public:
  virtual void Open() { InitUI(); }
  virtual void Close() { DestroyAll(_arrQuestElement); }

 protected:
  using Row = QuestElementBase<TData>;
  static constexpr float kRowHeight = 200;

  virtual void InitUI() = 0;
  virtual void OnClickClaimQuestReward() = 0;

  void CreateRows(const Row& rowTemplate, IQuestManager<TData>& manager, const std::vector<const TData*>& goals) {
    UpdateContainerQuests(static_cast<int>(goals.size()));
    // All of them exist before any is filled, or a claimed row could not move below the later ones.
    for (size_t i = 0; i < goals.size(); ++i)
      _arrQuestElement.emplace_back(&Instantiate(rowTemplate, &*tfContainerQuest));
    for (size_t i = 0; i < goals.size(); ++i) {
      _arrQuestElement[i]->Init(manager, *goals[i], [this] { OnClickClaimQuestReward(); });
    }
    if (const auto view = tfContainerQuest->GetInParents<ScrollView>(); view && view->IsLive()) view->ScrollToTop();
  }

  void UpdateContainerQuests(int countQuest) {
    if (Rect* rect = Rect::Of(*tfContainerQuest)) rect->size.y = static_cast<float>(countQuest) * kRowHeight;
  }

  template <class Element>
  static void DestroyAll(std::vector<Ref<Element>>& elements) {
    for (const auto& element : std::exchange(elements, {})) {
      // Out of the layout at once, since its successors come in this same frame.
      element->Owner().SetActive(false);
      element->Owner().Destroy();
    }
  }

  void OnEnable() override {
    if (btnClose) btnClose->onClick.Add(this, [this] { Close(); });
  }
  void OnDisable() override {
    if (btnClose) btnClose->onClick.Clear();
  }

  std::vector<Ref<Row>> _arrQuestElement;

 private:
  Ref<Object> tfContainerQuest;
  // Optional.
  Ref<Button> btnClose;

  FIELDS(QuestTabBase, tfContainerQuest, btnClose, kInspectOnly, _arrQuestElement)
};

}  // namespace MyLib::Module
