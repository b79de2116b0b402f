#pragma once

#include <string>

#include "data/cards/card_data.h"
#include "data/rewards/boxes.h"
#include "engine/draw/text.h"
#include "engine/ui/image.h"

// How a box of something is put on screen.
namespace BoxLooks {

inline constexpr char STR_X[] = "x";

// "x1,200"
std::string Times(int quantity);
const Sprite* IconOf(const ConsumableBoxData& box);

// The icon and the bare count, as on a price tag.
void ShowAmount(const ConsumableBoxData& box, Image& icon, Text& count);
// The same with the count as Times gives it.
void ShowTimes(const ConsumableBoxData& box, Image& icon, Text& count);
// The portrait in its rarity's frame. Gives the card, or null for a kind that has none.
const UnitCardData* ShowCard(const CardBoxData& box, Image& icon, Image& frame);

}  // namespace BoxLooks
