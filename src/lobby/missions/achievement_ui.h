#pragma once

#include "engine/core/log.h"
#include "lobby/missions/quest_tab_base.h"

namespace MyLib::Module {

// The achievements: of each kind, the lowest tier that has not been claimed.
template <std::derived_from<QuestData> TData>
class AchievementUIBase : public QuestTabBase<TData> {
 protected:
  void InitUI() override {
    ClearElements();
    CreateQuestElement();
  }

  virtual std::vector<const TData*> GetListAchievement() const {
    std::vector<const TData*> shown;
    for (const TData* tier : _achievementManager().ListAchievement()) {
      if (!_achievementManager().AvailableQuestReward(tier->id)) continue;
      const auto rival = std::ranges::find(shown, tier->type, &TData::type);
      if (rival != shown.end()) {
        if (tier->count >= (*rival)->count) continue;
        shown.erase(rival);
      }
      shown.push_back(tier);
    }
    return shown;
  }

  virtual void CreateQuestElement() {
    const std::vector<const TData*> shown = GetListAchievement();
    Log::Info("newHeight:{}", static_cast<float>(shown.size()) * this->kRowHeight);
    this->CreateRows(*templateAchievement, _achievementManager(), shown);
    if (goEmpty) goEmpty->SetActive(shown.empty());
  }

  void OnClickClaimQuestReward() override { InitUI(); }
  void ClearElements() { this->DestroyAll(this->_arrQuestElement); }

 private:
  static IAchievementManager<TData>& _achievementManager() { return Injector::Resolve<IAchievementManager<TData>>(); }

  Ref<AchievementElementBase<TData>> templateAchievement;
  // Stands in for the list once every tier is claimed.
  Ref<Object> goEmpty;

  FIELDS(AchievementUIBase, templateAchievement, goEmpty)
};

}  // namespace MyLib::Module

class GameAchievementUI : public MyLib::Module::AchievementUIBase<GameAchievementData> {
 public:
  void Open() override {
    // Shown first, since only a live list can scroll back to its top.
    Owner().SetActive(true);
    AchievementUIBase::Open();
  }

  void Close() override {
    AchievementUIBase::Close();
    Owner().SetActive(false);
  }
};
