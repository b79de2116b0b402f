/*
 * Keeps the tree of objects below the per-run stage: who owns whom, where each object is and
 * whether it is active. A parent owns its children, so moving one means detaching it and handing
 * its pointer on. Changes of activity go through SpreadActive, which sets the flags, and then
 * Refresh on the components it collected. A tree that does not hang from the stage, such as a
 * template or a scene being built, cannot become active and so runs no hooks.
 */
#include "engine/core/object.h"

#include <deque>
#include <stdexcept>

#include "engine/core/lifecycle.h"
#include "engine/core/per_run.h"

namespace {

// Searches level by level, so a match close by wins over a deeper one. The starting object itself
// is not tested.
Object* NearestDescendant(const Object& from, std::string_view name) {
  for (std::deque<const Object*> open{&from}; !open.empty(); open.pop_front()) {
    for (const auto& child : open.front()->Children()) {
      if (child->name == name) return child.get();
      open.push_back(child.get());
    }
  }
  return nullptr;
}

Object& ParentOrStage(Object* parent) { return parent ? *parent : Object::Stage(); }

}  // namespace

Object& Object::Create(std::string name, Object* parent) {
  return ParentOrStage(parent).Adopt(std::make_unique<Object>(std::move(name)));
}

Object& Object::Stage() {
  struct Holder {
    // With no parent to take its state from, the stage could not become active through
    // SpreadActive, so its flags are set by hand.
    Holder() { stage.isStage_ = stage.active_ = true; }
    Object stage;
  };
  return PerRun<Holder>().stage;
}

Vec3 Object::NestedPosition() const {
  Vec3 position = localPosition + Vec3(anchorPoint, 0);
  for (const Object* above = Parent(); above; above = above->Parent()) {
    // Turning and scaling affect x and y only, while z adds up: 1 under a parent at 2 gives 3.
    position = Vec3(above->ToParent()(position), position.z + above->localPosition.z);
  }
  return position;
}

void Object::SetPosition(Vec3 position) {
  if (const Object* parent = Parent()) {
    // Undoes the parent's transform, so world z 5 under a parent at 2 is stored as 3. If the
    // parent is scaled to nothing, Inverse yields zero and the x and y asked for are lost.
    position = Vec3(parent->ToWorld().Inverse()(position), position.z - parent->Position().z);
  }
  localPosition = position - Vec3(anchorPoint, 0);
}

float Object::Angle() const { return localAngles.z + (Parent() ? Parent()->Angle() : 0); }

// Stores the difference to the parent, 60 for a world angle of 90 under a parent at 30, and clears
// the x and y angles.
void Object::SetAngle(float degrees) { localAngles = {0, 0, degrees - (Parent() ? Parent()->Angle() : 0)}; }

Affine Object::ToWorld() const { return Parent() ? Parent()->ToWorld() * ToParent() : ToParent(); }

void Object::SetParent(Object* parent) {
  // Checked before anything moves: an object placed below itself would own itself and drop out of
  // the tree.
  for (const Object* above = parent; above; above = above->Parent()) {
    if (above == this) throw std::logic_error(Label() + " cannot be put under itself");
  }
  // Read before Detach cuts the link it is computed from. Only the position is kept in the world;
  // local angles and scale stay as they are, so the object can look different under its new
  // parent.
  const Vec3 position = Position();
  Object& holder = ParentOrStage(parent);
  holder.children_.push_back(Detach());
  parent_ = &holder;
  SetPosition(position);
  // Being moved out from under a doomed parent is no reprieve.
  if (doomed_) Lifecycle::RemoveLater(*this);
  RefreshActive();
}

void Object::SetFirstSibling() {
  // Held here because Detach sets parent_ to null. The parent stays the same, so the active state
  // needs no refresh.
  Object& holder = *parent_;
  auto self = Detach();
  holder.children_.insert(holder.children_.begin(), std::move(self));
  parent_ = &holder;
}

void Object::SetLastSibling() {
  Object& holder = *parent_;
  holder.children_.push_back(Detach());
  parent_ = &holder;
}

Ref<Object> Object::Find(std::string_view path) {
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  // "../Panel/Icon" goes to the parent, then to its nearest Panel at any depth, then to the
  // nearest Icon below that. Only the first match of each name is followed: if that Panel has no
  // Icon, the result is null even when another Panel has one.
  Object* found = first == "." ? this : first == ".." ? Parent() : NearestDescendant(*this, first);
  return found && slash != std::string_view::npos ? found->Find(path.substr(slash + 1)) : found;
}

void Object::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActive();
}

void Object::RefreshActive() {
  // All flags change before any hook runs, so each hook sees the whole tree in its new state.
  std::vector<Component*> affected;
  SpreadActive(affected);
  for (Component* component : affected) component->Refresh();
}

void Object::SpreadActive(std::vector<Component*>& affected) {
  const bool active = activeSelf_ && parent_ && parent_->active_;
  // A child's state depends on its own switch and on this flag, so when the flag stays the same
  // nothing below can change.
  if (active == active_) return;
  active_ = active;
  for (const auto& component : components_) {
    // Routines end along with the flags, before the first OnDisable is called.
    if (!active) component->StopRoutines();
    affected.push_back(component.get());
  }
  for (const auto& child : children_) child->SpreadActive(affected);
}

void Object::Destroy() {
  if (doomed_) return;
  if (!parent_) throw std::logic_error(Label() + " is a template and cannot be destroyed");
  // The whole subtree is marked at once, so its components get no more updates this frame, but
  // only this object is queued, as the rest goes with it.
  MarkDoomed();
  Lifecycle::RemoveLater(*this);
}

void Object::MarkDoomed() {
  doomed_ = true;
  for (const auto& component : components_) component->doomed_ = true;
  for (const auto& child : children_) child->MarkDoomed();
}

void Object::KeepAcrossScenes() {
  // ClearScene looks only at top objects, so a nested one has to move up to the stage for the flag
  // to count.
  if (Parent()) SetParent(nullptr);
  persistent_ = true;
}

std::vector<Component*> Object::Search(ComponentTest test, Inactive inactive, size_t limit) const {
  std::vector<Component*> found;
  // Only a search from the stage passes over doomed components. From other objects they are still
  // found, and RemoveDoomed needs that to reach those it must retire.
  SearchInto(found, test, inactive, limit, isStage_);
  return found;
}

void Object::SearchInto(std::vector<Component*>& found, ComponentTest test, Inactive inactive, size_t limit,
                        bool skipDoomed) const {
  for (const auto& component : components_) {
    if (found.size() < limit && !(skipDoomed && component->doomed_) && test(*component))
      found.push_back(component.get());
  }
  for (const auto& child : children_) {
    if (found.size() == limit) return;
    // Tests the child's own switch and not active_, so that a search also works in a template,
    // where nothing is active. The object the search starts from is not tested.
    if (child->activeSelf_ || inactive == Inactive::Include)
      child->SearchInto(found, test, inactive, limit, skipDoomed);
  }
}

std::string Object::Label() const { return Parent() ? Parent()->Label() + "/" + name : name; }

Component& Object::Attach(Component::Factory factory, const Place& place) {
  Component& component = *components_.emplace_back(factory());
  component.owner_ = this;
  // Kept so that CloneShape can make a component of the same class.
  component.factory_ = factory;
  component.place_ = place;
  // A component added to a doomed object is doomed too, which keeps Refresh from creating it.
  component.doomed_ = doomed_;
  return component;
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
  Object& adopted = *children_.emplace_back(std::move(child));
  adopted.parent_ = this;
  adopted.RefreshActive();
  return adopted;
}

// Collects the components of all the children before refreshing any, so the first hook already
// finds the complete scene in place and active. Adopting them one at a time would run the early
// hooks with later siblings still absent.
void Object::AdoptChildrenOf(Object& other) {
  std::vector<Component*> affected;
  for (auto& child : std::exchange(other.children_, {})) {
    child->parent_ = this;
    children_.emplace_back(std::move(child))->SpreadActive(affected);
  }
  for (Component* component : affected) component->Refresh();
}

std::unique_ptr<Object> Object::Detach() {
  // The object must have a parent. Afterwards parent_ is null, and whoever stores the returned
  // pointer in another list has to set it again.
  auto& siblings = std::exchange(parent_, nullptr)->children_;
  const auto held = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  auto self = std::move(*held);
  siblings.erase(held);
  return self;
}

std::unique_ptr<Object> Object::Clone() const {
  // Copies in two passes: the shape first, then the fields. The field copy thus gets the full list
  // of pairs, including objects that come later in the tree than the component being filled.
  Counterparts counterparts;
  auto copy = CloneShape(counterparts);
  for (const auto& [source, counterpart] : counterparts) {
    if (auto* component = dynamic_cast<Component*>(counterpart)) {
      // Describing only takes addresses; the source is not written to.
      auto& original = static_cast<Component&>(const_cast<Entity&>(*source));
      FieldList::Of(*component).CopyFrom(FieldList::Of(original), counterparts);
    }
  }
  return copy;
}

std::unique_ptr<Object> Object::CloneShape(Counterparts& counterparts) const {
  auto copy = std::make_unique<Object>(name);
  counterparts.emplace_back(this, copy.get());
  copy->tag = tag;
  copy->localPosition = localPosition;
  copy->localAngles = localAngles;
  copy->localScale = localScale;
  copy->anchorPoint = anchorPoint;
  copy->activeSelf_ = activeSelf_;
  for (const auto& component : components_) {
    counterparts.emplace_back(component.get(), &copy->Attach(component->factory_, component->place_));
  }
  // The copy is not under the stage, so Adopt wakes nothing here and no hook sees a component
  // without its fields.
  for (const auto& child : children_) copy->Adopt(child->CloneShape(counterparts));
  return copy;
}

Object& Instantiate(const Object& source, Object* parent) { return ParentOrStage(parent).Adopt(source.Clone()); }

Object& Instantiate(const Object& source, Vec3 position, Object* parent) {
  auto copy = source.Clone();
  // Switched off while it is placed, since SetPosition needs the parent but the hooks should find
  // the object where it belongs.
  copy->SetActive(false);
  Object& placed = ParentOrStage(parent).Adopt(std::move(copy));
  placed.SetPosition(position);
  placed.SetAngle(0);
  // Takes the source's own switch, so a copy of an object that is switched off stays off.
  placed.SetActive(source.IsActiveSelf());
  return placed;
}
