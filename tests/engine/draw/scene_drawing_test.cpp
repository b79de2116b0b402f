/*
 * Draws small scenes and reads single pixels back to check order, camera, tiles, ground and the
 * skipping of hidden pictures. Positions given to Seen are pixels from the middle of the view,
 * where one world unit is 100 pixels, so an object at 0.3 is looked for at 30.
 */
#include "engine/draw/camera.h"
#include "engine/draw/ground_layer.h"
#include "engine/draw/tile_layer.h"
#include "engine/window/window.h"
#include "support/draw_test.h"

using testing::Each;
using testing::ElementsAre;
using SceneDrawingTest = DrawTest;

// Later siblings cover earlier ones, and a higher order beats that. Inactive and disabled
// renderers do not count, and with sortByHeight the lower one is in front. Orders inside a
// SortingGroup matter within the group alone, so a red 9 in a plain group loses to a green 1
// outside. Canvases lie above the world and follow their own order among themselves.
TEST_F(SceneDrawingTest, TheRightThingIsOnTop) {
  const auto block = [](const char* color, const char* fields = "order: 0") {
    return fmt::format("SpriteRenderer: {{sprite: Test/Block, color: '#{}', {}}}", color, fields);
  };
  // In each, green wins.
  for (const std::string& children : {
           "{" + block(kRed) + "}, {" + block(kGreen) + "}",
           "{" + block(kGreen, "order: 1") + "}, {" + block(kRed) + "}",
           "{" + block(kGreen) + "}, {active: false, " + block(kRed) + "}, {" + block(kRed, "enabled: false") + "}",
           "{" + block(kGreen, "sortByHeight: true") + "}, {position: [0, 0.05], " + block(kRed, "sortByHeight: true") +
               "}",
           "{" + block(kGreen, "order: 1") + "}, {SortingGroup: {}, children: [{" + block(kRed, "order: 9") + "}]}",
           "{SortingGroup: {order: 2}, " + block(kGreen, "order: -1") + ", children: [{" + block(kBlue, "order: -2") +
               "}]}, {" + block(kRed, "order: 1") + "}",
           "{Canvas: {order: 1}, children: [{scale: [5, 5], " + block(kGreen) + "}]}, {Canvas: {}, Image: {}}, {" +
               block(kRed, "order: 9") + "}",
       }) {
    Object& scene = Spawn("{children: [" + children + "]}");
    Frames();
    EXPECT_THAT(Seen({{0, 0}}), ElementsAre(kGreen)) << children;
    scene.Destroy();
    // Lets the destroyed scene go before the next case is drawn.
    Frames();
  }
}

TEST_F(SceneDrawingTest, AWorldTextHoweverHighItsOrderLiesUnderEveryCanvas) {
  Spawn("{SortingGroup: {order: 30000}, children: [{Text: {text: XX, size: 60, color: '#ff0000', order: 9}}]}");
  const auto redPixels = [] {
    const Screenshot shot = Screenshot::Take();
    int red = 0;
    for (int i = 0; i < 100 * 200; ++i) red += shot.At({i % 100, i / 100}).r > 0.5f;
    return red;
  };
  // Makes sure that the text is drawn at all; otherwise the zero below would prove nothing.
  ASSERT_GT(redPixels(), 100);
  // Black at c0 is about three quarters opaque and leaves at most a quarter of the red, below the
  // 0.5 that redPixels asks for.
  Spawn("{Canvas: {order: -1}, children: [{Rect: {stretch: Both}, Image: {color: '#000000c0'}}]}");
  EXPECT_EQ(redPixels(), 0);
}

TEST_F(SceneDrawingTest, ADestroyedRowLeavesTheScreenInTheSameFrame) {
  Object& canvas = Spawn("{Canvas: {}, children: [{Rect: {stretch: Both}, Image: {}}]}");
  Frames();
  ASSERT_THAT(Seen({{0, 0}}), ElementsAre(kWhite));
  canvas.Child(0).Destroy();
  // No Frames call stands between Destroy and this look, so the picture must already be without
  // the row.
  EXPECT_THAT(Seen({{0, 0}}), ElementsAre(kBlack));
}

TEST_F(SceneDrawingTest, TheCameraDrawsWhereItSaysThingsAre) {
  const Ref<Camera> camera = Camera::Main();
  camera->Owner().SetPosition({3, 4, -10});
  // Turned by 90 degrees, the camera has world up on its right, so the block 0.3 above its centre
  // appears 30 pixels to the right. In a view 100 pixels wide that is 50 + 30 = 80, or 0.8 in the
  // viewport.
  camera->Owner().SetAngle(90);
  Spawn("{position: [3, 4.3], SpriteRenderer: {sprite: Test/Block}}");
  EXPECT_THAT(Seen({{30, 0}, {0, 30}}), ElementsAre(kWhite, kBlack));
  EXPECT_LT(glm::distance(camera->WorldToViewport({3, 4.3f, 0}), Vec2(0.8f, 0.5f)), 1e-4f);
  EXPECT_LT(glm::distance(camera->ScreenToWorld({80, 100}), Vec3(3, 4.3f, 0)), 1e-4f);

  camera->minWidth = 4;
  // The view is twice as high as wide, so a width of 4 brings a height of 8.
  EXPECT_EQ(camera->HalfView(), Vec2(2, 4));
  camera->Owner().SetActive(false);
  EXPECT_FALSE(Camera::Main());
}

TEST_F(SceneDrawingTest, ATileLayerDrawsAndClearsItsCells) {
  // The first row is the top one, so '#.' is at y 0 and 'x#' at y -1; x is not among the marks and
  // leaves its cell empty. The layer's own offset counts too: the cell (0, -1) has its centre at
  // 0.1 + 0.1 = 0.2.
  const auto layer = Spawn<TileLayer>(
      "{position: [0.1, 0], TileLayer: {cellSize: 0.2, origin: [-1, -1], rows: ['#.', 'x#'], marks: '#', sprites: "
      "[Test/Block]}}");
  EXPECT_EQ(layer->WorldToCell({0.05f, -0.05f, 0}), Cell(-1, -1));
  EXPECT_LT(glm::distance(layer->CellCenter({0, -1}), Vec3(0.2f, -0.1f, 0)), 1e-5f);
  EXPECT_THAT(Seen({{0, 10}, {20, 10}, {0, -10}, {20, -10}}), ElementsAre(kWhite, kBlack, kBlack, kWhite));

  layer->ClearTile({-1, 0});
  // A cell outside the rows is ignored, and HasTile answers false for one as well.
  layer->ClearTile({50, 50});
  EXPECT_FALSE(layer->HasTile({-1, 0}));
  EXPECT_FALSE(layer->HasTile({1, -1}));
  EXPECT_THAT(Seen({{0, 10}, {20, -10}}), ElementsAre(kBlack, kWhite));
}

TEST_F(SceneDrawingTest, GroundJoinsCornersAndKeepsHoles) {
  const auto ground =
      Spawn<GroundLayer>(R"({GroundLayer: {cellSize: 0.16, origin: [-3, -3], edgeColor: '#ff0000', edgeWidth: 4,
      rows: ['.....#', '....#.', '####..', '#..#..', '#..#..', '####..']}})");
  // The first two points are corners where cells touch only diagonally, and the third lies on the
  // border between two cells: all must be filled. The black points are the middle of the ring's
  // hole and two empty cells beside the diagonal.
  EXPECT_THAT(Seen({{16, 16}, {32, 32}, {-40, -16}}), Each(kWhite));
  EXPECT_THAT(Seen({{-16, -16}, {40, 8}, {8, 40}}), Each(kBlack));
  // The ground ends at -3 * 16 = -48, so one pixel further down is the edge.
  EXPECT_THAT(Seen({{-16, -49}}), ElementsAre(kRed));

  ground->ClearTile({2, 2});
  EXPECT_THAT(Seen({{42, 42}}), ElementsAre(kBlack));
}

TEST(PortraitArea, LeavesBarsOnlyBesideAWindowThatIsNoPortrait) {
  EXPECT_EQ(PortraitArea({720, 1280}), (PixelRect{{0, 0}, {720, 1280}}));
  // A wide window gets an area 3/4 as wide as high: 1080 * 3 / 4 = 810, with (1920 - 810) / 2 =
  // 555 on either side. A very narrow one gets 270 * 20 / 9 = 600 of height, with 200 above and
  // below.
  EXPECT_EQ(PortraitArea({1920, 1080}), (PixelRect{{555, 0}, {810, 1080}}));
  EXPECT_EQ(PortraitArea({270, 1000}), (PixelRect{{0, 200}, {270, 600}}));
}

TEST_F(SceneDrawingTest, OnlyWhatIsReallyHiddenIsLeftOut) {
  // Red reaches from -40 to 20 and green from there to 40. The blue block hides the left end, and
  // what remains must not shift or stretch: 15 is still red and 25 still green.
  ProvideSvg("Flag", R"(viewBox="-40 -10 80 20")", R"(<rect x="-40" y="-10" width="60" height="20" fill="#f00"/>
                                                      <rect x="20" y="-10" width="20" height="20" fill="#0f0"/>)");
  Spawn(R"(
children:
  - {SpriteRenderer: {sprite: Test/Flag}}
  - {position: [-0.2, 0], scale: [3, 2], SpriteRenderer: {sprite: Test/Block, order: 1, color: "#0000ff"}}
  - {position: [0, 0.6], scale: 0.3, SpriteRenderer: {sprite: Test/Block}}
  - {position: [0, 0.6], scale: 2, SpriteRenderer: {sprite: Test/Block, order: 1, color: "#ffffff10"}}
  - {position: [0.28, -0.32], scale: 0.3, SpriteRenderer: {sprite: Test/Block}}
  - {position: [0, -0.6], scale: 2.6, angle: 40, SpriteRenderer: {sprite: Test/Block, order: 1, color: "#0000ff"}}
)");
  // What is left of the flag keeps its place; a faint picture hides nothing, nor a turned one what lies by its corner.
  EXPECT_THAT(Seen({{0, 0}, {15, 0}, {25, 0}, {0, 60}, {28, -32}}),
              testing::ElementsAre(kBlue, kRed, kGreen, kWhite, kWhite));
}
