#pragma once

#include "data/cards/card_data.h"
#include "engine/draw/text.h"
#include "framework/lists/base_store_element_panel.h"

// A list of card tiles that pop in one after another.
class CardListUI : public BaseStoreElementPanel<UnitCardData> {
 protected:
  void CreateSingleElement(int interator) override;
};

// Every owned card, in a grid that scrolls.
class UserCardsUI : public CardListUI {
 public:
  static constexpr int kRowHeight = 260;

  void Init(std::vector<const UnitCardData*> cards, std::function<void(int64_t)> onClick) override;
  void Check(Findings& findings) const override;

 private:
  void OnClickElement(int64_t elementId, int instanceId) override;

  int collumnNumber = 4;

  FIELDS(UserCardsUI, collumnNumber)
};

// The deck, under a caption that counts its cards.
class EquippedCardsUI : public CardListUI {
 public:
  static constexpr const char* STR_DECK = "My Deck:";
  static constexpr const char* SLASH = "/";

  void Init(std::vector<const UnitCardData*> cards, std::function<void(int64_t)> onClick) override;

 private:
  Ref<Text> tmpCard;

  FIELDS(EquippedCardsUI, tmpCard)
};
