/*
 * Both objects are switched off first, then the screen's aspect ratio at creation picks the one to
 * switch on.
 */
#include "framework/screen/device_checker.h"

#include "engine/core/app.h"

namespace {

bool Approximately(float a, float b) {
  // The tolerance grows with the larger value, and its tiny floor lets two zeros compare equal.
  return std::abs(a - b) <
         std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

}  // namespace

void DeviceChecker::OnCreate() {
  goTablet->SetActive(false);
  goMobile->SetActive(false);
  const float aspect = Screen::Size().x / Screen::Size().y;
  // A 4:3 screen gives 1.333 on its side and 0.75 upright, so both are tested.
  const bool isTablet = Approximately(aspect, 4.f / 3) || Approximately(aspect, 0.75f);
  Log::Write(Log::Level::Info,
             isTablet ? "Running on Tablet (iPad or similar)." : "Running on Mobile (iPhone or Android phone).");
  (isTablet ? goTablet : goMobile)->SetActive(true);
}
