/*
 * Checks that a message box gives up quickly and returns false when the environment names no
 * usable display; Setting changes the variables and puts them back afterwards.
 */
#include "engine/window/desktop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets an environment variable for as long as it lives.
class Setting {
 public:
  Setting(const char* name, const char* value) : name_(name) {
    // Copied, since a later setenv may overwrite the text that getenv points to.
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  Setting(const Setting&) = delete;
  Setting& operator=(const Setting&) = delete;
  ~Setting() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(Desktop, AMessageBoxWithoutADisplayReturnsAtOnce) {
  const Setting wayland("WAYLAND_DISPLAY", nullptr);
  // Null unsets DISPLAY, while :987 names a display that is expected not to answer.
  for (const char* display : {static_cast<const char*>(nullptr), ":987"}) {
    const Setting x11("DISPLAY", display);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Desktop::ShowMessage("Mistmarch", "Cannot use the data folder"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  }
}

}  // namespace
