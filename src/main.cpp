#include <CLI/CLI.hpp>

#include "engine/audio/speaker.h"
#include "engine/content/documents.h"
#include "engine/content/scenes.h"
#include "engine/draw/render/font.h"
#include "engine/engine.h"
#include "engine/window/desktop.h"
#include "engine/window/window.h"
#include "game.h"

namespace {

constexpr const char* kStoppedVi = "Mistmarch gặp lỗi và phải dừng lại. Lý do được ghi bằng tiếng Anh ở trên.";

void Play(const RunOptions& options) {
  // Opening the window takes longest, so the content is parsed meanwhile.
  std::optional<Window> window;
  Engine engine(options);
  Documents::ParseAhead();
  window.emplace(Window::Options{.title = "Mistmarch"});
  Screen::SetSize(window->ScreenSize());

  AddGameTypes();
  // Without it not a word could be shown, so its absence ends the game here.
  Font::Get();
  engine.LoadScene(kFirstScene);
  if (Scenes::ActiveName().empty()) throw std::runtime_error("Cannot load the first scene from " + options.assetsDir);
  window->Draw();

  window->SetIcon("Art/Icons/Avatar");
  Speaker::OpenDevice();
  window->Run(engine);
  if (!engine.Quit()) throw std::runtime_error("Cannot save the game in " + options.dataDir);
}

}  // namespace

int main(int argc, char** argv) {
  Desktop::KeepMemoryLean();
  RunOptions options = Desktop::Options("mistmarch");
  CLI::App cli("Mistmarch: lead an army through the fog, one card at a time.");
  cli.set_version_flag("--version", "Mistmarch " MISTMARCH_VERSION);
  cli.add_option("--data-dir", options.dataDir, "The folder for the saved game and the log")->capture_default_str();
  CLI11_PARSE(cli, argc, argv);

  try {
    Play(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "mistmarch: {}\n", error.what());
    // The words may not be loaded yet, and every start is in English: the box says in Vietnamese too what happened.
    Desktop::ShowMessage("Mistmarch", fmt::format("{}\n\n{}", error.what(), kStoppedVi));
    return EXIT_FAILURE;
  }
}
