/*
 * Shows a notice that rises from its resting place and then hides. Each Show starts again from the
 * position saved in OnCreate.
 */
#include "framework/popups/toast_ui.h"

#include "engine/animation/tween.h"

namespace {

constexpr float kRise = 100;

}  // namespace

void ToastUI::OnCreate() {
  if (!goMain) return;
  _imgPanel = goMain->Get<Image>();
  posOrigin = goMain->localPosition;
  goMain->SetActive(false);
}

void ToastUI::Show(std::string_view content, bool hidePanel, float time) {
  if (!goMain) return;
  _imgPanel->color.a = hidePanel ? 0 : 1;
  // The earlier rise must stop first, or its completion could hide the new notice early.
  Tweens::Kill(Id());
  goMain->SetActive(true);
  tmpContent->SetText(std::string(content));
  goMain->localPosition = posOrigin;
  Tweens::LocalMove(*goMain, Axis::Y, posOrigin.y + kRise, time).Id(Id()).OnComplete(this, [this] {
    goMain->SetActive(false);
  });
}
