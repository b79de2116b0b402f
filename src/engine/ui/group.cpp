#include "engine/ui/group.h"

#include "engine/draw/painter.h"
#include "engine/ui/rect.h"

void Clip::Modify(Look& look) const { look.clip = Transformed(look.toScreen, Rect::BoxOf(Owner())); }

bool Clip::AllowsHit(Vec2 screenPoint) const { return Rect::ScreenBoundsOf(Owner()).Contains(screenPoint); }
