/*
 * Checks that a gacha box can be drawn from.
 */
#include "data/cards/box_gacha_data.h"

#include <algorithm>

#include "engine/content/findings.h"

void BoxGachaData::Check(Findings& findings) const {
  // A weight of 0 is allowed while another group has more: 0 and 5 pass, 0 and 0 do not.
  findings.Require(std::ranges::any_of(groups, [](const GroupCard& group) { return group.point > 0; }), Where(),
                   "a gacha box needs a group with weight");
  for (const GroupCard& group : groups) {
    findings.Require(group.point >= 0, Where(), "a group's weight cannot be negative");
    // This holds for a group of weight 0 as well.
    findings.Require(!group.cards.empty() && std::ranges::count(group.cards, UnitCardId::None) == 0, Where(),
                     "every group of a gacha box needs cards");
  }
}
