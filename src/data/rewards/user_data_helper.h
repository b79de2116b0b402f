#pragma once

#include <span>

#include "data/rewards/boxes.h"

// Grants rewards: currencies to the wallet, cards to the collection. It shows nothing; whoever gives the
// reward reveals it afterwards. A box for a kind without a card is logged and skipped.
namespace UserDataHelper {

void AddMultiReward(std::span<const ConsumableBoxData> boxCurrencies, std::span<const CardBoxData> boxCards);
void AddMultiReward(std::span<const ConsumableBoxData> boxCurrencies);
void AddMultiReward(std::span<const CardBoxData> boxCards);

}  // namespace UserDataHelper
