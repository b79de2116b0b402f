/*
 * Tests how terms are looked up, how placeholders are filled and what the check of the term files
 * reports. The fixture points the assets at the test's own folder and provides Text/a.yaml with
 * the single term PLAY. Tests of the check add a second document, Text/b.yaml, run CheckTerms and
 * compare the lines gathered in Findings, where both the wording and the order count.
 */
#include "engine/words/words.h"

#include "engine/words/terms.h"
#include "support/engine_test.h"

using testing::HasSubstr;

namespace {

class WordsTest : public EngineTest {
 protected:
  WordsTest() { options.assetsDir = dataFolder.Path(); }
  void Prepare() override { Documents::Provide("Text/a.yaml", "PLAY: {en: Play, vi: Chơi}"); }
};

TEST_F(WordsTest, TermsFollowTheLanguage) {
  EXPECT_EQ(Words::Translate("PLAY"), "Play");
  // The last one, fr, is not taken and leaves the language at vi instead of falling back to
  // English.
  for (const char* language : {"Vietnamese", "vi", "fr"}) Words::SetLanguage(language);
  EXPECT_EQ(Words::Language(), "vi");
  EXPECT_EQ(Words::Translate("PLAY"), "Chơi");
}

TEST_F(WordsTest, AMissingTermShowsAsItselfAndIsLoggedOnce) {
  EXPECT_FALSE(Words::Has("QUIT"));
  // Has and two lookups ask for the same missing term, yet the log may name it just once.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Words::Translate("QUIT"), "QUIT");
  EXPECT_EQ(Logged("QUIT"), 1);
}

TEST_F(WordsTest, FormatLeavesWhatItCannotFill) {
  // Filling is a single pass: the text put in for {1} is itself "{0}" and must stay so, not turn
  // into 10.
  EXPECT_EQ(Words::Format("{1} of {0}, {1}", 10, "{0}"), "{0} of 10, {0}");
  // With one argument, {0} is the sole valid index. {1} is out of range, and the last number has
  // twenty digits, too many for 64 bits, so parsing it must fail quietly and leave the text alone.
  for (const char* odd : {"{", "{0", "{}", "{1}", "{-1}", "{x}", "}{", "{99999999999999999999}"}) {
    EXPECT_EQ(Words::Format(odd, 5), odd);
  }
}

TEST_F(WordsTest, TheCheckNamesEachFaultyTerm) {
  // PLAY is already in a.yaml, so the second one is the duplicate. In COMMA the unquoted comma
  // ends the English text after "Yes", which makes "sir" a key of its own where a language is
  // expected.
  Documents::Provide("Text/b.yaml", "PLAY: {en: Go, vi: Đi}\nHALF: {en: Half}\nCOMMA: {en: Yes, sir, vi: Vâng}");
  Findings findings;
  CheckTerms(findings);
  EXPECT_THAT(findings.Lines(), testing::ElementsAre(HasSubstr("b.yaml:1: 'PLAY' is already defined at Text/a.yaml:1"),
                                                     HasSubstr("b.yaml:2: 'HALF' has no Vietnamese"),
                                                     HasSubstr("b.yaml:3: 'sir' is no language")));
}

// Texts are compared without regard to case and punctuation, whole or sentence by sentence, and
// the report quotes the term that comes first. Accents do count: TALE and REFRAIN differ in
// Vietnamese just by Má and Mạ and are not reported. Nor are GO and NORTH, whose matching texts
// are too short, or ORDER, which has the same placeholders in another order.
TEST_F(WordsTest, TheCheckFindsCopiedTextsAndLostPlaceholders) {
  const struct {
    const char* what;
    const char* yaml;
    // The expected lines in order; an empty list means that the check must stay silent.
    std::vector<std::string> found;
  } cases[] = {
      {"a hint in small letters over a greeting",
       "GREETING: {en: \"psst! the gate ahead is locked. its key lies past the tomb guard.\", vi: \"suỵt! cổng phía "
       "trước khóa rồi.\"}\n"
       "HINT: {en: \"Psst! The gate ahead is locked. Its key lies past the Tomb Guard.\", vi: \"Suỵt! Cổng phía trước "
       "khóa rồi.\"}",
       {"'GREETING' (Text/b.yaml:1) and 'HINT' (Text/b.yaml:2) tell the same in English and Vietnamese: \"psst! the "
        "gate ahead is locked. its key lies past the tomb guard.\""}},
      {"a sentence copied with other marks",
       "ELDER: {en: \"Welcome home! The mist took the kingdom in one night, and us too.\", vi: Chào}\n"
       "SCOUT: {en: \"“Psst!” the mist took the kingdom, in one night; and us too!… Hush.\", vi: Suỵt}",
       {"'ELDER' (Text/b.yaml:1) and 'SCOUT' (Text/b.yaml:2) tell the same in English: \"The mist took the kingdom in "
        "one night, and us too.\""}},
      {"a sentence copied in Vietnamese capitals",
       "SHOUT: {en: Run, vi: \"SUỴT! ĐỪNG SỢ, ÔNG LÃO Ở ẤP ĐÔNG VẪN ĐỢI NGÀI Ở SÂN LĂNG CŨ DÙ MƯA ƯỚT ÁO, ƠN TRỜI.\"}\n"
       "SAY: {en: Walk, vi: \"Đừng sợ, ông lão ở ấp Đông vẫn đợi ngài ở sân lăng cũ dù mưa ướt áo, ơn trời.\"}",
       {"'SHOUT' (Text/b.yaml:1) and 'SAY' (Text/b.yaml:2) tell the same in Vietnamese: \"ĐỪNG SỢ, ÔNG LÃO Ở ẤP ĐÔNG "
        "VẪN ĐỢI NGÀI Ở SÂN LĂNG CŨ DÙ MƯA ƯỚT ÁO, ƠN TRỜI.\""}},
      {"a short text copied whole",
       "BOW: {en: \"It took my castle. It missed my bow.\", vi: \"Nó lấy lâu đài của ta, nhưng bỏ sót cây cung.\"}\n"
       "BOSS: {en: \"It took my castle. It missed my bow!\", vi: \"Sương mù lấy quyền gì mà ban?\"}",
       {"'BOW' (Text/b.yaml:1) and 'BOSS' (Text/b.yaml:2) tell the same in English: \"It took my castle. It missed my "
        "bow.\""}},
      {"a placeholder lost or changed in Vietnamese",
       "ASK: {en: \"Pay {0} and use it?\", vi: \"Trả để sử dụng?\"}\n"
       "SHORT: {en: \"It takes {0} and you are short.\", vi: \"Cần {1} nhưng bạn chưa đủ.\"}",
       {"Text/b.yaml:1: 'ASK' has {0} in English but no placeholder in Vietnamese",
        "Text/b.yaml:2: 'SHORT' has {0} in English but {1} in Vietnamese"}},
      {"shared openings, phrases and short texts",
       "FULL: {en: \"Your progress is not being saved:\\nthe disk is full.\", vi: \"Tiến trình của bạn hiện không được "
       "lưu:\\nổ đĩa đã đầy.\"}\n"
       "LOCKED: {en: \"Your progress is not being saved:\\nanother program holds the save.\", vi: \"Tiến trình của bạn "
       "hiện không được lưu:\\nmột chương trình khác đang giữ bản lưu.\"}\n"
       "TALE: {en: \"The mist took the kingdom in one night, and us too.\", vi: \"Má ở ấp Đông vẫn đợi con bên lăng "
       "cũ.\"}\n"
       "REFRAIN: {en: \"Ready? The mist took the kingdom in one night\", vi: \"Mạ ở ấp Đông vẫn đợi con bên lăng "
       "cũ.\"}\n"
       "GO: {en: North it is., vi: Lên đường thôi.}\n"
       "NORTH: {en: North it is!, vi: Lên đường thôi!}\n"
       "ORDER: {en: \"{1} of {0}\", vi: \"{0} có {1}\"}",
       {}},
  };
  for (const auto& [what, yaml, found] : cases) {
    // Replaces the document of the round before, so its terms cannot add findings to this one.
    Documents::Provide("Text/b.yaml", yaml);
    Findings findings;
    CheckTerms(findings);
    EXPECT_THAT(findings.Lines(), testing::ElementsAreArray(found)) << what;
  }
}

}  // namespace
