/*
 * Shows unlock popups one after another. The overload that takes titles stores them and starts at
 * the first; the other opens the next match and passes itself on as the finish action, so each
 * popup starts its successor once its icon has flown.
 */
#include "lobby/hub/show_unlock_function.h"

#include <set>

#include "engine/animation/tween.h"
#include "engine/content/findings.h"
#include "engine/core/log.h"

void UnlockFunctionPopup::Open(Action onFinish) {
  _onFinish = std::move(onFinish);
  Owner().SetActive(true);
  After(timeWait, [this] { Fly(); });
}

void UnlockFunctionPopup::Fly() {
  Tweens::Move(*tfIcon, tfEndPoint->Position(), timeMove).OnComplete(this, [this] {
    Owner().SetActive(false);
    if (const Action finish = std::exchange(_onFinish, {})) finish();
  });
  // Half the time of the move, so the icon has its final size midway.
  Tweens::Scale(*tfIcon, scaleValueFinish, timeMove * 0.5f);
  goLight->SetActive(false);
}

// Inactive popups are included because each one switches itself off after its flight.
void ShowUnlockFunction::OnCreate() { popups = Owner().GetAllInChildren<UnlockFunctionPopup>(Inactive::Include); }

void ShowUnlockFunction::ShowUnlockPopup(std::vector<std::string> popupsTitle) {
  _popupsTitle = std::move(popupsTitle);
  _showIndex = 0;
  ShowUnlockPopup();
}

void ShowUnlockFunction::ShowUnlockPopup() {
  while (_showIndex < std::ssize(_popupsTitle)) {
    // The index advances before the search, so an unknown title is passed over and not tried
    // again.
    const std::string& title = _popupsTitle[static_cast<size_t>(_showIndex++)];
    const auto found = std::ranges::find_if(popups, [&](const auto& popup) { return popup->PopupTitle() == title; });
    if (found == popups.end()) {
      Log::Error("There is no unlock popup titled \"{}\"", title);
      continue;
    }
    PopupOpen();
    (*found)->Open([this] { ShowUnlockPopup(); });
    return;
  }
}

void ShowUnlockFunction::Check(Findings& findings) const {
  std::set<std::string> titles;
  for (const auto& popup : Owner().GetAllInChildren<UnlockFunctionPopup>(Inactive::Include)) {
    // The search by title stops at the first match, so a second popup with the same title would
    // not be shown.
    findings.Require(titles.insert(popup->PopupTitle()).second, popup->Where(), "another popup has this title");
  }
}
