#include "lobby/hub/footer_visuals.h"

#include "engine/animation/tween.h"

namespace {

// The callback may store the next one.
void CallOnce(Action& pending) {
  // The action is taken out before it runs; clearing it afterwards would wipe a new one that it
  // had stored.
  if (const Action action = std::exchange(pending, {})) action();
}

}  // namespace

void HomeFooterVisual::ScaleIcons(float scale, Action Onfinish) {
  _Onfinish = std::move(Onfinish);
  Tweens::Kill(Id());
  Tween last;
  // The icons share one duration, so the end of the last tween stands for the end of them all.
  for (const auto& icon : Icons) last = Tweens::Scale(*icon, scale, timeDuration).Ease(Ease::Linear).Id(Id());
  last.OnComplete(this, [this] { CallOnce(_Onfinish); });
}

void ScreenFooterVisual::Slide(float height, Action action) {
  _action = std::move(action);
  Tweens::Kill(Id());
  Tweens::LocalMove(Owner(), Axis::Y, height, timeDuration).Id(Id()).OnComplete(this, [this] { CallOnce(_action); });
}
