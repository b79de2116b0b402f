#pragma once

#include "data/levels/chapter_data.h"
#include "engine/draw/text.h"
#include "framework/lists/base_element_ui.h"

// A chapter's island, number and title.
class ElementChapter : public BaseElementUI<ChapterData> {
 public:
  static constexpr char STR_Chapter[] = "Chapter.";

  void InitUI() override;
  void OnClickElement() override;

 private:
  Ref<Text> tmpTitle, tmpChapterLevel;
  // Shown once the chapter is passed on Easy.
  Ref<Object> goClear;

  FIELDS(ElementChapter, tmpTitle, tmpChapterLevel, goClear)
};

// Browses the chapters reached on Easy. Its selection is DynamicValue's SelectedChapterId, which the
// lobby's play button loads; each visit to the lobby begins at the furthest.
class ChaptersPanel_v2 : public Component {
 public:
  void NextChapter() { Step(1); }
  void PrevChapter() { Step(-1); }
  // Wraps a selection that has left the range round to its other end.
  void HandleChangeChapter();
  void LoadElementChapter();

  bool CanNext() const;
  bool CanPrev() const;
  // The furthest chapter that may be selected.
  int CurrChapter() const;

  void Check(Findings& findings) const override;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void Step(int chapters);

  Ref<BaseElementUI<ChapterData>> element;
  Ref<Button> btnPrev, btnNext;

  FIELDS(ChaptersPanel_v2, element, btnPrev, btnNext)
};
