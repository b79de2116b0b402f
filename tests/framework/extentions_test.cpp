/*
 * Pins down the results of the utility functions at their edges: number and time formats, overlap
 * tests, random picks and dictionary keys.
 */
#include "framework/util/extentions.h"

#include <numeric>

#include "framework/util/random_extension_methods.h"
#include "support/framework_test.h"

using namespace Extentions;
using namespace std::chrono_literals;

namespace {

using UtilityTest = FrameworkTest;

TEST_F(UtilityTest, CompactNumbers) {
  // What is left over the unit shows once it reaches a hundredth of it: 1009 leaves 9 and reads
  // 1K, 1010 leaves 10 and reads 1.01K. Rounding does not move up a unit, hence 1000.00K.
  const std::tuple<int64_t, const char*, const char*> cases[] = {
      {-123456, "-123,456", "-123,456"},
      {999, "999", "999"},
      {1009, "1,009", "1K"},
      {1010, "1,010", "1.01K"},
      {1125, "1,125", "1.13K"},
      {999999, "999,999", "1000.00K"},
      {3005000, "3M", "3M"},
      {1234567, "1.23M", "1.23M"},
      {2000000000, "2.00B", "2.00B"},
  };
  for (const auto& [number, plain, withThousands] : cases) {
    EXPECT_EQ(ToShortString(number), plain);
    EXPECT_EQ(ToShortStringK(number), withThousands);
  }
}

TEST_F(UtilityTest, LongTimesNeitherWrapNorOverflow) {
  EXPECT_EQ(GetFormattedTimerShort(100h + 3min + 4s + 900ms), "100:03:04");
  // 40000 * 60000 is more than a 32-bit int can hold.
  EXPECT_EQ(MinToMilliSeconds(40000), 2'400'000'000);
}

TEST_F(UtilityTest, OverlapTestsIncludeTheirEdges) {
  EXPECT_TRUE(CheckClickArea({1, 3.5f, 0}, {}, 2, 1, 3, 0));
  EXPECT_FALSE(CheckClickArea({1, 3.5f, 0}, {}, 2, 1, 0, 3));
  // The nearest point of the rectangle is (2, 0), exactly one radius away. Below, it is the corner
  // (2, 1), about 1.41 away.
  EXPECT_TRUE(CheckCircleRectangleIntersect(3, 0, 1, 2, 1, -2, -1));
  EXPECT_FALSE(CheckCircleRectangleIntersect(3, 2, 1, -2, -1, 2, 1));
}

TEST_F(UtilityTest, RandomPicksAlwaysEnd) {
  std::vector<int> many(300);
  std::iota(many.begin(), many.end(), 0);
  std::vector<int> shuffled = many;
  EXPECT_NE(Shuffle(shuffled), many);
  EXPECT_TRUE(std::ranges::is_permutation(shuffled, many));

  // The second argument is an index to leave out, so 8 is the sole choice here and a list of one
  // has none.
  EXPECT_EQ(GetRandomElement(std::vector{7, 8}, 0), 8);
  EXPECT_THROW(GetRandomElement(std::vector{7}, 0), std::runtime_error);
  EXPECT_THROW(GetRandomElement(std::vector<int>{}), std::runtime_error);
  EXPECT_FALSE(RandomExtensionMethods::GetRandomElements(std::vector{1, 1, 1}, 2));
  EXPECT_THAT(*RandomExtensionMethods::GetRandomElements(std::vector{1, 1, 2}, 2), testing::UnorderedElementsAre(1, 2));
  EXPECT_EQ(RandomExtensionMethods::NextLong(Random::Source(), -5, -4), -5);
}

TEST_F(UtilityTest, DictionaryKeys) {
  EXPECT_EQ(ToDictionaryIntValue(ToDictionaryKey(-7)), -7);
  EXPECT_EQ(ToDictionaryIntValue("k"), -1);
  EXPECT_THROW(DictKeyToInt("kx"), std::invalid_argument);
  // The key 7 turns into k-7, which is already there; the value 1 is kept and the 2 dropped.
  EXPECT_EQ(ValidateDictionaryType<int>({{"7", 1}, {"k-7", 2}, {"x", 3}}),
            (std::map<std::string, int>{{"k-7", 1}, {"x", 3}}));
  EXPECT_EQ(ToEnum<EdgeScreenType>("Top"), EdgeScreenType::TOP);
  EXPECT_EQ(Fib(6), 8);
}

}  // namespace
