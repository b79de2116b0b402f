/*
 * Finds the objects under a screen point, front to back. Canvases are searched from the highest
 * down, and each tree from its last child to its first with the parent after them, so the first
 * hit is the one drawn last. The search stops once it has as many hits as were asked for.
 */
#include "engine/input/input.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"
#include "engine/ui/walk.h"

namespace {

struct HitSearch {
  // The reverse of the drawing order.
  void Visit(Object& object, const Affine& toScreen) {
    if (hits.size() == limit || object.IsDoomed()) return;
    bool allowed = true;
    // One refusal is enough, and it shuts out the children too, because they are visited only
    // after this check.
    UiWalk::ForEachLive<HitFilter>(object, [&](const HitFilter& filter) { allowed &= filter.AllowsHit(point); });
    const auto local = UiWalk::ToLocal(toScreen, point);
    if (!allowed || !local) return;

    std::for_each(object.Children().rbegin(), object.Children().rend(), [&](const auto& child) {
      if (UiWalk::Enters(*child)) Visit(*child, toScreen * child->ToParent());
    });
    bool covered = false;
    UiWalk::ForEachLive<HitArea>(object, [&](const HitArea& area) { covered |= area.Covers(*local); });
    // The children may have filled the list meanwhile: with a limit of 1, a hit on a child keeps
    // its parent out.
    if (covered && hits.size() < limit) hits.emplace_back(&object);
  }

  Vec2 point;
  size_t limit;
  std::vector<Ref<Object>> hits;
};

std::vector<Ref<Object>> FindHits(Vec2 point, size_t limit) {
  HitSearch search{point, limit};
  auto canvases = Canvas::All();
  std::ranges::reverse(canvases);
  for (Canvas* canvas : canvases) search.Visit(canvas->Owner(), canvas->Owner().ToWorld());
  return std::move(search.hits);
}

}  // namespace

Ref<Object> Ui::HitTest(Vec2 screenPoint) {
  const auto hits = FindHits(screenPoint, 1);
  return hits.empty() ? nullptr : hits.front();
}

std::vector<Ref<Object>> Ui::HitTestAll(Vec2 screenPoint) { return FindHits(screenPoint, SIZE_MAX); }

bool PointerShield::Covers(Vec2 localPoint) const { return Rect::BoxOf(Owner()).Contains(localPoint); }
void PointerShield::OnEnable() { Input::SetSwallowed(*this, true); }
void PointerShield::OnDisable() { Input::SetSwallowed(*this, false); }
