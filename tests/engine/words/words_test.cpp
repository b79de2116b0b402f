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
  for (const char* language : {"Vietnamese", "vi", "fr"}) Words::SetLanguage(language);
  EXPECT_EQ(Words::Language(), "vi");
  EXPECT_EQ(Words::Translate("PLAY"), "Chơi");
}

TEST_F(WordsTest, AMissingTermShowsAsItselfAndIsLoggedOnce) {
  EXPECT_FALSE(Words::Has("QUIT"));
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Words::Translate("QUIT"), "QUIT");
  EXPECT_EQ(Logged("QUIT"), 1);
}

TEST_F(WordsTest, FormatLeavesWhatItCannotFill) {
  EXPECT_EQ(Words::Format("{1} of {0}, {1}", 10, "{0}"), "{0} of 10, {0}");
  for (const char* odd : {"{", "{0", "{}", "{1}", "{-1}", "{x}", "}{", "{99999999999999999999}"}) {
    EXPECT_EQ(Words::Format(odd, 5), odd);
  }
}

TEST_F(WordsTest, TheCheckNamesEachFaultyTerm) {
  Documents::Provide("Text/b.yaml", "PLAY: {en: Go, vi: Đi}\nHALF: {en: Half}\nCOMMA: {en: Yes, sir, vi: Vâng}");
  Findings findings;
  CheckTerms(findings);
  EXPECT_THAT(findings.Lines(), testing::ElementsAre(HasSubstr("b.yaml:1: 'PLAY' is already defined at Text/a.yaml:1"),
                                                     HasSubstr("b.yaml:2: 'HALF' has no Vietnamese"),
                                                     HasSubstr("b.yaml:3: 'sir' is no language")));
}

TEST_F(WordsTest, TheCheckFindsALongSentenceToldUnderTwoTerms) {
  Documents::Provide("Text/b.yaml",
                     "ELDER: {en: \"Welcome home! The mist took the kingdom in one night, and us too.\", vi: Chào}\n"
                     "SCOUT: {en: \"Psst! The mist took the kingdom in one night, and us too!… Hush.\", vi: Suỵt}\n"
                     "SHORT: {en: \"Welcome home! The mist took it.\", vi: Chào}\n"
                     "REFRAIN: {en: \"Ready? The mist took the kingdom in one night\", vi: Chào}");
  Findings findings;
  CheckTerms(findings);
  EXPECT_THAT(findings.Lines(), testing::ElementsAre(HasSubstr(
                                    "b.yaml:2: 'SCOUT' tells what 'ELDER' tells: \"The mist took the kingdom in one "
                                    "night, and us too\"")));
}

}  // namespace
