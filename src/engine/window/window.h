#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/draw/render/bitmap.h"

class Engine;

// The part of a window that the game takes: all of it, unless it is wider than 3:4 or narrower than 9:20.
PixelRect PortraitArea(Cell windowPixels);

// The game's window and the loop that runs in it. It serves one run, and must outlive its Engine.
class Window {
 public:
  struct Options {
    std::string title;
    // Without one it opens as large as suits the display.
    std::optional<Cell> size;
    bool waitForDisplay = true;
  };

  // Throws, with one line for the player, when there is no display.
  explicit Window(const Options& options);
  ~Window();

  // The pixels of the portrait area.
  Cell ScreenSize() const;
  void SetIcon(const std::string& sprite);

  // Runs frames at the rate that the scene asks for, until the window is closed or the process is told to end.
  void Run(Engine& engine);
  // Draws the stage and shows it.
  void Draw();

 private:
  struct Parts;

  // False once the game is to end.
  bool TakeEvents(Engine& engine);

  std::unique_ptr<Parts> parts_;
};
