#pragma once

#include "engine/draw/screenshot.h"
#include "support/engine_test.h"

// A black screen of 100 x 200 on which an art unit is a pixel, with the world's origin in the middle.
class DrawTest : public EngineTest {
 protected:
  DrawTest() { options.screenSize = {100, 200}; }

  void Prepare() override {
    ProvideSvg("Block", R"(viewBox="-10 -10 20 20")", R"(<rect x="-10" y="-10" width="20" height="20" fill="#fff"/>)");
    Spawn("{name: Camera, Camera: {size: 1, background: '#000000'}}");
  }

  static void ProvideSvg(const std::string& name, const std::string& attributes, const std::string& elements) {
    Documents::Provide("Test/" + name + ".svg", "<svg " + attributes + ">" + elements + "</svg>");
  }

  // The colours, as "rrggbb", at pixels counted from the middle of the screen.
  static std::vector<std::string> Seen(const std::vector<Cell>& pixels) {
    const Screenshot shot = Screenshot::Take();
    std::vector<std::string> colors;
    for (const Cell pixel : pixels) {
      const auto [r, g, b, a] = ToPixel(shot.At(pixel + shot.Size() / 2));
      colors.push_back(fmt::format("{:02x}{:02x}{:02x}", r, g, b));
    }
    return colors;
  }

  static constexpr const char *kBlack = "000000", *kWhite = "ffffff", *kRed = "ff0000", *kGreen = "00ff00",
                              *kBlue = "0000ff";
};
