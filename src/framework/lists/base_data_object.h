#pragma once

#include <cstdint>

// What a list shows: something with an id, by which its row reports a click.
struct IBaseDataObject {
  int64_t id = 0;
};
