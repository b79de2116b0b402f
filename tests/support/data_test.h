#pragma once

#include "data/config/dynamic_value.h"
#include "data/config/game_config.h"
#include "data/data_types.h"
#include "data/game_data.h"
#include "framework/framework_types.h"
#include "platform/platform_types.h"
#include "services/services_types.h"
#include "support/engine_test.h"
#include "support/records.h"

// A run that knows every type up to the data layer's, with the game's configuration and real tables. The
// records load at first use, and a Restart saves them.
//
// A later layer's fixture adds its own types, and provides its files, in Prepare, and then calls this one's.
class DataTest : public EngineTest {
 protected:
  void Prepare() override {
    Types& types = Types::Get();
    AddPlatformTypes(types);
    AddFrameworkTypes(types);
    AddServicesTypes(types);
    AddDataTypes(types);
    Spawn(configYaml);
  }

  // Set it in the fixture's constructor, or before a Restart.
  std::string configYaml = "use: Prefabs/Services/GameConfig";
};
