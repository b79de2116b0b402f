/*
 * Builds the lists of card tiles, for the whole collection and for the deck. Both lists share the
 * pop-in of CardListUI, which runs as each tile is created. The collection also sizes its
 * scrolling container, and the deck also writes its caption.
 */
#include "lobby/cards/card_lists.h"

#include "data/config/game_static_value.h"
#include "data/game_data.h"
#include "data/util/game_extentions.h"
#include "engine/animation/tween.h"
#include "engine/content/findings.h"
#include "engine/ui/layout.h"

void CardListUI::CreateSingleElement(int interator) {
  // Later tiles are below the fold, and come together so that a long list is soon whole.
  constexpr int kLastInTurn = 12;

  BaseStoreElementPanel::CreateSingleElement(interator);
  Object& tile = elements[interator]->Owner();
  // The tile starts at zero size, so that it stays unseen until its tween begins.
  GameExtentions::ScaleUI(tile, 0, 0);
  // Tile 5 waits 0.5 seconds; tile 12 and all after it wait 1.2.
  Tweens::Scale(tile, 1.f, 0.3f).Delay(static_cast<float>(std::min(interator, kLastInTurn)) * 0.1f);
}

void UserCardsUI::Init(std::vector<const UnitCardData*> cards, std::function<void(int64_t)> onClick) {
  // Whole division plus one always leaves room for a part-filled row: 9 cards in 4 columns give 3
  // rows, 780 high. 8 cards also give 3, the last one empty, and no cards give 1.
  const auto rows = std::ssize(cards) / collumnNumber + 1;
  tfContainer->Get<Rect>()->size.y = static_cast<float>(rows * kRowHeight);
  CardListUI::Init(std::move(cards), std::move(onClick));
}

void UserCardsUI::OnClickElement(int64_t elementId, int instanceId) {
  CardListUI::OnClickElement(elementId, instanceId);
  Log::Info("elementId:{}", elementId);
}

void UserCardsUI::Check(Findings& findings) const {
  const Ref<Grid> grid = tfContainer ? tfContainer->Get<Grid>() : nullptr;
  // Init's height holds only if the grid has the same columns and no row, spacing included, is
  // taller than kRowHeight.
  findings.Require(
      grid && collumnNumber > 0 && grid->columns == collumnNumber && grid->cell.y + grid->spacing.y <= kRowHeight,
      Where(), "the last cards are out of reach without a Grid of collumnNumber columns and rows of 260");
}

void EquippedCardsUI::Init(std::vector<const UnitCardData*> cards, std::function<void(int64_t)> onClick) {
  CardListUI::Init(std::move(cards), std::move(onClick));
  tmpCard->SetText(fmt::format("{}{}{}{}", GameExtentions::ToLocalized(STR_DECK),
                               GameData::UserData().BOCampaignTeam.GetTeam().size(), SLASH,
                               GameStaticValue::NormalTeamCapacity));
}
