#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

enum class Inactive { Skip, Include };

// A named place in the scene's tree that carries components. A template is the same kind of tree,
// kept off the stage so that it never comes alive.
class Object final : public Entity {
 public:
  explicit Object(std::string objectName = {}) : name(std::move(objectName)) {}

  // A new, empty, active object in the active scene.
  static Object& Create(std::string name, Object* parent = nullptr);
  // The parent of every scene's top objects: the persistent ones first, then the active scene's.
  static Object& Stage();

  std::string name;
  std::string tag;

  // Relative to the parent; y points up. Angles are in degrees, and only z, counter-clockwise, shows.
  Vec3 localPosition{};
  Vec3 localAngles{};
  Vec3 localScale{1, 1, 1};
  // The point in the parent that localPosition counts from. UI layout owns it, which leaves
  // localPosition free for the game to move and tween.
  Vec2 anchorPoint{};

  // In the world; under a canvas, in pixels from the bottom left of the screen.
  Vec3 Position() const { return Parent() ? NestedPosition() : localPosition + Vec3(anchorPoint, 0); }
  void SetPosition(Vec3 position);
  float Angle() const;
  void SetAngle(float degrees);
  Affine ToParent() const { return Affine::From(Vec2(localPosition) + anchorPoint, localAngles.z, localScale); }
  Affine ToWorld() const;

  // Null for a top object.
  Object* Parent() const { return parent_ && !parent_->isStage_ ? parent_ : nullptr; }
  // Keeps the position in the world. Null makes it a top object.
  void SetParent(Object* parent);
  const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
  Object& Child(size_t index) const { return *children_.at(index); }
  // Later siblings are drawn over earlier ones, and laid out after them.
  void SetFirstSibling();
  void SetLastSibling();
  // Follows "Panel/Title": each name is the nearest descendant of that name, inactive ones included.
  Ref<Object> Find(std::string_view path);

  // Active itself, under active parents, in a scene.
  bool IsActive() const { return active_; }
  bool IsActiveSelf() const { return activeSelf_; }
  // The hooks of the components that this wakes or puts to sleep run inside the call.
  void SetActive(bool active);

  // Removes the object and all below it at the end of the frame. Until then Refs to it hold, but it
  // gets no more updates and FindFirst no longer sees it.
  void Destroy();
  bool IsDoomed() const { return doomed_; }
  // Makes it a top object that outlives its scene.
  void KeepAcrossScenes();
  bool IsPersistent() const { return persistent_; }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // On an active object the new component's OnCreate and OnEnable run inside the call.
  template <class T>
  T& Add() {
    Component& component = Attach(&MakeComponent<T>, {});
    component.Refresh();
    return static_cast<T&>(component);
  }

  // The first component that is a T, which may be an interface.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  // These three look at this object first.
  template <class T>
  Ref<T> GetInParents() const {
    const Ref<T> found = Get<T>();
    return found || !Parent() ? found : Parent()->GetInParents<T>();
  }

  template <class T>
  Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
    const auto found = Search(&IsA<T>, inactive, 1);
    return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
  }

  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<Ref<T>> all;
    for (Component* component : Search(&IsA<T>, inactive)) all.emplace_back(dynamic_cast<T*>(component));
    return all;
  }

  using ComponentTest = bool (*)(const Component&);
  template <class T>
  static bool IsA(const Component& component) {
    if constexpr (std::is_base_of_v<T, Component>) {
      return true;
    } else {
      return dynamic_cast<const T*>(&component) != nullptr;
    }
  }
  // The components here and below that pass the test, in scene order. From the stage, not the doomed.
  std::vector<Component*> Search(ComponentTest test, Inactive inactive, size_t limit = SIZE_MAX) const;

  // The path from the top object down.
  std::string Label() const override;

  // For building trees. Attach runs no hook; Adopt wakes the child if this object is active.
  Component& Attach(Component::Factory factory, const Place& place);
  Object& Adopt(std::unique_ptr<Object> child);
  // Takes them all before waking any, so that a scene's first hook can find its last object.
  void AdoptChildrenOf(Object& other);
  // A copy off the stage. Described fields are copied; those that pointed into this tree point into the copy.
  std::unique_ptr<Object> Clone() const;

 private:
  friend class Lifecycle;

  Vec3 NestedPosition() const;
  std::unique_ptr<Object> Detach();
  std::unique_ptr<Object> CloneShape(Counterparts& counterparts) const;
  void SearchInto(std::vector<Component*>& found, ComponentTest test, Inactive inactive, size_t limit,
                  bool skipDoomed) const;
  void RefreshActive();
  void SpreadActive(std::vector<Component*>& affected);
  void MarkDoomed();

  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool active_ = false;
  bool doomed_ = false;
  bool persistent_ = false;
  bool isStage_ = false;
};

// Puts a copy of a template or scene object into the active scene. If the source is active itself, the
// copy's OnCreate and OnEnable run inside the call. It keeps the source's local transform.
Object& Instantiate(const Object& source, Object* parent = nullptr);
// The same, at a position in the world and unrotated.
Object& Instantiate(const Object& source, Vec3 position, Object* parent = nullptr);

// Copies the component's object, and returns the copy's component.
template <std::derived_from<Component> T, class... Placement>
T& Instantiate(const T& source, Placement... placement) {
  return *Instantiate(source.Owner(), placement...).template Get<T>();
}

// Searches the scene and the persistent objects for a component type or interface.
template <class T>
Ref<T> FindFirst(Inactive inactive = Inactive::Skip) {
  return Object::Stage().GetInChildren<T>(inactive);
}

template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
  return Object::Stage().GetAllInChildren<T>(inactive);
}
