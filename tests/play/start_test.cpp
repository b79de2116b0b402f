/*
 * Plays the game from its launch, once with the consent question answered and once with the ad
 * services failing, and checks that neither delays the loading bar. With consent given, a reward
 * video must pay its caller once and an interstitial must then show without the reward prompt.
 */
#include <fstream>

#include "platform/ads/ad_faults.h"
#include "services/ads/ad_mediation.h"
#include "support/play_test.h"

namespace {

class StartTest : public PlayTest {
 protected:
  void ExpectTheBarToTakeFourSeconds() {
    // Seconds already spent, such as the wait for the consent text, count towards the 3.8. The
    // scene must then change between 3.8 and about 4.3 real seconds.
    RunFor(3.8 - Time::Real());
    EXPECT_EQ(Scene(), kFirstScene);
    // The lobby may send a new player straight on to the first map.
    EXPECT_TRUE(WaitUntil([&] { return Scene() != kFirstScene; }, 0.5));
  }
};

TEST_F(StartTest, AFirstStartAsksForConsentWithoutHoldingUpTheBarAndThenShowsAds) {
  Start();
  ASSERT_TRUE(WaitForText("Accept", 1));
  ExpectTheBarToTakeFourSeconds();
  std::string firstEvent;
  std::getline(std::ifstream(options.dataDir + "/analytics.jsonl"), firstEvent);
  EXPECT_THAT(firstEvent, testing::HasSubstr(R"("event":"login")"));

  TapText("Accept");
  ASSERT_TRUE(WaitUntil(AdMediation::IsRewardVideoAvailable));
  int paid = 0;
  AdMediation::ShowRewardVideo(&Object::Create("Caller"), [&] { ++paid; });
  ASSERT_TRUE(WaitForText("Reward earned!", 5.1));
  TapText("Close");
  Frames();
  EXPECT_EQ(paid, 1);

  ASSERT_TRUE(WaitUntil(AdMediation::IsInterstitialAvailable, 1));
  AdMediation::ShowInterstitial();
  Frames();
  EXPECT_FALSE(Shows("Stay to the end for your reward"));
  TapText("Close");
  EXPECT_FALSE(Shows("Marching Wisdom"));
}

TEST_F(StartTest, FailingServicesDoNotHoldUpTheBar) {
  Start(kFirstScene, [] { AdFaults::Get() = {.consentUpdate = "down", .offline = true}; });
  ExpectTheBarToTakeFourSeconds();
  EXPECT_FALSE(Shows("Accept"));
}

}  // namespace
