/*
 * Fills a scrolling list with one copy of a template row per chapter. Open shows the main object,
 * rebuilds the rows and slides the footer in; going back slides it out first and only then hides
 * and empties the screen.
 */
#include "lobby/chapters/mode_challenge_ui.h"

#include "data/game_data.h"

namespace {

constexpr float kListPadding = 50;
constexpr float kRowHeight = 450;

}  // namespace

void ModeChallengeUI::OnCreate() {
  if (!tfMain) return;
  templateChapter->Owner().SetActive(false);
  btnBack->onClick.Add(this, [this] { OnClickBack(); });
  // Starts the footer 100 units down, so that the first Show has a distance to slide.
  footerVisual->Owner().localPosition.y += ScreenFooterVisual::kHiddenHeight;
}

void ModeChallengeUI::Open() {
  tfMain->SetActive(true);
  InitUI();
  footerVisual->Show();
  PopupOpen();
}

void ModeChallengeUI::InitUI() {
  Clear();
  const auto& chapters = GameData::StaticData().ChapterData.Data;
  // Ten chapters give 50 + 10 * 450 = 4550.
  rtfParent->size.y = kListPadding + static_cast<float>(chapters.size()) * kRowHeight;
  for (const ChapterData* chapter : chapters) {
    ChallengeChapterElement& row = Instantiate(*templateChapter, &rtfParent->Owner());
    row.Init(static_cast<int>(chapter->id));
    elements.emplace_back(&row.Owner());
  }
}

void ModeChallengeUI::OnClickBack() {
  // Opening again during the slide replaces this callback, so the new rows stay.
  footerVisual->Hide([this] {
    tfMain->SetActive(false);
    Clear();
  });
  PopupClose();
}

void ModeChallengeUI::Clear() {
  for (const auto& row : std::exchange(elements, {})) row->Destroy();
}
