/*
 * Draws one frame: the background, then the world if there is a main camera, then the canvases on
 * top. WorldWalk first goes through the object tree and gathers what the painter can see, with its
 * transform to the screen, and only then sorts and draws. A sorting group becomes a single item,
 * so nothing from outside comes between its members.
 */
#include "engine/draw/scene_drawing.h"

#include "engine/core/app.h"
#include "engine/draw/camera.h"
#include "engine/draw/drawable.h"
#include "engine/draw/painter.h"
#include "engine/draw/sprite.h"
#include "engine/ui/canvas.h"

namespace {

constexpr Affine kArtToWorld{{1 / kArtUnitsPerWorldUnit, 0}, {0, 1 / kArtUnitsPerWorldUnit}, {}};
// What stands higher is drawn earlier, and so behind: order 3 at a height of 1.5 gives 3 - 150 =
// -147.
constexpr float kOrdersPerHeight = -100;

// Finds what is in sight, and draws it in order.
class WorldWalk {
 public:
  WorldWalk(Painter& painter, const Affine& worldToScreen) : painter_(painter), worldToScreen_(worldToScreen) {}

  void Draw() {
    std::vector<Item> items;
    for (const auto& top : Object::Stage().Children()) Gather(*top, {}, items);
    DrawSorted(items);
  }

 private:
  // A drawable, or a group with its members.
  struct Item {
    float order = 0;
    Drawable* drawable = nullptr;
    Affine toScreen;
    std::vector<Item> members;
  };

  // An inactive object or a canvas ends the walk here, for all its children too.
  void Gather(const Object& object, const Affine& parentToWorld, std::vector<Item>& items) {
    if (!object.IsActiveSelf() || Canvas::Of(object)) return;
    const Affine toWorld = parentToWorld * object.ToParent();
    const auto orderOf = [&](const Sorted& sorted) {
      return static_cast<float>(sorted.order) + (sorted.sortByHeight ? kOrdersPerHeight * toWorld.origin.y : 0);
    };

    // From this index on, the items belong to this object and those below it.
    const size_t first = items.size();
    // Only the exact class SortingGroup counts, and the last live one wins.
    const Sorted* group = nullptr;
    for (const auto& component : object.Components()) {
      if (!component->IsLive()) continue;
      if (Drawable* drawable = dynamic_cast<Drawable*>(component.get())) {
        const Affine toScreen = worldToScreen_ * toWorld * kArtToWorld;
        const std::optional<Bounds> extent = drawable->Extent();
        // A drawable without an extent cannot be tested, so it is kept.
        if (!extent || painter_.Sees(toScreen, *extent)) items.push_back({orderOf(*drawable), drawable, toScreen, {}});
      } else if (const Component& other = *component; typeid(other) == typeid(SortingGroup)) {
        group = static_cast<const Sorted*>(&other);
      }
    }
    for (const auto& child : object.Children()) Gather(*child, toWorld, items);

    if (!group || items.size() == first) return;
    const auto members = std::make_move_iterator(items.begin() + static_cast<ptrdiff_t>(first));
    Item whole{.order = orderOf(*group), .members = {members, std::make_move_iterator(items.end())}};
    // Cuts off the emptied items once their contents are in the group: with first at 5 and 8
    // items, three become members and 6 items remain.
    items.resize(first);
    items.push_back(std::move(whole));
  }

  void DrawSorted(std::vector<Item>& items) {
    // Stable, so that equal orders keep the tree's order, in which a parent comes before its
    // children.
    std::ranges::stable_sort(items, {}, &Item::order);
    for (Item& item : items) {
      if (item.drawable) {
        Guarded(item.drawable, [&] { item.drawable->Draw(painter_, item.toScreen); });
      } else {
        DrawSorted(item.members);
      }
    }
  }

  Painter& painter_;
  Affine worldToScreen_;
};

}  // namespace

void DrawScene(Painter& painter) {
  const Ref<Camera> camera = Camera::Main();
  painter.FillBox({}, painter.Clip(), camera ? camera->background.WithAlpha(1) : Camera::kNight);
  if (camera) {
    // The camera may zoom, so the scale that is kept sharp is that of its usual size.
    painter.SetNativeScale(Screen::Size().y / (2 * Camera::kUsualSize * kArtUnitsPerWorldUnit));
    WorldWalk(painter, camera->ToScreen()).Draw();
  }
  for (const Canvas* canvas : Canvas::All()) {
    // Replaces the world's scale, or that of the canvas before, so it must come before Draw.
    painter.SetNativeScale(canvas->PixelsPerUnit());
    canvas->Draw(painter);
  }
}

Affine ArtToWorld(const Object& object) {
  return object.GetInParents<Canvas>() ? object.ToWorld() : object.ToWorld() * kArtToWorld;
}
