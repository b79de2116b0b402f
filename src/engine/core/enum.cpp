/*
 * Turns the text of an enum declaration into a table of names and values, and searches it in
 * either direction. The names are views into that text, so it must outlive the table, as the
 * literal made by ENUM does.
 */
#include "engine/core/enum.h"

#include <algorithm>

std::string_view TakeListItem(std::string_view& list) {
  const size_t end = std::min(list.find(','), list.size());
  std::string_view item = list.substr(0, end);
  // The last item has no comma after it; the bound then empties the list.
  list.remove_prefix(std::min(end + 1, list.size()));
  while (item.starts_with(' ')) item.remove_prefix(1);
  while (item.ends_with(' ')) item.remove_suffix(1);
  return item;
}

EnumInfo::EnumInfo(std::string_view declaration) {
  for (int32_t value = 0; !declaration.empty(); ++value) {
    const std::string_view item = TakeListItem(declaration);
    if (const size_t equals = item.find('='); equals != std::string_view::npos) {
      // Later members count on from here: "Mini = 1, Medium" gives 1 and 2.
      value = std::stoi(std::string(item.substr(equals + 1)));
    }
    members_.push_back({item.substr(0, item.find_first_of(" =")), value});
  }
}

std::string EnumInfo::NameOf(int32_t value) const {
  const auto member = std::ranges::find(members_, value, &Member::value);
  return member == members_.end() ? std::to_string(value) : std::string(member->name);
}

std::optional<int32_t> EnumInfo::ValueOf(std::string_view name) const {
  const auto member = std::ranges::find(members_, name, &Member::name);
  return member == members_.end() ? std::nullopt : std::optional(member->value);
}
