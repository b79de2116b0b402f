/*
 * Zooms an object by tweening its scale, with the object's own id marking the tween so that a
 * second zoom can be refused.
 */
#include "framework/popups/ui_helper.h"

#include "engine/animation/tween.h"

void UIHelper::ZoomIn(Object& go, Action eventFinish, float startScale, float timeAnimate) {
  // A scale read in mid-zoom would be mistaken for the full size.
  if (CheckObjectTweening(go)) return;
  const Vec3 scale = go.localScale;
  go.localScale = scale * startScale;
  go.SetActive(true);
  Tweens::Scale(go, scale, timeAnimate).Id(go.Id()).OnComplete(&go, [&go, scale, finish = std::move(eventFinish)] {
    if (finish) finish();
    go.localScale = scale;
  });
}

void UIHelper::ZoomOut(Object& go, Action eventFinish, float endScale, float timeAnimate) {
  if (CheckObjectTweening(go)) return;
  const Vec3 scale = go.localScale;
  Tweens::Scale(go, scale * endScale, timeAnimate)
      .Id(go.Id())
      .OnComplete(&go, [&go, scale, finish = std::move(eventFinish)] {
        if (finish) finish();
        go.SetActive(false);
        // Without this reset the next ZoomIn would take the shrunken scale as its goal.
        go.localScale = scale;
      });
}

bool UIHelper::CheckObjectTweening(const Object& go) { return Tweens::IsRunning(go.Id()); }
