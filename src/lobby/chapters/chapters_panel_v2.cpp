/*
 * Steps through the chapters open on Easy and shows the selected one. Selection() returns a
 * reference into DynamicValue, so a write here is at once what the rest of the lobby reads.
 * OnStart sets it to the furthest chapter. After that the buttons go through Step, which changes
 * the selection, brings it back into range and only then redraws the element and the buttons.
 */
#include "lobby/chapters/chapters_panel_v2.h"

#include "data/config/dynamic_value.h"
#include "data/game_data.h"
#include "data/tables/data_path.h"
#include "engine/content/findings.h"
#include "engine/words/words.h"
#include "lobby/chapters/chapters.h"

namespace {

int& Selection() { return DynamicValue::Get().SelectedChapterId; }

}  // namespace

void ElementChapter::InitUI() {
  BaseElementUI::InitUI();
  const ChapterData& chapter = *Data();
  imgIcon->SetSprite(chapter.icon);
  // As a term it follows a change of language made in the settings, over this very view.
  Words::Has(chapter.title) ? tmpTitle->SetTerm(chapter.title) : tmpTitle->SetText(chapter.title);
  tmpChapterLevel->SetText(fmt::format("{:02}", chapter.id));
  // With CurrChapterEasy() at 4, chapters 1 to 3 carry the mark and chapter 4 does not.
  goClear->SetActive(chapter.id < GameData::UserData().BOCampaignProgress.CurrChapterEasy());
}

void ElementChapter::OnClickElement() {
  DynamicValue::Get().curChapterMode = ChapterMode::Easy;
  BaseElementUI::OnClickElement();
}

void ChaptersPanel_v2::OnEnable() {
  btnPrev->onClick.Add(this, [this] { PrevChapter(); });
  btnNext->onClick.Add(this, [this] { NextChapter(); });
}

void ChaptersPanel_v2::OnDisable() {
  // OnEnable adds the handlers at each enabling, so they come off again here.
  for (const auto& button : {btnPrev, btnNext}) {
    if (button) button->onClick.Remove(this);
  }
}

void ChaptersPanel_v2::OnStart() {
  Selection() = CurrChapter();
  LoadElementChapter();
}

void ChaptersPanel_v2::Step(int chapters) {
  Selection() += chapters;
  HandleChangeChapter();
  LoadElementChapter();
}

void ChaptersPanel_v2::HandleChangeChapter() {
  // With 5 as the furthest, a step on from 5 gives 6 and lands on 1; a step back from 1 gives 0
  // and lands on 5.
  if (Selection() <= 0) {
    Selection() = CurrChapter();
  } else if (Selection() > CurrChapter()) {
    Selection() = 1;
  }
}

void ChaptersPanel_v2::LoadElementChapter() {
  btnPrev->Owner().SetActive(CanPrev());
  btnNext->Owner().SetActive(CanNext());
  const ChapterData* chapter = Chapters::Find(Selection());
  chapter ? element->Init(chapter, {}) : element->Hide();
}

bool ChaptersPanel_v2::CanNext() const { return Selection() < CurrChapter(); }

bool ChaptersPanel_v2::CanPrev() const { return Selection() > 1; }

int ChaptersPanel_v2::CurrChapter() const { return Chapters::Furthest(); }

void ChaptersPanel_v2::Check(Findings& findings) const {
  StaticChapterData table;
  table.LoadData(DataPath::CHAPTER_LEVEL);
  for (const ChapterData* chapter : table.Data) {
    // Step moves by one, so a missing number would leave the element hidden. With 1, 2 and 4 in
    // the table, GetData(3) finds nothing and 4 is reported.
    findings.Require(chapter->id == 1 || table.GetData(chapter->id - 1), chapter->Where(),
                     "chapters are numbered from 1 without a gap");
  }
}
