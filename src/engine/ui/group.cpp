/*
 * Limits drawing and hits to the box of the object that has the Clipper.
 */
#include "engine/ui/group.h"

#include "engine/draw/painter.h"
#include "engine/ui/rect.h"

void Clipper::Modify(Look& look) const { look.clip = Transformed(look.toScreen, Rect::BoxOf(Owner())); }

bool Clipper::AllowsHit(Vec2 screenPoint) const { return Rect::ScreenBoundsOf(Owner()).Contains(screenPoint); }
