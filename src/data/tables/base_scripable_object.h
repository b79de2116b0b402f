#pragma once

#include "engine/content/asset.h"
#include "framework/lists/base_data_object.h"

// A data asset with an `id`, which is its key unless its table says otherwise.
struct BaseScripableObject : Asset, IBaseDataObject {
  // For the designer: an id that no other asset has, made from the time.
  void ResetId();

  FIELDS(BaseScripableObject, id)
};
