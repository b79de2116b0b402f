#pragma once

#include "data/rewards/consumable_data.h"
#include "engine/draw/text.h"
#include "framework/events/event_dispatcher.h"
#include "framework/lists/base_store_element_panel.h"

// A counter that follows the wallet: "12,480", or "96/180" for a type with a limit.
class CurrencyItemElement : public BaseElementUI<ConsumableData> {
 public:
  static constexpr char SLASH[] = "/";

  void InitUI() override;
  void UpdateQuantity();
  bool IsLimitItem(int& limitCount) const;
  void OnConsumableChange() { UpdateQuantity(); }

 private:
  void OnDestroy() override { subscriptions.Clear(); }

  Ref<Text> tmpQuantity;
  std::string builder;
  Subscriptions subscriptions;

  FIELDS(CurrencyItemElement, tmpQuantity)
};

// A row of counters.
class CurrencyPanel : public BaseStoreElementPanel<ConsumableData> {
  void OnStart() override;

  std::vector<ConsumableType> listCurrencyShower;

  FIELDS(CurrencyPanel, listCurrencyShower)
};
