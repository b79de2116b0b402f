/*
 * Keeps the run's options and its two signals in one per-run record. The screen size lives in
 * those same options, so SetOptions replaces it too.
 */
#include "engine/core/app.h"

#include "engine/core/per_run.h"

namespace {

struct AppState {
  RunOptions options;
  Signal<> onSuspend;
  Signal<> onFrameEnd;
};

}  // namespace

const RunOptions& App::Options() { return PerRun<AppState>().options; }
void App::SetOptions(RunOptions options) { PerRun<AppState>().options = std::move(options); }
Signal<>& App::OnSuspend() { return PerRun<AppState>().onSuspend; }
Signal<>& App::OnFrameEnd() { return PerRun<AppState>().onFrameEnd; }

Vec2 Screen::Size() { return App::Options().screenSize; }
void Screen::SetSize(Cell pixels) { PerRun<AppState>().options.screenSize = pixels; }
