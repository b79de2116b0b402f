/*
 * Checks how SVG text becomes sprites and how these are drawn. Each test provides a file under
 * Test/, finds it by name or spawns an object that shows it, and compares measures or single
 * pixels. SVG counts y downwards and the engine upwards, so expected heights are the SVG's with
 * the sign turned. The last test drives a painter of its own over many frames to watch its
 * textures.
 */
#include "engine/draw/sprite.h"

#include "engine/draw/painter.h"
#include "engine/draw/render/picture_device.h"
#include "engine/draw/sprite_renderer.h"
#include "support/draw_test.h"

using testing::ElementsAre;
using SpriteTest = DrawTest;

// The viewBox runs from -60 to 10 downwards, which is -10 to 60 upwards. The two outer groups
// become layers; the nested group and the one inside an XML comment do not.
TEST_F(SpriteTest, AFigureHasItsMeasuresAndLayersWithYUp) {
  ProvideSvg("Figure", R"(viewBox="-20 -60 50 70" data-plan="Plans/Walker" data-slice="1 2 3 4")", R"svg(
    <defs><linearGradient id="red"><stop offset="0" stop-color="#f00"/><stop offset="1" stop-color="#f00"/></linearGradient></defs>
    <!-- <g id="old"> -->
    <g id="body"><g id="inner"><rect x="-10" y="-30" width="20" height="30" fill="#00f"/></g></g>
    <g data-pivot="2 -30" id="head"><rect x="-10" y="-50" width="20" height="20" fill="url(#red)"/></g>)svg");
  const Sprite* head = Sprite::Find("Test/Figure#head");
  const Sprite& figure = *Sprite::Find("Test/Figure");

  EXPECT_EQ(figure.Box(), (Bounds{{-20, -10}, {30, 60}}));
  EXPECT_EQ(figure.Rim(), (Sprite::Slice{1, 2, 3, 4}));
  EXPECT_EQ(figure.Plan(), "Plans/Walker");
  ASSERT_EQ(figure.Layers().size(), 2u);
  EXPECT_EQ(figure.Layers()[1].pivot, Vec2(2, 30));
  EXPECT_EQ(figure.Layers()[1].sprite, head);
  EXPECT_FALSE(Sprite::Find("Test/Figure#inner"));
  EXPECT_FALSE(Sprite::Find("Test/Nothing"));

  Spawn("{SpriteRenderer: {sprite: 'Test/Figure#head'}}");
  // The head alone keeps the file's coordinates: its y of -50 to -30 fills rows 30 to 49.
  EXPECT_THAT(Seen({{0, 29}, {0, 30}, {0, 49}, {0, 50}}), ElementsAre(kBlack, kRed, kRed, kBlack));
}

TEST_F(SpriteTest, ShapesInheritTheStyleOfTheWholeFile) {
  ProvideSvg("Styled", R"(viewBox="-10 -10 20 20" fill="#f00")", R"(<circle r="9"/>)");
  Spawn("{SpriteRenderer: {sprite: Test/Styled}}");
  EXPECT_THAT(Seen({{0, 0}}), ElementsAre(kRed));
}

TEST_F(SpriteTest, AMalformedFileIsAContentError) {
  ProvideSvg("Boxless", "", "");
  ProvideSvg("Short", R"(viewBox="0 0 10")", "");
  // The first and third rims ask for 12 of a box 10 across.
  ProvideSvg("AllRim", R"(viewBox="0 0 10 10" data-slice="6 0 6 0")", "");
  Documents::Provide("Test/Cut.svg", R"(<svg viewBox="0 0 10 10"><g)");
  for (const std::string name : {"Boxless", "Short", "AllRim", "Cut"})
    EXPECT_THROW(Sprite::Find("Test/" + name), ContentError) << name;
}

TEST_F(SpriteTest, ASlicedSpriteKeepsItsRimAndAFillCutsIt) {
  ProvideSvg(
      "Framed", R"(viewBox="-10 -10 20 20" data-slice="6 6 6 6")",
      R"(<rect x="-10" y="-10" width="20" height="20" fill="#f00"/><rect x="-6" y="-6" width="12" height="12" fill="#0f0"/>)");
  const auto bar = Spawn<SpriteRenderer>("{SpriteRenderer: {sprite: Test/Framed, size: [80, 40]}}");
  // The rim of 6 holds 4 of red and 2 of green and is not stretched: on a bar from -40 to 40 the
  // red ends at -36, where plain scaling by 4 would take it to -24.
  EXPECT_THAT(Seen({{-41, 0}, {-37, 0}, {-36, 0}, {35, 15}, {36, 15}, {35, 16}}),
              ElementsAre(kBlack, kRed, kGreen, kGreen, kRed, kRed));
  bar->fill = 0.25f;
  EXPECT_THAT(Seen({{-37, 0}, {-21, 0}, {-20, 0}}), ElementsAre(kRed, kGreen, kBlack));
}

TEST_F(SpriteTest, TurnedEdgesHaveNoDarkFringe) {
  Spawn("{scale: [20, 20], SpriteRenderer: {sprite: Test/Block}}");
  ProvideSvg("Disc", R"(viewBox="-40 -40 80 80")", R"(<circle r="37.3" fill="#f4f4f4"/>)");
  Spawn("{angle: 30, position: [0.003, 0.004], SpriteRenderer: {sprite: Test/Disc}}");
  const Screenshot shot = Screenshot::Take();
  // The disc's 244 of 255 is about 0.957, so an edge blended with a bright backdrop stays above
  // 0.94; one that mixes in the black of empty texels would not.
  float darkest = 1;
  for (int i = 0; i < 100 * 200; ++i) darkest = std::min(darkest, shot.At({i % 100, i / 100}).g);
  EXPECT_GT(darkest, 0.94f);
}

TEST_F(SpriteTest, TexturesStayBoundedWhileWhatIsInUseStaysRight) {
  PictureDevice device;
  device.Reset({4, 4});
  Painter painter(device);
  for (int backdrop = 0; backdrop < 30; ++backdrop) {
    const std::string name = fmt::format("Backdrop{}", backdrop);
    // At a texel per unit and four bytes each, one backdrop takes 4 MB and all thirty 120 MB, so
    // old ones have to go.
    ProvideSvg(name, R"(viewBox="0 -1000 1000 1000")", "<rect y='-1000' width='1000' height='1000' fill='#00f'/>");
    for (int frame = 0; frame < 20; ++frame) {
      painter.Begin({}, {4, 4});
      painter.DrawSprite(*Sprite::Find("Test/" + name), {});
      painter.DrawSprite(*Sprite::Find("Test/Block"), {.origin = {12, 0}});
      painter.End();
    }
  }
  EXPECT_LT(painter.TextureBytes(), 64u << 20);
  EXPECT_EQ(device.Picture().At(0, 0).r, 0);
  EXPECT_EQ(device.Picture().At(0, 0).b, 255);
  EXPECT_EQ(device.Picture().At(3, 0).r, 255);
}
