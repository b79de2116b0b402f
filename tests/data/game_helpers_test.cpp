/*
 * Tests three helpers: the weighted roll, the look-up of unit models by name, and the gate before
 * interstitial ads. Each test brings its own input, be it groups, model documents or an ad handler
 * that counts.
 */
#include "data/small_game.h"
#include "data/util/game_extentions.h"
#include "data/util/game_util.h"
#include "engine/core/random.h"
#include "services/ads/ad_mediation.h"
#include "services/remote/game_rc.h"

namespace {

using GameHelpers = SmallGame;

TEST_F(GameHelpers, ARollGivesTheTopOfTheRangeToTheFirstGroup) {
  const std::vector<GroupCard> groups{{10}, {0}, {30}, {60}};
  for (int i = 0; i < 1000; ++i) {
    // The draw comes from a copy of the random source, so it foretells the number Roll is about to
    // take without using it up. The group of weight 0 must never be chosen.
    const int draw = RandomSource(Random::Source()).Range(0, 100);
    ASSERT_EQ(GameExtentions::Roll(groups).point, draw >= 90 ? 10 : draw >= 60 ? 30 : 60) << draw;
  }
}

TEST_F(GameHelpers, ModelsAreFoundByKindAndOutfit) {
  Documents::Provide("Prefabs/Unit/UI/Models.yaml", "[{name: model-ui-M_CACTUS}, {name: model-ui-M_CACTUS-2}]");
  Documents::Provide("Prefabs/Unit/Campaign/Models.yaml", "[{name: model-campaign-4}]");
  EXPECT_EQ(GameUtil::GetUnitUIModel(UnitCardId::M_CACTUS)->name, "model-ui-M_CACTUS");
  EXPECT_EQ(GameUtil::GetUnitUIModel(UnitCardId::M_CACTUS, OutfitId::Golden)->name, "model-ui-M_CACTUS-2");
  // Campaign models are named by the number of the kind, unlike the UI models, which carry its
  // name.
  EXPECT_TRUE(GameUtil::GetUnitCampaignModel(static_cast<UnitCardId>(4)));
  EXPECT_FALSE(GameUtil::GetUnitCampaignModel(UnitCardId::M_CACTUS));
}

TEST_F(GameHelpers, InterstitialsWaitForThePlayersLevelAndTheirInterval) {
  struct Ads : Zelkor::Mediation::DefaultAdMediationHandler {
    void ShowInterstitial(Zelkor::Mediation::AdCallback, Zelkor::Mediation::AdCallback) override { ++shown; }
    int shown = 0;
  };
  const auto ads = std::make_shared<Ads>();
  AdMediation::SetHandler(ads);
  GameRC& remote = GameRC::Instance();
  remote.SetEnabled(false);
  remote.AdsInterInterval = 10;
  remote.AdsInterUserLevelShow = 2;
  const auto shownAfter = [&](double seconds) {
    RunFor(seconds);
    GameExtentions::ShowInterAds();
    return ads->shown;
  };

  // The interval of 10 has passed, but the player is still below level 2.
  EXPECT_EQ(shownAfter(11), 0);
  remote.AdsInterInterval = 1;
  Records().BOProfile.CollectUserExp(80);
  EXPECT_EQ(shownAfter(0), 1);
  // The wait is still 10 seconds although the interval now says 1: nothing comes at 9, and the
  // next ad comes at 10.1.
  EXPECT_EQ(shownAfter(9), 1);
  EXPECT_EQ(shownAfter(1.1), 2);
}

}  // namespace
