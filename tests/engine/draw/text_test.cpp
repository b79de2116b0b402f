/*
 * Checks coloured markup, how text fits its box, and terms looked up in the current language.
 * Markup is parsed without a scene; the other tests spawn a Text and read its fitted size, its
 * plain text or the pixels it leaves in a picture. Content errors are gathered in one Findings
 * list that is read at the end.
 */
#include "engine/draw/text.h"

#include "engine/content/findings.h"
#include "engine/draw/markup.h"
#include "engine/words/words.h"
#include "support/draw_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using TextTest = DrawTest;

TEST(Markup, ReadsColourTagsInEveryForm) {
  struct Case {
    const char *text, *plain;
    // A '+' for each coloured letter.
    const char* colored;
  };
  // A closing tag goes back to the colour outside it, and a surplus one is dropped. The form that
  // ends in a slash still opens a colour. An unknown colour or an unfinished tag stays as text,
  // and a UTF-8 sequence cut short counts as one letter.
  for (const auto& [text, plain, colored] : {
           Case{"a<color=red>b</color>c", "abc", "-+-"},
           {R"(a<color="yellow">bc)", "abc", "-++"},
           {R"(a<color="yellow"/>b</color>c)", "abc", "-+-"},
           {"<color=#ffc93c>ẩ<color='#00000080'>b</color>c</color>d</color>", "ẩbcd", "+++-"},
           {"a<b <color=x>", "a<b <color=x>", "-------------"},
           {"<color=red", "<color=red", "----------"},
           {"a\xe1\xba", "a\xe1\xba", "--"},
       }) {
    std::string marks;
    for (const Letter& letter : Markup::Parse(text)) marks += letter.color ? '+' : '-';
    EXPECT_EQ(marks, colored) << text;
    EXPECT_EQ(Markup::Strip(text), plain);
  }
  // Alpha 0 is still a colour, not the lack of one.
  EXPECT_EQ(Markup::Parse("<color=#ff000000>ẩ").at(0).color, (Color{1, 0, 0, 0}));
  EXPECT_EQ(Markup::Parse("ẩ").at(0).character, U'ẩ');
}

TEST_F(TextTest, ItWrapsBeforeItShrinksAndStaysInItsBox) {
  const auto text = Spawn<Text>("{Text: {size: 20, box: [80, 60], outlineColor: '#ff0000'}}");
  for (const auto& [words, shrinks] : {std::pair{"Two words", false},
                                       {"Unbreakableword", true},
                                       {"Far too many words for so small a box", true},
                                       {"a\nb\nc\nd", true}}) {
    text->SetText(words);
    EXPECT_EQ(text->FittedSize() < 20, shrinks) << words;

    const Screenshot shot = Screenshot::Take();
    int inside = 0, outside = 0;
    for (int i = 0; i < 100 * 200; ++i) {
      const Cell pixel(i % 100, i / 100);
      // The box spans 10 to 90 and 70 to 130 in a picture of 100 by 200; a pixel more is allowed
      // at the low edges.
      if (shot.At(pixel).r > 0.5f) ++(Bounds{{9, 69}, {90, 130}}.Contains(pixel) ? inside : outside);
    }
    EXPECT_GT(inside, 100) << words;
    EXPECT_EQ(outside, 0) << words;
  }
}

TEST_F(TextTest, ItsPreferredSizeHoldsItUnshrunk) {
  const auto text = Spawn<Text>("{Text: {text: 'Some words that take three lines or so'}}");
  for (const float width : {kInfinity, 200.f}) {
    text->box = text->PreferredSize(width);
    EXPECT_LE(text->box->x, width);
    EXPECT_EQ(text->FittedSize(), text->size);
  }
}

TEST_F(TextTest, ALetterHasItsTagsColourInsideItsOutline) {
  Spawn("{Text: {text: '<color=#00ff00>I', size: 100, outlineColor: '#ff0000'}}");
  // The tag colours the stem alone; the outline around it, at 14 across and 42 up, stays red.
  EXPECT_THAT(Seen({{0, 0}, {14, 0}, {25, 0}, {0, 32}, {0, -32}, {0, 42}, {0, -42}}),
              ElementsAre(kGreen, kRed, kBlack, kGreen, kGreen, kRed, kRed));
}

TEST_F(TextTest, ATermFollowsTheLanguageAndIsChecked) {
  Documents::Provide("Text/test.yaml", "{TEST_PLAY: {en: Play, vi: Chơi}, TEST_ODD: {en: Snow, vi: ☃}}");
  const auto text = Spawn<Text>("{Text: {term: TEST_PLAY}}");
  Words::SetLanguage("vi");
  EXPECT_EQ(text->PlainText(), "Chơi");
  text->SetText("7");
  EXPECT_EQ(text->PlainText(), "7");

  Findings findings;
  Spawn<Text>("{Text: {term: TEST_ABSENT}}")->Check(findings);
  Spawn<Text>("{Text: {text: 漢}}")->Check(findings);
  // Finds the snowman of TEST_ODD, which no Text shows.
  CheckGlyphsOfTerms(findings);
  EXPECT_THAT(findings.Lines(),
              testing::IsSupersetOf({HasSubstr("TEST_ABSENT"), HasSubstr("U+6F22"), HasSubstr("U+2603")}));
}
