/*
 * Checks, with queued mouse input, which buttons get clicked, what pointer handlers hear, what the
 * game sees of the pointer and how a scroll view moves. Show builds a canvas from scene text and
 * hooks its buttons, so that a click adds the owner's name to clicks. Down, Move and Up go through
 * Send, which queues one event and runs frames, so a test can check the outcome right after the
 * call. Points have y growing upwards.
 */
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

constexpr Vec2 kMiddle{360, 640}, kCorner{5, 5};

struct Listener : Component, PointerHandler {
  void OnPointerDown() override { heard += "down "; }
  void OnPointerUp() override { heard += "up "; }
  void OnPointerExit() override { heard += "exit "; }
  std::string heard;
};

struct Hole : Component, HitFilter {
  bool AllowsHit(Vec2 point) const override { return glm::distance(point, kMiddle) > 10; }
};

class UiPointerTest : public EngineTest {
 protected:
  void Prepare() override { Types::Get().Add<Listener, Hole>(); }

  Object& Show(const std::string& children) {
    Object& canvas = Spawn("{Canvas: {}, children: [" + children + "]}");
    for (const auto& button : canvas.GetAllInChildren<Button>()) {
      button->onClick.Add(button.Get(), [this, button] { clicks.push_back(button->Owner().name); });
    }
    Frames();
    return canvas;
  }

  // Ten buttons, 100 high, in a window 300 high.
  Ref<ScrollView> ShowList() {
    // The window is centred on kMiddle and shows three rows at a time, so its centre, 150 below
    // its top, falls on Row1, which covers 100 to 200.
    std::string rows;
    for (int i = 0; i < 10; ++i) rows += fmt::format("{{name: Row{}, Rect: {{stretch: X}}, Button: {{}}}}, ", i);
    return Show(
               "{Rect: {size: [300, 300]}, ScrollView: {content: Content}, children: [{name: Content, "
               "Rect: {anchor: Top, stretch: X}, Column: {fit: Y}, children: [" +
               rows + "]}]}")
        .GetInChildren<ScrollView>();
  }

  void Send(void (*queue)(Vec2, int64_t), Vec2 point) {
    queue(point, Input::kMouse);
    Frames();
  }
  void Down(Vec2 point) { Send(Input::QueueDown, point); }
  void Move(Vec2 point) { Send(Input::QueueMove, point); }
  void Up(Vec2 point) { Send(Input::QueueUp, point); }
  void Tap(Vec2 point) {
    Down(point);
    Up(point);
  }

  std::vector<std::string> clicks;
};

// The cover follows B in the same canvas and so lies above it. A fully transparent Image or a
// disabled Button still blocks, while a cover that is scaled to zero or clipped away from the
// middle lets the tap through.
TEST_F(UiPointerTest, WhatCoversAButtonDecidesWhetherItIsClicked) {
  const std::pair<const char*, bool> covers[] = {
      {"{Image: {}}", false},
      {"{Image: {color: '#00000000'}}", false},
      {"{Button: {interactable: false}}", false},
      {"{Image: {blocksPointer: false}}", true},
      {"{Image: {}, active: false}", true},
      {"{Image: {}, scale: 0}", true},
      {"{Hole: {}, children: [{Image: {}}]}", true},
      {"{Group: {blocksPointer: false}, children: [{Image: {}}]}", true},
      {"{Rect: {anchor: Top}, Clipper: {}, children: [{Rect: {size: [2000, 2000]}, Image: {}}]}", true},
      {"{Canvas: {order: -1}, Image: {}}", true},
      {"{Canvas: {}, Image: {}}", false},
  };
  for (const auto& [cover, clicked] : covers) {
    clicks.clear();
    Object& canvas = Show(std::string("{name: B, Rect: {}, Button: {}, children: [{Image: {}}]}, ") + cover);
    Tap(kMiddle);
    EXPECT_EQ(clicks.size(), clicked ? 1u : 0u) << cover;
    canvas.Destroy();
  }
}

TEST_F(UiPointerTest, AClickNeedsBothEndsOnTheButtonWhoseReachIsNeverTiny) {
  Show("{name: B, Rect: {size: [10, 10]}, Button: {}}");
  Down(kMiddle);
  Up(kCorner);
  Down(kCorner);
  Up(kMiddle);
  // The button reaches 5 from its centre, yet a tap 30 off on both axes hits and one 34 off
  // misses: the touch area is widened to a half-size between the two.
  Tap(kMiddle + Vec2(34, 0));
  EXPECT_THAT(clicks, ElementsAre());
  Tap(kMiddle + Vec2(30, -30));
  EXPECT_THAT(clicks, ElementsAre("B"));
}

TEST_F(UiPointerTest, PressesBubbleToTheNearestHandlerButNotPastAButton) {
  const Ref<Listener> card = Show(
                                 "{Rect: {size: [400, 400]}, Listener: {}, children: [{Image: {}}, "
                                 "{name: B, Rect: {anchor: Top}, Button: {}}]}")
                                 .GetInChildren<Listener>();
  Down(kMiddle);
  Move(kCorner);
  Frames();
  Up(kCorner);
  // The card's top edge is at 640 + 200 = 840, so 800 falls on B. B takes the press and the card
  // hears nothing more.
  Tap({360, 800});
  EXPECT_EQ(card->heard, "down exit up ");
  EXPECT_THAT(clicks, ElementsAre("B"));
}

TEST_F(UiPointerTest, APressWhoseTargetGoesEndsQuietly) {
  Object& target = Show("{name: B, Rect: {}, Button: {}, Listener: {}}").Child(0);
  Down(kMiddle);
  // Being switched off loses the press for good: although the target is back before the release,
  // it hears neither exit nor up and is not clicked.
  target.SetActive(false);
  Frames();
  target.SetActive(true);
  Up(kMiddle);
  EXPECT_EQ(target.Get<Listener>()->heard, "down ");

  Down(kMiddle);
  target.Destroy();
  Frames();
  Up(kMiddle);
  EXPECT_THAT(clicks, ElementsAre());
}

TEST_F(UiPointerTest, TheTapThatClosesAPopupIsStillOverTheUi) {
  Object& popup = Show("{Button: {}}").Child(0);
  popup.Get<Button>()->onClick.Add(&popup, [&] { popup.SetActive(false); });
  Tap(kMiddle);
  ASSERT_FALSE(popup.IsActive());
  // The popup is already off here, but the answer still describes the tap just handled, so that
  // the game does not take it for its own.
  EXPECT_TRUE(Ui::IsPointerOverUi());
  Frames();
  EXPECT_FALSE(Ui::IsPointerOverUi());
}

TEST_F(UiPointerTest, APressOnTheUiIsNoneOfTheGamesEvenWhereItEnds) {
  const auto gameSees = [] {
    return fmt::format("{}{}{}", Input::PointerPressed() ? "P" : "", Input::PointerHeld() ? "H" : "",
                       Input::PointerReleased() ? "R" : "");
  };
  Show("{name: B, Rect: {size: [100, 100]}, Button: {}}");
  std::vector<std::string> seen;
  for (const Vec2 point : {kMiddle, kCorner}) {
    Down(point);
    seen.push_back(gameSees());
    Move(point + Vec2(200, 0));
    seen.push_back(gameSees());
    Up(point + Vec2(200, 0));
    seen.push_back(gameSees());
  }
  EXPECT_THAT(seen, ElementsAre("", "", "", "PH", "H", "R"));
}

TEST_F(UiPointerTest, ADragScrollsGlidesAndIsNoClick) {
  const Ref<ScrollView> list = ShowList();
  const Vec3& offset = list->content->Owner().localPosition;
  Down(kMiddle);
  // Moving 8 units is still a click and scrolls nothing. The 40 further down counts as a drag and
  // moves the content by the full 40, ignoring the 15 sideways.
  Up(kMiddle + Vec2(0, 8));
  EXPECT_THAT(clicks, ElementsAre("Row1"));
  EXPECT_EQ(offset.y, 0);

  Down(kMiddle);
  Move(kMiddle + Vec2(15, 40));
  EXPECT_EQ(offset, Vec3(0, 40, 0));
  Up(kMiddle + Vec2(0, 80));
  Frames(3);
  EXPECT_GT(offset.y, 100);

  // A tap on a gliding list only stops it.
  Tap(kMiddle);
  const float stopped = offset.y;
  RunFor(1);
  EXPECT_EQ(offset.y, stopped);
  EXPECT_THAT(clicks, ElementsAre("Row1"));
}

TEST_F(UiPointerTest, AListStaysWithinItsEnds) {
  const Ref<ScrollView> list = ShowList();
  Object& content = list->content->Owner();
  // The wheel event waits in the queue until Move puts the pointer over the list and runs the
  // frames. The end lies at 10 * 100 - 300 = 700.
  Input::QueueWheel(-50);
  Move(kMiddle);
  EXPECT_EQ(content.localPosition.y, 700);

  list->Owner().SetActive(false);
  content.Child(4).Get<Rect>()->size.y = 400;
  // Asked for while the list is off, the scroll must be in place as soon as it is on again, with
  // no frame between. A row of 400 cannot fit into 300, so it is centred.
  list->ScrollTo(content.Child(4));
  list->Owner().SetActive(true);
  EXPECT_EQ(content.Child(4).Position().y, kMiddle.y);
  Tap(kMiddle);
  list->ScrollToTop();
  Tap(kMiddle);
  EXPECT_THAT(clicks, ElementsAre("Row4", "Row1"));

  list->ScrollTo(content.Child(9));
  // Two rows of 100 remain, less than the window's 300, so the content must return to 0.
  for (size_t i = 2; i < 10; ++i) content.Child(i).SetActive(false);
  Frames(2);
  EXPECT_EQ(content.localPosition.y, 0);
}

}  // namespace
