#pragma once

#include <span>

#include "data/rewards/boxes.h"

// What the things on a map that give something have in common.
namespace MapRewards {

// The order in which they are granted and shown.
std::vector<AnyBox> CardsThenCurrencies(std::span<const CardBoxData> cards,
                                        std::span<const ConsumableBoxData> currencies = {});
// A card found on a map goes straight into the deck.
void Grant(const std::vector<AnyBox>& boxes, int multiplier = 1);
void Show(const std::vector<AnyBox>& boxes);

}  // namespace MapRewards
