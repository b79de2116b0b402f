#include "engine/window/window.h"

#include <SDL.h>

#include <csignal>
#include <glm/common.hpp>
#include <thread>

#include "engine/content/scenes.h"
#include "engine/draw/painter.h"
#include "engine/draw/render/surface.h"
#include "engine/draw/render/svg.h"
#include "engine/draw/scene_drawing.h"
#include "engine/draw/sprite.h"
#include "engine/engine.h"
#include "engine/window/desktop.h"
#include "engine/window/input_feed.h"
#include "engine/window/sdl_device.h"

namespace {

constexpr Cell kFullSize{720, 1280};
constexpr Cell kSmallestSize{180, 320};
// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.92f;
constexpr Pixel kBars{24, 18, 43, 255};
constexpr int kIconSide = 96;

volatile std::sig_atomic_t toldToEnd = 0;

// With a broken OpenGL driver, merely asking for a context is an X error, and by default one of those ends
// the process before SDL can fall back to software. SDL loads Xlib at run time, so we do too.
void SurviveXErrors() {
  using Handler = int (*)(void* display, void* error);
  void* xlib = SDL_LoadObject("libX11.so.6");
  if (void* setHandler = xlib ? SDL_LoadFunction(xlib, "XSetErrorHandler") : nullptr)
    reinterpret_cast<Handler (*)(Handler)>(setHandler)([](void*, void*) { return 0; });
}

struct Video {
  Video() {
    SurviveXErrors();
    // Touches come as themselves, and the click that brings the window forward counts.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Left to itself, SDL would fall back to a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
      throw std::runtime_error(fmt::format("There is no display to open a window on ({})", SDL_GetError()));
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() { SDL_Quit(); }
};

Cell FittingSize() {
  SDL_Rect display{};
  if (SDL_GetDisplayUsableBounds(0, &display) != 0) return kFullSize;
  const Vec2 room = Vec2(display.w, display.h) / Vec2(kFullSize);
  // On a display that has just the room for it, the size that the art is drawn for is the sharpest.
  const float scale = std::min(room.x, room.y * kShareOfDisplay);
  return scale >= 1 && scale < 1.25f ? kFullSize : Cell(Vec2(kFullSize) * scale);
}

using WindowHandle = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;

// Minimised, or hidden by the window manager.
bool IsOutOfSight(SDL_Window* window) {
  return SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

WindowHandle Open(const Window::Options& options) {
  const Cell size = options.size.value_or(FittingSize());
  // Hidden, because SDL makes the window anew for each renderer that it tries.
  WindowHandle window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                       size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN),
                      &SDL_DestroyWindow);
  if (!window) throw std::runtime_error(fmt::format("Cannot open a window: {}", SDL_GetError()));
  return window;
}

}  // namespace

PixelRect PortraitArea(Cell windowPixels) {
  const Cell size = glm::max(glm::min(windowPixels, Cell(windowPixels.y * 3 / 4, windowPixels.x * 20 / 9)), 1);
  return {(windowPixels - size) / 2, size};
}

struct Window::Parts {
  explicit Parts(const Options& options) : window(Open(options)), device(*window, options.waitForDisplay) {}

  Video video;
  WindowHandle window;
  SdlDevice device;
  Painter painter{device};
  InputFeed input;
  bool hasDrawn = false;
  std::string sceneDrawn;
};

Window::Window(const Options& options) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { toldToEnd = 1; });
  // Whoever was reading the log may leave; the game stays.
  std::signal(SIGPIPE, SIG_IGN);
  parts_ = std::make_unique<Parts>(options);
  parts_->painter.NeverWait();
  SDL_SetWindowMinimumSize(parts_->window.get(), kSmallestSize.x, kSmallestSize.y);
  SDL_ShowWindow(parts_->window.get());
  SDL_StopTextInput();
}

Window::~Window() = default;

Cell Window::ScreenSize() const { return PortraitArea(parts_->device.Size()).size; }

void Window::SetIcon(const std::string& sprite) {
  const Sprite* picture = Sprite::Find(sprite);
  if (!picture) return;
  const Bitmap pixels = RasteriseSprite(*picture, Cell(kIconSide));
  SDL_SetWindowIcon(parts_->window.get(), SurfaceOver(pixels).get());
}

void Window::Run(Engine& engine) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const auto bootAtStart = Desktop::SinceBoot();
  std::chrono::duration<double> sleptTold{0};
  for (auto last = start, due = last; TakeEvents(engine);) {
    const auto now = Clock::now();
    const auto elapsed = now - std::exchange(last, now);
    // The frame's own clock stands still while the machine sleeps; the time that passed meanwhile is told apart. It is
    // reckoned over the whole run, so that the jitter between the two readings does not add up.
    const std::chrono::duration<double> slept = Desktop::SinceBoot() - bootAtStart - (now - start);
    if (slept > sleptTold) Time::AddSleep((slept - std::exchange(sleptTold, slept)).count());
    // The frame itself moves the clock on by what has elapsed.
    Time::SetUtc(Desktop::Now() - std::chrono::round<UtcTime::duration>(elapsed));
    engine.Frame(std::chrono::duration<double>(elapsed).count(), [this] { Draw(); });

    due = std::max(due + Clock::duration(std::chrono::seconds(1)) / Time::FrameRate(), Clock::now());
    std::this_thread::sleep_until(due);
  }
}

void Window::Draw() {
  if (IsOutOfSight(parts_->window.get())) return;
  const auto [topLeft, size] = PortraitArea(parts_->device.Size());
  if (size != parts_->device.Size()) parts_->device.Clear(kBars);
  parts_->painter.Begin(topLeft, size);
  DrawScene(parts_->painter);
  parts_->painter.End();
  parts_->device.Present();
  if (parts_->sceneDrawn != Scenes::ActiveName()) {
    parts_->sceneDrawn = Scenes::ActiveName();
    Desktop::ReturnFreeMemory();
  }
  if (!std::exchange(parts_->hasDrawn, true)) Log::Info("First frame drawn with {}", parts_->device.Name());
}

bool Window::TakeEvents(Engine& engine) {
  SDL_PumpEvents();
  Cell points{};
  SDL_GetWindowSize(parts_->window.get(), &points.x, &points.y);
  const Vec2 density = Vec2(parts_->device.Size()) / Vec2(points);
  const auto [topLeft, size] = PortraitArea(parts_->device.Size());
  const Affine toScreen = Affine::From(Vec2(-topLeft.x, topLeft.y + size.y), 0, {density.x, -density.y});
  Screen::SetSize(size);

  for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;) {
    if (event.type == SDL_QUIT) return false;
    if (event.type != SDL_WINDOWEVENT) {
      parts_->input.Take(event, toScreen, points);
    } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED ||
               event.window.event == SDL_WINDOWEVENT_HIDDEN) {
      parts_->input.ReleaseAll();
      engine.Suspend();
    }
  }
  engine.SetShown(!IsOutOfSight(parts_->window.get()));
  return !toldToEnd;
}
