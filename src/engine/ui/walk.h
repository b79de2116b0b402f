// What the walks over a canvas share. They run every frame, so they avoid Ref and, where they can, dynamic_cast.
#pragma once

#include <optional>

#include "engine/ui/canvas.h"

namespace UiWalk {

// The object's component of a class that nothing derives from. The game is one statically linked
// program, so a class has one type_info.
template <class T>
requires std::is_final_v<T> T* Exactly(const Object& object) {
  for (const auto& component : object.Components()) {
    const Component& candidate = *component;
    if (&typeid(candidate) == &typeid(T)) return static_cast<T*>(component.get());
  }
  return nullptr;
}

// Calls `visit` with each live component of the object that is a T.
template <class T, class Visitor>
void ForEachLive(const Object& object, Visitor&& visit) {
  for (const auto& component : object.Components()) {
    if (T* found = component->IsLive() ? dynamic_cast<T*>(component.get()) : nullptr) visit(*found);
  }
}

// Whether a canvas's walk goes on into this child.
inline bool Enters(const Object& child) { return child.IsActiveSelf() && !Canvas::Of(child); }

// A screen point in an object's own coordinates; none when the object is scaled to nothing.
inline std::optional<Vec2> ToLocal(const Affine& toScreen, Vec2 point) {
  if (toScreen.x.x * toScreen.y.y == toScreen.x.y * toScreen.y.x) return std::nullopt;
  return toScreen.Inverse()(point);
}

inline Bounds Centered(Vec2 size) { return {size * -0.5f, size * 0.5f}; }

}  // namespace UiWalk
