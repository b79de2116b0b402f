/*
 * Drives the ad mediation from the consent question to loading, showing and closing ads, with
 * failures injected through AdFaults. Accepting consent starts the provider, which then loads ads
 * without being asked, so most tests begin with StartAndAccept. Outcomes are read from three
 * places: the callbacks gathered in heard, the lines in the log and the screens found in the
 * scene. A show needs a finished load, and closing or failing a video leads to the next load.
 */
#include "engine/input/input.h"
#include "engine/words/words.h"
#include "platform/ads/ad_screens.h"
#include "platform/ads/consent.h"
#include "services/ads/ad_conversions.h"
#include "services/ads/ad_mediation.h"
#include "services_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Zelkor::Mediation::AdCallback;

class AdsTest : public ServicesTest {
 protected:
  // Up to the consent form, if there is to be one.
  void Start(const std::string& settings = "{}") {
    Spawn("{name: Start, RootScene: {}}");
    Spawn("{name: Ads, use: Prefabs/Services/Ads, AdmobMediation: " + settings + "}");
    caller = &Object::Create("Caller");
    RunFor(0.5);
  }

  void Answer(const std::string& choice) {
    Tap(*FindFirst<ConsentScreen>()->Owner().Find(choice));
    RunFor(0.5);
  }

  void StartAndAccept() {
    Start();
    Answer("Accept");
  }

  void Tap(const Object& target) {
    Input::QueueDown(target.Position());
    Input::QueueUp(target.Position());
    Frames(3);
  }

  void CloseAd() { Tap(*FindFirst<AdScreen>()->Owner().Find("Close")); }

  // The note joins the label and the callback's text, so a payment, whose text is empty, is heard
  // as "paid:" and a failure as "failed:" with its reason.
  AdCallback Note(std::string what) {
    return [this, what](const std::string& text, const AdInfo*) { heard.push_back(what + ":" + text); };
  }

  void ShowVideo() { AdMediation::ShowRewardVideo(caller.Get(), Note("paid"), Note("failed")); }

  // Real seconds until the next rewarded load begins, with the game asking in every frame.
  double WaitForLoad() {
    const double start = Time::ExactReal();
    // The log is cleared first so that an earlier load does not count. If no load begins, the loop
    // gives up after 100 seconds, which leaves room for the longest wait tested, 64.
    for (log.clear(); Logged("Loading rewarded ad.") == 0 && Time::ExactReal() < start + 100; Frames()) {
      AdMediation::IsRewardVideoAvailable();
    }
    return Time::ExactReal() - start;
  }

  // The tip on the card of an interstitial, which is then closed. It notes how many tips the card has.
  std::string NextTip() {
    AdMediation::ShowInterstitial(caller.Get());
    Frames();
    std::string shown;
    const auto& tips = FindFirst<AdScreen>()->Owner().Find("Tips")->Children();
    for (const auto& tip : tips) {
      // The names of all active tips are joined, so two tips shown at once would give a name that
      // matches neither.
      if (tip->IsActiveSelf()) shown += tip->name;
    }
    tipCount = tips.size();
    CloseAd();
    RunFor(0.5);
    return shown;
  }

  size_t tipCount = 0;
  Ref<Object> caller;
  std::vector<std::string> heard;
};

TEST_F(AdsTest, WithoutAHandlerThereAreNoAdsAndNoCallbacks) {
  caller = &Object::Create("Caller");
  AdMediation::Init();
  ShowVideo();
  RunFor(1);
  EXPECT_FALSE(AdMediation::IsRewardVideoAvailable());
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(AdsTest, DeclineLoadsNothingAndAsksAgainWhileAcceptIsRemembered) {
  Words::SetLanguage("vi");
  Start();
  EXPECT_EQ(Words::Language(), "en");
  // The form must outlast a change of scene, since the answer is given after it.
  engine->LoadScene("Elsewhere");
  Answer("Decline");
  RunFor(5);
  EXPECT_FALSE(AdMediation::IsRewardVideoAvailable());
  EXPECT_FALSE(AdMediation::IsInterstitialAvailable());

  Restart();
  StartAndAccept();
  EXPECT_TRUE(AdMediation::IsRewardVideoAvailable());

  Restart();
  Start();
  EXPECT_FALSE(FindFirst<ConsentScreen>());
  log.clear();
  // A second Init after a finished start must do nothing, not even log.
  AdMediation::Init();
  RunFor(0.5);
  EXPECT_THAT(log, IsEmpty());
  EXPECT_TRUE(AdMediation::IsRewardVideoAvailable());
  EXPECT_TRUE(AdMediation::IsInterstitialAvailable());
}

TEST_F(AdsTest, SettingsReachTheProviderAndAnEmptyUnitLeavesItsFormatOut) {
  Start("{deviceIds: [mine], isAgeRestrictedUser: true, maxAdContent: G, androidInterstitialAdId: ''}");
  Answer("Accept");
  // The listed device is left out here because enableTestDevices is not set; the second start
  // below sets it and gets both.
  EXPECT_THAT(Consent::LastRequest().testDeviceIds, ElementsAre("SIMULATOR"));
  EXPECT_TRUE(Consent::LastRequest().underAgeOfConsent);
  EXPECT_EQ(HouseAds::Config().configuration.maxContentRating, "G");
  AdMediation::ShowInterstitial(caller.Get(), Note("closed"), Note("failed"));
  EXPECT_THAT(heard, ElementsAre("failed:Interstitial Ad not available"));

  Restart();
  Start("{enableTestDevices: true, deviceIds: [mine]}");
  EXPECT_THAT(HouseAds::Config().configuration.testDeviceIds, ElementsAre("mine", "SIMULATOR"));
}

TEST_F(AdsTest, AFailedStepOfTheStartIsLoggedAndNothingLoads) {
  const std::pair<AdFaults, const char*> cases[] = {
      {{.consentUpdate = "down"}, "Failed to update consent information with error: down"},
      {{.formLoad = "down"}, "Failed to load consent form with error11111: down"},
      {{.formShow = "down"}, "Failed to show consent form with error: down"},
      {{.noForm = true, .startFails = true}, "The ad provider failed to start."}};
  for (const auto& [faults, line] : cases) {
    Restart();
    log.clear();
    AdFaults::Get() = faults;
    Start();
    EXPECT_EQ(Logged(line), 1) << line;
    AdMediation::LoadRewardVideo();
    RunFor(0.5);
    EXPECT_EQ(Logged("error : The ad provider has not started."), 1) << line;
  }
}

TEST_F(AdsTest, ConsentMayAnswerFromAnotherThread) {
  AdFaults::Get().answerFromThread = true;
  Start();
  // The answer comes from another thread at no fixed frame, so the test waits for the screen
  // itself instead of a set time.
  FramesUntil([] { return static_cast<bool>(FindFirst<ConsentScreen>()); });
  Frames();
  Answer("Accept");
  FramesUntil([&] { return Logged("OnRewardedAdLoadedEvent") > 0; });
  EXPECT_TRUE(AdMediation::IsRewardVideoAvailable());
}

TEST_F(AdsTest, AVideoPaysOnceIfWatchedAndNeverIfClosedEarly) {
  StartAndAccept();
  AdMediation::Events().onVideoRewardCompletedEvent.Add(caller.Get(), Note("event"));
  ShowVideo();
  RunFor(8);
  // Watching to the end is not enough to be paid: the callbacks come after the video is closed.
  // The second request, made while the video is up, must never be paid.
  EXPECT_THAT(heard, IsEmpty());
  AdMediation::ShowRewardVideo(caller.Get(), Note("impatient"));
  CloseAd();
  RunFor(0.5);
  EXPECT_THAT(heard, ElementsAre("paid:", "event:"));

  heard.clear();
  ShowVideo();
  // Closing at 4.8 seconds is too early, while the tests that close at 5.1 count as watched. The 8
  // seconds that follow show that no late payment arrives.
  RunFor(4.8);
  CloseAd();
  RunFor(8);
  EXPECT_THAT(heard, ElementsAre("failed:is closed"));
  EXPECT_TRUE(AdMediation::IsRewardVideoAvailable());
}

TEST_F(AdsTest, ACallerThatIsGoneOrThrowsDoesNotStopTheNextLoad) {
  StartAndAccept();
  ShowVideo();
  // The caller is destroyed while its video is up, so neither of its callbacks may run, yet the
  // next video must load for the second half of the test.
  caller->Destroy();
  RunFor(5.1);
  CloseAd();
  RunFor(0.5);
  EXPECT_THAT(heard, IsEmpty());

  AdMediation::ShowRewardVideo(&Object::Create("Clumsy"), [] { throw std::runtime_error("dropped it"); });
  RunFor(5.1);
  CloseAd();
  RunFor(0.5);
  // The exception from the reward callback is caught and recorded once, and the next load still
  // happens.
  EXPECT_EQ(Errors::Take().size(), 1u);
  EXPECT_TRUE(AdMediation::IsRewardVideoAvailable());
}

TEST_F(AdsTest, AnInterstitialOutlivesItsSceneHoldsTimeAndSwallowsInput) {
  StartAndAccept();
  // The caller has to survive the change of scene, since callbacks of a destroyed caller are
  // dropped.
  caller->KeepAcrossScenes();
  AdMediation::ShowInterstitial(caller.Get(), Note("closed"), Note("failed"));
  const float before = Time::Now();
  engine->LoadScene("Elsewhere");
  Input::QueueDown({20, 20});
  RunFor(1);
  // Game time must stand still while the ad is up, and the press queued above must not reach the
  // game. Both are checked again in part after closing, when time has moved on.
  EXPECT_EQ(Time::Now(), before);
  EXPECT_FALSE(Input::PointerHeld());
  Input::QueueUp({20, 20});

  ShowVideo();
  Frames(2);
  CloseAd();
  EXPECT_THAT(heard, ElementsAre("failed:Another ad is on the screen.", "closed:"));
  EXPECT_GT(Time::Now(), before);
}

TEST_F(AdsTest, NoTipComesAgainBeforeAllTheOthersHaveShownEvenAfterARestart) {
  StartAndAccept();
  std::vector<std::string> shown{NextTip()};
  const size_t count = tipCount;
  ASSERT_GE(count, 3u);
  while (shown.size() < 2 * count + 1) {
    // With 3 tips this restarts after 2 and after 4 showings, out of 7 in all. Start is enough
    // after a restart because the consent is remembered.
    if (shown.size() == 2 || shown.size() == count + 1) {
      Restart();
      Start();
    }
    shown.push_back(NextTip());
  }
  // Each run of count showings in a row must hold count different tips. With 3 tips and 7 showings
  // that makes 5 overlapping runs, some of them across a restart.
  for (auto window = shown.begin(); window + static_cast<ptrdiff_t>(count) <= shown.end(); ++window) {
    EXPECT_EQ(std::set(window, window + static_cast<ptrdiff_t>(count)).size(), count)
        << "from showing " << window - shown.begin() << " of " << testing::PrintToString(shown);
  }
}

TEST_F(AdsTest, AFailedShowTellsTheCallerAndLoadsAnother) {
  StartAndAccept();
  AdFaults::Get().show = "no picture";
  ShowVideo();
  // The second request is refused at once, while the failure of the first show arrives later,
  // which is why it is heard second.
  ShowVideo();
  RunFor(0.5);
  EXPECT_THAT(heard, ElementsAre("failed:Reward Ad not available", "failed:no picture"));
  EXPECT_TRUE(AdMediation::IsRewardVideoAvailable());
}

TEST_F(AdsTest, LoadsRetryAfterGrowingWaitsUntilOneSucceeds) {
  AdFaults::Get().offline = true;
  StartAndAccept();
  EXPECT_EQ(Logged("Request: delay"), 0);

  AdFaults::Get() = {.load = "no fill"};
  // After the first short wait the waits double from 1 up to 64 and stay there. In the round for 4
  // the load gives an empty answer without an error, and the next wait is still 8, so that counts
  // as a failure too.
  for (const double wait : {0.1, 1., 2., 4., 8., 16., 32., 64., 64.}) {
    AdFaults::Get().emptyLoadAnswer = wait == 4;
    AdFaults::Get().load = wait == 4 ? AdError() : "no fill";
    // A countdown ends a step or two late, and an answer takes a frame.
    EXPECT_NEAR(WaitForLoad(), wait + 0.05, 0.06);
  }
  // Loads succeed again but the show fails. The wait after it is back at about 0.1, which shows
  // that a successful load resets the growth.
  AdFaults::Get() = {.show = "spent"};
  WaitForLoad();
  Frames(2);
  ShowVideo();
  EXPECT_NEAR(WaitForLoad(), 0.15, 0.06);
}

TEST_F(AdsTest, ABannerShowsOpensOnATapAndIsReplacedOrDestroyed) {
  Start();
  AdMediation::Events().onBannerFailedEvent.Add(caller.Get(), [&](const std::string& why) { heard.push_back(why); });
  AdMediation::ShowBanner();
  Answer("Accept");
  EXPECT_FALSE(FindFirst<AdBannerScreen>());

  // The second banner must replace the first, and one tap must be heard once although two
  // callbacks were handed over.
  for (int i = 0; i < 2; ++i) {
    AdMediation::ShowBanner(caller.Get(), Note("opened"));
    Frames(2);
  }
  ASSERT_EQ(FindAll<AdBannerScreen>().size(), 1u);
  Tap(*FindFirst<AdBannerScreen>()->Owner().Find("Strip"));
  AdMediation::DestroyBanner();
  // The ad opened by the tap is still there to be closed after its banner has been destroyed.
  CloseAd();
  EXPECT_THAT(heard, ElementsAre("The ad provider has not started.", "opened:"));
  EXPECT_FALSE(FindFirst<AdBannerScreen>());
}

TEST_F(AdsTest, TheInspectorOpensOnceTheProviderHasStarted) {
  Start();
  AdMediation::ShowTestSuite();
  EXPECT_EQ(Logged("Opening ad Inspector."), 0);
  Answer("Accept");
  AdMediation::ShowTestSuite();
  Frames();
  Object& inspector = FindFirst<AdInspectorScreen>()->Owner();
  EXPECT_THAT(inspector.Find("Report")->Get<Text>()->GetText(), testing::HasSubstr("Loads of house-rewarded: 1"));
  Tap(*inspector.Find("Close"));
  EXPECT_EQ(Logged("Ad Inspector opened successfully."), 1);
}

TEST(AdRecords, PrintEveryFieldInOrderWithAbsentNumbersEmpty) {
  EXPECT_EQ(Zelkor::Mediation::AdmobHelper::ConvertToImpression({1500, AdPrecision::Estimated}).ToString(),
            "ImpressionData{auctionId='', adUnit='', country='', ab='', segmentName='', placement='', adNetwork='', "
            "instanceName='', instanceId='', revenue=1500, precision='Estimated', lifetimeRevenue=, encryptedCPM='', "
            "conversionValue=, allData=''}");
  EXPECT_THAT(AdInfo{}.ToString(), testing::MatchesRegex("AdInfo \\{auctionId='', .* revenue=, .*encryptedCPM=''\\}"));
}

}  // namespace
