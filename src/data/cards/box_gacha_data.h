#pragma once

#include <string>
#include <vector>

#include "data/cards/card_enums.h"
#include "engine/content/asset.h"

struct GroupCard {
  // The group's weight in a draw.
  int point = 0;
  std::vector<UnitCardId> cards;

  FIELDS(GroupCard, point, cards)
};

// What a shop chest or the aid box can hold. GameExtentions::Roll draws a group.
struct BoxGachaData : Asset {
  std::string title;
  std::vector<GroupCard> groups;

  void Check(Findings& findings) const override;

  FIELDS(BoxGachaData, title, groups)
};
