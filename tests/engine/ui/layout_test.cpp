/*
 * Checks where the UI layout puts things and what of them is seen. Tests describe a tree in YAML
 * under one canvas, run a frame so that the layout settles, and compare boxes in screen pixels,
 * counted from the bottom left, or pixels of a screenshot. At first the canvas is 720 by 1280 and
 * one unit is one pixel, which the expected numbers build on.
 */
#include "engine/draw/screenshot.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "support/engine_test.h"

namespace {

class UiLayoutTest : public EngineTest {
 protected:
  Object& SpawnOnCanvas(const std::string& children) {
    Object& canvas = Spawn("{Canvas: {}, children: [" + children + "]}");
    Frames();
    return canvas;
  }

  // "left bottom right top", in pixels.
  static std::string BoxOf(Object& root, std::string_view path) {
    const Bounds box = Rect::ScreenBoundsOf(*root.Find(path));
    return fmt::format("{} {} {} {}", RoundToInt(box.min.x), RoundToInt(box.min.y), RoundToInt(box.max.x),
                       RoundToInt(box.max.y));
  }
};

TEST_F(UiLayoutTest, BoxesLandWhereTheyAreDescribed) {
  const std::string a = "{name: A, Rect: {size: [100, 40]}}", it = "{name: It, Rect: {size: [100, 40]}}";
  const auto in = [](const std::string& layout, const std::string& children) {
    return "{Rect: {anchor: BottomLeft, size: [400, 200]}, " + layout + ", children: [" + children + "]}";
  };
  // Margins go left, top, right, bottom. A Rect without a size is 100 by 100. A child that
  // stretches in a Row gets what is left: 400 less padding of 20 and two of 100 is 180, from 110
  // to 290. Inactive and ignored children take no room, so two boxes of 100 spaced by 20 start at
  // 90 and 210.
  const std::pair<std::string, const char*> cases[] = {
      {"{name: It, Rect: {anchor: Top, size: [560, 72]}, position: [0, -8]}", "80 1200 640 1272"},
      {"{name: It, Rect: {anchor: Top, pivot: Left, size: [100, 40]}}", "360 1260 460 1300"},
      {"{name: It, Rect: {stretch: Both, margin: [1, 2, 3, 4], pivot: TopLeft}}", "1 4 717 1278"},
      {"{name: It, Rect: {anchor: Bottom, stretch: X, size: [0, 90], margin: 10}}", "10 10 710 100"},
      {"{Rect: {anchor: Right, pivot: Right}, children: [{children: [{name: It, Rect: {stretch: Both}}]}]}",
       "620 590 720 690"},
      {in("Row: {spacing: 20}", a + ", {active: false, Rect: {}}, {Rect: {}, IgnoreLayout: {}}, " + it),
       "210 80 310 120"},
      {in("Row: {padding: 10}", a + ", {name: It, Rect: {stretch: Both}}, {Rect: {}}"), "110 10 290 190"},
      {in("Column: {spacing: 5, align: TopRight}", a + ", " + it), "300 115 400 155"},
      {in("Grid: {cell: [150, 50], spacing: [10, 10], align: TopLeft}", a + ", {Rect: {}}, " + it), "25 95 125 135"},
      {in("Grid: {cell: [150, 50], centerLastRow: true}", a + ", {Rect: {}}, " + it), "150 55 250 95"},
      {"{name: It, Rect: {anchor: Top, stretch: X}, Column: {fit: Y, padding: 10}, children: [" + a +
           ", {Rect: {stretch: X}, Grid: {fit: Y, cell: [300, 50]}, children: [{Rect: {}}, {Rect: {}}, {Rect: {}}]}]}",
       "0 1120 720 1280"},
      {in("Row: {}", a + ", {name: It, Rect: {}, FitText: {}, Text: {text: Far too many words for so short a row}}"),
       "100 50 400 150"},
  };
  // The Column that fits its content is 10 + 40 + 100 + 10 high, since three cells of 300 need two
  // rows in a width of 700.
  for (const auto& [yaml, box] : cases) EXPECT_EQ(BoxOf(SpawnOnCanvas(yaml), "It"), box) << yaml;
}

TEST_F(UiLayoutTest, TheCanvasFollowsTheScreenAndItsMatch) {
  Object& root = SpawnOnCanvas("{name: Inner, Canvas: {}, children: [{name: It, Rect: {anchor: TopRight}}]}");
  const Ref<Canvas> canvas = root.Get<Canvas>();
  Screen::SetSize({1440, 1920});
  // The screen is 2 times as wide and 1.5 times as high as before; the canvas goes by height, and
  // by width once match is 0.
  EXPECT_EQ(canvas->Size(), Vec2(960, 1280));
  canvas->match = 0.f;
  EXPECT_EQ(canvas->Size(), Vec2(720, 960));
  Frames();
  // Inner keeps its own match: 100 units are 150 pixels, not 200.
  EXPECT_EQ(BoxOf(root, "It"), "1290 1770 1440 1920");
}

TEST_F(UiLayoutTest, ACopyHasItsPlaceAtOnce) {
  Object& root = SpawnOnCanvas("{name: Holder, Rect: {anchor: Top}}, {name: It, Rect: {anchor: Left, size: [20, 20]}}");
  // Holder begins at 310, so a copy 20 wide at its left edge has its middle at 320, before any
  // frame has run.
  EXPECT_EQ(Instantiate(*root.Find("It"), root.Find("Holder").Get()).Position(), Vec3(320, 1230, 0));
}

TEST_F(UiLayoutTest, FillClipAndGroupAlphaShowInThePicture) {
  Object& root = SpawnOnCanvas(R"({Image: {color: "#000000"}},
      {name: Bar, Rect: {anchor: BottomLeft, size: [400, 24]}, Image: {sprite: Art/UI/BarFillGold}},
      {Rect: {}, Clipper: {}, Group: {alpha: 0.5}, children: [{Rect: {size: [300, 300]}, Image: {}}]})");
  const Ref<Image> bar = root.Find("Bar")->Get<Image>();
  bar->SetFill(7);
  EXPECT_EQ(bar->Fill(), 1);
  bar->SetFill(0.5f);

  const Screenshot shot = Screenshot::Take();
  EXPECT_GT(shot.At({190, 12}).r, 0.7f);
  EXPECT_EQ(shot.At({205, 12}).r, 0);
  EXPECT_NEAR(shot.At({400, 640}).r, 0.5f, 0.02f);
  // Inside the image of 300 but beyond the clip, which ends at 410.
  EXPECT_EQ(shot.At({420, 640}).r, 0);
}

}  // namespace
