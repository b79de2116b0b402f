#pragma once

#include <string_view>

#include "harness/description.h"

// Reads and writes the running game by REF: a component type or a global, then described fields.
//   ShopPanel.btnClose    CampaignMonster[2].levelId    ShopPanel.goPanels[0]    DynamicValue.SelectedChapterId
// [n] after a type counts as All does; without it the type means its first component, inactive ones last.
// A name matches exactly, or else whatever its case and underscores. A REF goes on through references,
// from an object to its component of a named type, and into the keys of a description ("….shown").
// Whatever is wrong with a REF throws, with the reason.
namespace Inspector {

Json Get(std::string_view ref);
// Every active component of that type or a derived one, in scene order.
Json All(std::string_view type);
// A value that does not suit the field leaves it as it was.
void Set(std::string_view ref, const Json& value);
// The object that the REF names, or whose component it names.
Object& ObjectAt(std::string_view ref);

}  // namespace Inspector
