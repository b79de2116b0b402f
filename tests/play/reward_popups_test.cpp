/*
 * Checks the timing and the callbacks of two popups: the panel that reveals rewards box by box,
 * and the chest that previews its contents before a claim. Both open over whatever is on show, so
 * the tests also check that the earlier one goes quiet.
 */
#include "lobby/rewards/preview_chest.h"
#include "support/lobby_test.h"

using testing::ElementsAre;

namespace {

class RewardPopups : public LobbyTest {
 protected:
  void SetUp() override { StartInLobby(); }

  void OpenChest(const std::vector<AnyBox>& contents, std::vector<int>& reports) {
    // The callback keeps a reference to the vector, so the vector must outlive the chest.
    PreviewChest::Instance().Open(contents, [&reports](int times) { reports.push_back(times); });
    RunFor(0.5);
  }

  const ConsumableBoxData gold{ConsumableType::GOLD, 2'500'000};
  const ConsumableBoxData gems{ConsumableType::GEM, 7};
  const CardBoxData archers{UnitCardId::Soldier_Archer, 3};
};

TEST_F(RewardPopups, TheRevealHoldsEachBoxBeforeATapMovesOn) {
  int finished = 0;
  GameRewardPanel::Instance().OpenMultiRewardItem({gold, archers, gems}, [&] { ++finished; });
  for (const char* quantity : {"x2.50M", "x3", "x7"}) {
    RunFor(1.3);
    // Comes too early, at 1.3 seconds, and must be ignored. By 1.6 seconds the prompt is up and
    // the next tap counts.
    Tap("GameRewardPanel.btnClose");
    EXPECT_TRUE(Shows(quantity));
    EXPECT_EQ(Shows("Archer"), quantity == std::string("x3"));
    EXPECT_FALSE(Shows("Tap to continue"));
    RunFor(0.3);
    EXPECT_TRUE(Shows("Tap to continue"));
    EXPECT_EQ(finished, 0);
    Tap("GameRewardPanel.btnClose");
    EXPECT_FALSE(Shows(quantity));
  }
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(Shows("Tap to continue"));

  // With nothing to reveal, the end is reported at once and no panel is left to dismiss.
  GameRewardPanel::Instance().OpenMultiRewardItem({}, [&] { ++finished; });
  EXPECT_EQ(finished, 2);
  EXPECT_EQ(DismissRewards(), 0);
}

TEST_F(RewardPopups, ANewRevealReplacesTheOneOnShow) {
  // The replaced reveal must never report its end, so its callback fails the test.
  GameRewardPanel::Instance().OpenMultiRewardItem({archers, gold}, [] { ADD_FAILURE(); });
  RunFor(1);
  GameRewardPanel::Instance().OpenSingleRewardItem(gems, {}, "A gift");
  RunFor(1);
  EXPECT_TRUE(Shows("A gift"));
  EXPECT_FALSE(Shows("Archer"));
  EXPECT_FALSE(Shows("Tap to continue"));
  EXPECT_EQ(DismissRewards(), 1);
}

TEST_F(RewardPopups, AChestReportsOnceAndOnlyToItsOwnOwner) {
  const int gemsBefore = Count(ConsumableType::GEM);
  std::vector<int> first, second;
  OpenChest({gold}, first);
  RunFor(1.5);
  OpenChest({gems, archers}, second);
  EXPECT_EQ(All("ElementChestItem").size(), 2u);
  EXPECT_FALSE(Shows("x2.50M"));

  // The wait starts afresh with the second chest: 2.8 seconds after it opened there is no Claim,
  // and 3.1 seconds after there is. The first chest opened 4.8 seconds ago, so a leftover timer
  // would show here.
  RunFor(2.3);
  EXPECT_FALSE(Shows("Claim"));
  RunFor(0.3);
  Tap("PreviewChest.btnClaim");
  EXPECT_THAT(second, ElementsAre(1));
  EXPECT_FALSE(Shows("Claim x2"));

  OpenChest({gems}, second);
  Tap("PreviewChest.btnClaimX2");
  // The tap alone reports nothing. The 2 arrives when the video has been watched.
  EXPECT_THAT(second, ElementsAre(1));
  WatchVideo();
  EXPECT_THAT(second, ElementsAre(1, 2));
  EXPECT_FALSE(Shows("Claim x2"));
  EXPECT_THAT(first, ElementsAre());
  // The chest only reports how many times to pay. Granting the contents is left to whoever opened
  // it.
  EXPECT_EQ(Count(ConsumableType::GEM), gemsBefore);
}

}  // namespace
