#pragma once

#include <thread>

#include "framework/framework_types.h"
#include "platform/platform_types.h"
#include "platform/web/web.h"
#include "services/services_types.h"
#include "support/engine_test.h"

class ServicesTest : public EngineTest {
 protected:
  void Prepare() override {
    AddPlatformTypes(Types::Get());
    AddFrameworkTypes(Types::Get());
    AddServicesTypes(Types::Get());
    Documents::Provide("Scenes/Elsewhere.yaml", "children: []");
    // Whatever addresses this build was given.
    Web::Config() = {};
  }

  // For answers from other threads. The limit only keeps a broken test from hanging.
  void FramesUntil(const std::function<bool()>& done) {
    for (int frame = 0; !done(); ++frame) {
      ASSERT_LT(frame, 20'000) << "The answer never came";
      Frames();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
};
