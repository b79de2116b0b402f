/*
 * One component asks the UI about a screen point; the other turns a press into a world position
 * and tests it against its box, but only while isChecking is set.
 */
#include "framework/screen/click_checkers.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/pointer.h"
#include "framework/util/extentions.h"

bool UIRaycastBlockChecker::IsUIBlockingRaycast(Vec3 screenPoint) const { return Ui::IsOverUi(screenPoint); }

namespace MyLib::Logic {

void AreaClickChecker::OnUpdate() {
  if (!isChecking || !Input::PointerPressed()) return;
  mouseWorldPos = Extentions::GetMouseWorldPos(Vec3(Input::PointerPosition(), 0));
  if (Extentions::CheckClickArea(mouseWorldPos, Position(), width, heigh, 0, 0)) OnClickArea();
}

// A derived class overrides this to react to the press.
void AreaClickChecker::OnClickArea() { Log::Info("Click area :{}", Owner().name); }

}  // namespace MyLib::Logic
