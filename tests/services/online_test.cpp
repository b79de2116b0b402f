/*
 * Tests the services that reach outside the game: the analytics file, the remote values, the
 * country lookup and the store review. The web tests talk to a LoopbackServer, whose replies they
 * set before the request is made. Web::Config must also be filled in before the service is first
 * used, because that use can start the request. Restart gives a service a new run, while values
 * cached on an earlier run remain.
 */
#include <filesystem>
#include <fstream>

#include "loopback_server.h"
#include "platform/analytics/analytics_log.h"
#include "services/analytics/analytics_handler.h"
#include "services/country/localization_by_ip_address.h"
#include "services/remote/game_rc.h"
#include "services/review/rating_handle.h"
#include "services_test.h"

namespace {

using testing::ElementsAre;

class AnalyticsTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    Spawn("{name: Analytics, GameFireBaseAnalytics: {}}");
  }

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  const std::string file = dataFolder.Path() + "/analytics.jsonl";
};

TEST_F(AnalyticsTest, EventsAreWrittenInOrderAlsoAfterTheHandlersSceneIsGone) {
  GameAnalytics::Report("login");
  engine->LoadScene("Elsewhere");
  ASSERT_FALSE(FindFirst<GameFireBaseAnalytics>());
  GameAnalytics::Report("level_start");
  Frames();
  EXPECT_THAT(Lines(), ElementsAre(R"({"event":"login","time":"2026-03-05T10:00:00Z"})",
                                   R"({"event":"level_start","time":"2026-03-05T10:00:00Z"})"));
}

TEST_F(AnalyticsTest, AnEventReportedJustBeforeQuittingIsWritten) {
  GameAnalytics::Report("level_end");
  // No frame runs between the report and the check, so quitting itself has to write what is still
  // waiting.
  engine->Quit();
  EXPECT_THAT(Lines(), ElementsAre(testing::HasSubstr("level_end")));
}

TEST_F(AnalyticsTest, AFullFileIsSetAside) {
  // The file is filled exactly to its limit, so the next event must go to a new file and the old
  // content to analytics.old.jsonl.
  std::ofstream(file) << std::string(AnalyticsLog::kMaxFileBytes, '\n');
  GameAnalytics::Report("purchase");
  Frames();
  EXPECT_THAT(Lines(), ElementsAre(testing::HasSubstr("purchase")));
  EXPECT_TRUE(std::filesystem::exists(dataFolder.Path() + "/analytics.old.jsonl"));
}

TEST_F(AnalyticsTest, AnEventThatCannotBeWrittenIsDroppedAndTheNextChecksAgain) {
  // A directory in the file's place makes opening it fail. Once it is removed, the next event is
  // written, but the dropped one does not come back.
  std::filesystem::create_directory(file);
  GameAnalytics::Report("level_up");
  Frames();
  EXPECT_EQ(Logged("UnavailableFile"), 1);
  std::filesystem::remove(file);
  GameAnalytics::Report("level_end");
  Frames();
  EXPECT_THAT(Lines(), ElementsAre(testing::HasSubstr("level_end")));
}

class RemoteValuesTest : public ServicesTest {
 protected:
  static std::vector<int> Values() {
    const GameRC& rc = GameRC::Instance();
    return {rc.AdsInterInterval,   rc.AdsInterUserLevelShow, rc.StartAidBoxTime,
            rc.AidBoxIntervalTime, rc.AidBoxLifeTime,        rc.ShowTutAidBoxTime};
  }

  // The values once this run's fetch has completed.
  std::vector<int> Fetch(const std::string& url) {
    log.clear();
    Web::Config().remoteConfigUrl = url;
    // Reading the values creates GameRC and so begins the fetch, which is why the address is set
    // first. Until frames have run, the built-in values are seen, even when cached ones exist.
    EXPECT_EQ(Values(), builtIn);
    FramesUntil([&] { return Logged("settings loaded this session") > 0; });
    return Values();
  }

  const std::vector<int> builtIn{100, 2, 15, 60, 30, 30};
  LoopbackServer server;
};

TEST_F(RemoteValuesTest, WithoutAnAddressTheBuiltInValuesStay) {
  EXPECT_EQ(Fetch(""), builtIn);
  EXPECT_EQ(Logged("using default values"), 1);
  EXPECT_EQ(Logged("No remote values"), 0);
}

TEST_F(RemoteValuesTest, FetchedValuesApplyAndAreCachedAgainstAFailingServer) {
  server.Reply(R"({"ads_inter_interval": 1, "ads_inter_user_level_show": 0, "start_aid_box": 3,
      "aid_box_interval_time": 4, "aid_box_life_time": 5, "start_show_tutorial_aid_box_time": 6})");
  const std::vector fetched{1, 0, 3, 4, 5, 6};
  EXPECT_EQ(Fetch(server.Url() + "/values"), fetched);
  EXPECT_THAT(server.Requests(), ElementsAre("GET /values HTTP/1.1"));

  // This is valid JSON followed by 1048576 spaces. The reply must be refused for its length, or
  // the 9 would replace the cached 3.
  const std::string endless = R"({"start_aid_box": 9})" + std::string(1 << 20, ' ');
  // The four bad replies are an error status, text that is not JSON, JSON that is not an object,
  // and a body that is too long.
  for (const auto& [body, status] :
       {std::pair<std::string, int>{"{}", 500}, {"<html>", 200}, {"[1]", 200}, {endless, 200}}) {
    Restart();
    server.Reply(body, status);
    EXPECT_EQ(Fetch(server.Url()), fetched) << body.substr(0, 30);
    EXPECT_EQ(Logged("using cached values"), 1);
  }
}

TEST_F(RemoteValuesTest, AKeyThatIsAbsentOrNoIntegerKeepsItsBuiltInValue) {
  server.Reply(R"({"ads_inter_interval": 45, "start_aid_box": "7", "aid_box_interval_time": 2.5,
      "aid_box_life_time": 4294967297, "start_show_tutorial_aid_box_time": [1]})");
  EXPECT_THAT(Fetch(server.Url()), ElementsAre(45, 2, 15, 60, 30, 30));
}

TEST_F(RemoteValuesTest, ASilentServerTimesOut) {
  // No reply has been set, so the server takes the request and stays silent until these 30
  // milliseconds are over.
  Web::Config().timeout = std::chrono::milliseconds(30);
  EXPECT_EQ(Fetch(server.Url()), builtIn);
  EXPECT_EQ(Logged("Timeout"), 1);
}

TEST_F(RemoteValuesTest, QuittingAbandonsARequest) {
  Web::Config() = {.remoteConfigUrl = server.Url(), .timeout = std::chrono::hours(1)};
  GameRC::Instance();
  // The request must have reached the server before the restart. With a timeout of an hour, the
  // test could not finish in reasonable time if quitting waited for the answer.
  FramesUntil([&] { return !server.Requests().empty(); });
  Restart();
  EXPECT_EQ(Logged("settings loaded"), 0);
}

TEST_F(RemoteValuesTest, AFailedInitialisationFetchesNothing) {
  Web::Config().remoteConfigUrl = "file:///etc/hostname";
  GameRC::Instance();
  // Fetch cannot be used here, as it waits for a log line that must not appear; a fixed number of
  // frames is run instead.
  Frames(10);
  EXPECT_EQ(Logged("must begin with http"), 1);
  EXPECT_EQ(Logged("settings loaded"), 0);
}

class CountryTest : public ServicesTest {
 protected:
  std::optional<SystemLanguage> LookUp() {
    // A separate flag is needed because an empty answer is itself a valid outcome, the one given
    // for an unusable reply.
    bool done = false;
    std::optional<SystemLanguage> answer;
    Lookup().AsyncCheckLocalization(&Lookup(), [&](auto country) {
      answer = country;
      done = true;
    });
    FramesUntil([&] { return done; });
    return answer;
  }

  static LocalizationByIPAddress& Lookup() { return LocalizationByIPAddress::Instance(); }

  LoopbackServer server;
};

TEST_F(CountryTest, WithoutAnAddressTheSystemLanguageNamesTheCountry) {
  for (const auto& [language, country] : std::map<std::string, std::string>{
           {"bg", "BG"}, {"cs", "CZ"}, {"fo", "FO"}, {"el", "GR"}, {"nb", "NO"}, {"vi", "VN"}, {"tlh", "US"}}) {
    options.systemLanguage = language;
    Restart();
    EXPECT_EQ(LookUp(), SystemLanguage::Unknown);
    EXPECT_EQ(Lookup().CountryCode(), country);
  }
}

TEST_F(CountryTest, AGoodReplySetsTheCountryAndABadOneChangesNothing) {
  Web::Config().countryLookupUrl = server.Url();
  server.Reply(R"({"country": "Vietnam", "countryCode": "VN"})");
  Lookup().CheckLocalization();
  FramesUntil([] { return Lookup().IsVietnamese(); });
  EXPECT_THAT(server.Requests(), ElementsAre("GET /json HTTP/1.1"));

  // These replies come with status 200 but lack a field or hold the wrong type. The answer is then
  // empty and the country found earlier stays.
  for (const char* body : {"<html>", "[]", R"({"countryCode": "FR"})", R"({"country": "France", "countryCode": 33})"}) {
    server.Reply(body);
    EXPECT_EQ(LookUp(), std::nullopt) << body;
    EXPECT_EQ(Lookup().CountryCode(), "VN") << body;
  }
  const std::string france = R"({"country": "France", "countryCode": "FR"})";
  server.Reply(france, 429);
  // An error status is treated differently from a bad body: the caller gets the language of the
  // country already known, and the France in the body is ignored.
  EXPECT_EQ(LookUp(), SystemLanguage::Vietnamese);

  server.Reply(france);
  // France is given as Unknown although its code is stored, so callers that need the country must
  // read CountryCode.
  EXPECT_EQ(LookUp(), SystemLanguage::Unknown);
  EXPECT_EQ(Lookup().CountryCode(), "FR");
}

TEST_F(ServicesTest, AReviewIsAskedForAtALevelUpAndOnThreeTowerFloors) {
  // Of the 51 floors from 0 to 50, exactly three ask for a review. The level up below then adds
  // one more, which makes 4.
  for (int floor = 0; floor <= 50; ++floor) RatingHandle::OnLegendTowerCompleted(floor);
  EXPECT_EQ(Logged("Store review requested"), 3);
  RatingHandle::OnUserLevelup();
  EXPECT_EQ(Logged("Store review requested"), 4);
}

}  // namespace
