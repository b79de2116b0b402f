#pragma once

#include "engine/core/object.h"

// Opens and closes a popup with a zoom. A call made while the object still zooms is ignored, not queued.
// `eventFinish` is dropped if the object is destroyed first.
namespace UIHelper {

void ZoomIn(Object& go, Action eventFinish = {}, float startScale = 0.3f, float timeAnimate = 0.4f);
// Leaves the object inactive, at its own scale again.
void ZoomOut(Object& go, Action eventFinish = {}, float endScale = 0.3f, float timeAnimate = 0.35f);
bool CheckObjectTweening(const Object& go);

}  // namespace UIHelper
