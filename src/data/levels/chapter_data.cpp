/*
 * Summarises a chapter's map for the designer. Load merges the rewards by kind, counts the objects
 * that make progress, and spreads the chests evenly over that count; Check guards the number of
 * chests on which this spread depends.
 */
#include "data/levels/chapter_data.h"

#include <algorithm>

#include "engine/content/findings.h"

namespace {

// `kind` names the member that identifies a box, so cards and consumables share this code. Boxes
// of 5 and 7 of one kind become a single 12, in the place where the kind first appeared.
template <class Box, class Kind>
void Merge(std::vector<Box>& merged, const std::vector<Box>& boxes, Kind Box::*kind) {
  for (const Box& box : boxes) {
    const auto same = std::ranges::find(merged, box.*kind, kind);
    if (same == merged.end()) {
      merged.emplace_back(box.*kind, box.quantity);
    } else {
      same->quantity += box.quantity;
    }
  }
}

}  // namespace

void ChapterData::Load(const ChapterMapContents& map) {
  // Without clearing, a second Load would add the same rewards again.
  cards.clear();
  consumables.clear();
  const auto collect = [this](const RewardData& reward) {
    Merge(cards, reward.cards, &CardBoxData::cardId);
    Merge(consumables, reward.currencies, &ConsumableBoxData::consumable);
  };
  for (const RewardData& lootBox : map.lootBoxes) collect(lootBox);
  for (const auto& character : map.rewardCharacters) {
    if (character.isShowOnly) collect(character.reward);
  }

  // Every character counts here, whether or not its reward was collected above.
  totalProgress = static_cast<int>(map.lootBoxes.size() + map.rewardCharacters.size()) + map.mines;
  const float share = static_cast<float>(totalProgress) / kChests;
  // Rounding up keeps a chest from opening early: a total of 10 gives thresholds of 4, 7 and 10.
  for (size_t i = 0; i < rewards.size(); ++i) rewards[i].progressRequire = CeilToInt(share * static_cast<float>(i + 1));
}

void ChapterData::Check(Findings& findings) const {
  // Load divides by kChests but walks the actual list, so only with exactly three chests does the
  // last one fall on the full progress.
  findings.Require(rewards.size() == kChests, Where(), "a chapter has three chests");
}
