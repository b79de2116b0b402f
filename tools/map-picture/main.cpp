/*
 * Starts the game in a scratch data folder, opens one scene with map editing on, fits the camera
 * to the whole ground and writes a single shot. The framing works on live objects, so it runs
 * after the scene is up and before the shot.
 */
#include <CLI/CLI.hpp>

#include "campaign/fog/fog_controller.h"
#include "campaign/hero/camera_follow.h"
#include "campaign/map/campaign_map_scene.h"
#include "engine/draw/camera.h"
#include "engine/navigation/nav_ground.h"
#include "engine/ui/canvas.h"
#include "harness/harness.h"
#include "support/scratch_folder.h"

namespace {

void FrameWholeMap(float pixelsPerCell) {
  constexpr float kMargin = 2;
  for (const auto& canvas : FindAll<Canvas>()) canvas->Owner().SetActive(false);
  FindFirst<FogController>()->Owner().SetActive(false);
  for (const auto& cloud : FindAll<CloudElement>()) cloud->Owner().SetActive(false);

  const Bounds land = FindFirst<NavGround>()->Extent();
  // The margin is added on both sides: land of 30 by 20 cells gives a view of 34 by 24, and at 40
  // pixels a cell a picture of 1360 by 960.
  const Vec2 view = land.Size() + 2 * kMargin;
  Screen::SetSize(Cell(view * pixelsPerCell));
  const Ref<Camera> camera = Camera::Main();
  camera->Owner().SetPosition({land.Center(), 0});
  camera->size = view.y / 2;
  camera->minWidth = 0;
}

}  // namespace

int main(int argc, char** argv) try {
  const ScratchFolder scratch;
  RunOptions options{.dataDir = scratch.Path(), .echoLogFrom = Log::Level::Warning};
  CLI::App cli("Draws a whole chapter map, without its fog and with each monster's level.");
  std::string scene, file;
  float pixelsPerCell = 40;
  cli.add_option("scene", scene, "Such as Campaign_Chapter_1")->required();
  cli.add_option("file", file, "The PNG to write")->required();
  cli.add_option("--cell", pixelsPerCell, "Pixels a cell")->check(CLI::Range(8, 100));
  cli.add_option("--assets", options.assetsDir, "The assets folder")->check(CLI::ExistingDirectory);
  CLI11_PARSE(cli, argc, argv);

  Harness game(options);
  game.StartAt(scene, [] { MapEditing::Get().isOn = true; });
  game.RunFor(0.2);
  FrameWholeMap(pixelsPerCell);
  game.Shot(file);
  // The picture is written even when the game caught errors; the exit code then tells of them.
  return game.CaughtErrors().empty() ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
