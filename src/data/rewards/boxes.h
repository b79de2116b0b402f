#pragma once

// The amounts of things that the game hands out and asks for. Copying a box clones it.

#include <cstdint>
#include <span>
#include <variant>
#include <vector>

#include "data/cards/card_enums.h"
#include "engine/content/fields.h"
#include "framework/lists/base_data_object.h"

// What the wallet counts.
ENUM(ConsumableType, GOLD, GEM, WOODS, STONE, MEDAL, TORCH_LIGHT, KEY_CHALLENGE, CHEST_WOOD, CHEST_GOLD, CHEST_ROYAL,
     TICKET_FAST_CLEAR, HERO_FRAG_1, HERO_FRAG_2, USER_EXP);

struct BoxData {
  int quantity = 0;

  FIELDS(BoxData, quantity)
};

// In content: {consumable: GOLD, quantity: 100}. Each new box gets a random `id`, which tells it from
// its neighbours in a list.
struct ConsumableBoxData : BoxData, IBaseDataObject {
  ConsumableBoxData() : ConsumableBoxData(ConsumableType::GOLD, 0) {}
  ConsumableBoxData(ConsumableType type, int amount);
  ConsumableBoxData Clone() const { return *this; }

  ConsumableType consumable;

  FIELDS(ConsumableBoxData, consumable)
};

// Copies of a card. In content: {cardId: Soldier_Archer, quantity: 2}.
struct CardBoxData : BoxData {
  CardBoxData() = default;
  CardBoxData(UnitCardId kind, int copies) : BoxData{copies}, cardId(kind) {}
  CardBoxData Clone() const { return *this; }

  UnitCardId cardId = UnitCardId::Soldier_Spearman;

  FIELDS(CardBoxData, cardId)
};

// A box of either kind, for lists that mix them: a price, a reveal.
using AnyBox = std::variant<ConsumableBoxData, CardBoxData>;

int QuantityOf(const AnyBox& box);
// The currencies, then the cards.
std::vector<AnyBox> ToBoxes(std::span<const ConsumableBoxData> currencies, std::span<const CardBoxData> cards = {});

struct RewardData {
  std::vector<CardBoxData> cards;
  std::vector<ConsumableBoxData> currencies;

  FIELDS(RewardData, cards, currencies)
};

struct ItemChestData {
  ConsumableBoxData currencyBox;
  CardBoxData cardBox;

  FIELDS(ItemChestData, currencyBox, cardBox)
};
