#pragma once

#include <string_view>

#include "data/config/string_dictionary.h"
#include "data/util/game_extentions.h"
#include "framework/popups/alert_popup_ui.h"
#include "framework/popups/toast_ui.h"

// How an upgrade, of a card or of the hero, answers the player.
namespace UpgradeNotices {

inline void Succeed() { ToastUI::Instance().Show(GameExtentions::ToLocalized(StringDictionary::ENHANCE_SUCCESS)); }
inline void Refuse(std::string_view term) { AlertPopupUI::Instance().Show(GameExtentions::ToLocalized(term), {}); }

}  // namespace UpgradeNotices
