/*
 * Runs a chain of callbacks that ends in one overwrite of the tuning values. With internet the
 * chain initialises, signs in where that is still needed, and then fetches; without it the fetch
 * comes at once. The response reaches ApplyRemoteConfig(), which logs where the settings came from
 * and reads the same six keys whatever that origin was.
 */
#include "services/remote/game_rc.h"

#include "engine/core/log.h"
#include "platform/remote/remote_config.h"

namespace {

constexpr char STR_Ads_Inter_Interval[] = "ads_inter_interval";
constexpr char STR_Ads_Inter_User_Level_Show[] = "ads_inter_user_level_show";
constexpr char STR_Start_Aid_Box[] = "start_aid_box";
constexpr char STR_Aid_Box_Interval_Time[] = "aid_box_interval_time";
constexpr char STR_Aid_Box_Life_Time[] = "aid_box_life_time";
constexpr char STR_Show_Tut_Aid_Box_Time[] = "start_show_tutorial_aid_box_time";

// A step that failed ends the fetch, and the built-in values stay for the run.
std::function<void(bool)> Then(Ref<GameRC> self, void (GameRC::*next)()) {
  // The answer may come after the component is gone, so the captured Ref is tested before the
  // member is called through it.
  return [=](bool succeeded) {
    if (succeeded && self) (*self.*next)();
  };
}

}  // namespace

void GameRC::OnCreate() { PersistAsOnlyInstance(); }

void GameRC::OnStart() {
  if (RemoteConfig::HasInternet()) {
    RemoteConfig::Initialize(Then(this, &GameRC::SignIn));
  } else {
    Fetch();
  }
}

void GameRC::SignIn() {
  if (RemoteConfig::IsSignedIn()) {
    Fetch();
  } else {
    RemoteConfig::SignInAnonymously(Then(this, &GameRC::Fetch));
  }
}

void GameRC::Fetch() {
  // Subscribed before the fetch starts, so that an answer that comes at once still finds its
  // handler.
  RemoteConfig::OnFetchCompleted().Add(this, std::bind_front(&GameRC::ApplyRemoteConfig, this));
  RemoteConfig::Fetch();
}

void GameRC::ApplyRemoteConfig(const ConfigResponse& response) {
  switch (response.origin) {
    case ConfigOrigin::Remote:
      Log::Info("New settings loaded this session; update values accordingly.");
      Log::Info("{}", RemoteConfig::Text());
      break;
    case ConfigOrigin::Cached:
      Log::Info("No settings loaded this session; using cached values from a previous session.");
      break;
    case ConfigOrigin::Default:
      Log::Info("No settings loaded this session and no local cache file exists; using default values.");
      break;
  }
  // The present value is also the fallback handed to GetInt(), which is how a missing key leaves
  // it unchanged.
  const auto read = [](int& value, const char* key) { value = RemoteConfig::GetInt(key, value); };
  read(AdsInterInterval, STR_Ads_Inter_Interval);
  read(AdsInterUserLevelShow, STR_Ads_Inter_User_Level_Show);
  read(StartAidBoxTime, STR_Start_Aid_Box);
  read(AidBoxLifeTime, STR_Aid_Box_Life_Time);
  read(AidBoxIntervalTime, STR_Aid_Box_Interval_Time);
  read(ShowTutAidBoxTime, STR_Show_Tut_Aid_Box_Time);
}
