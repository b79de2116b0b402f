/*
 * StartProgress sets the time span and shows the renderer; OnUpdate picks a frame from the elapsed
 * time and hides the renderer once the end has passed.
 */
#include "framework/screen/circle_progress.h"

#include "engine/content/findings.h"
#include "engine/core/time.h"

void SpriteRendererCircleProgress::OnStart() {
  // A cooldown that was started before this runs stays visible.
  if (!isPlaying) _renderer->Owner().SetActive(false);
}

void SpriteRendererCircleProgress::StartProgress(float progressRotateTime) {
  percentPerSprite = progressRotateTime / static_cast<float>(sprites.size());
  startTime = Time::Now();
  endTime = startTime + progressRotateTime;
  isPlaying = true;
  _renderer->Owner().SetActive(true);
}

void SpriteRendererCircleProgress::OnUpdate() {
  if (!isPlaying) return;
  isPlaying = Time::Now() < endTime;
  const int last = static_cast<int>(sprites.size()) - 1;
  // Four sprites over 2 seconds get 0.5 each, so 1.2 seconds in shows index 2. A time of zero goes
  // straight to the last frame without dividing.
  _renderer->sprite =
      sprites.at(isPlaying ? std::min(FloorToInt((Time::Now() - startTime) / percentPerSprite), last) : last);
  if (!isPlaying) _renderer->Owner().SetActive(false);
}

void SpriteRendererCircleProgress::Check(Findings& findings) const {
  findings.Require(_renderer && !sprites.empty(), Where(), "a progress circle needs a _renderer and sprites");
}
