#include "engine/ui/pointer.h"

#include "engine/core/per_run.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/walk.h"

namespace {

// How far, in canvas units, a finger may wander on a scroll view and still be tapping.
constexpr float kDragThreshold = 14;

template <class T>
std::vector<Ref<T>> LiveOn(const Object& object) {
  std::vector<Ref<T>> found;
  UiWalk::ForEachLive<T>(object, [&](T& component) { found.emplace_back(&component); });
  return found;
}

// Nearest first, as far as the canvas.
template <class T>
std::vector<Ref<T>> LiveFromHereUp(const Object* object) {
  std::vector<Ref<T>> found;
  for (; object; object = Canvas::Of(*object) ? nullptr : object->Parent()) {
    std::ranges::copy(LiveOn<T>(*object), std::back_inserter(found));
  }
  return found;
}

bool IsWithin(const Object* object, const Object& ancestor) {
  while (object && object != &ancestor) object = object->Parent();
  return object != nullptr;
}

// One press of the pointer, from down to up.
class Press {
 public:
  Press(Object& hit, Vec2 position)
      : scrollViews_(LiveFromHereUp<ScrollView>(&hit)),
        start_(position),
        last_(position),
        threshold_(kDragThreshold * hit.GetInParents<Canvas>()->PixelsPerUnit()) {
    for (const auto& view : scrollViews_) {
      if (view->Catch()) dragged_ = view;
    }
    if (dragged_) return;

    if (const auto buttons = LiveFromHereUp<Button>(&hit); !buttons.empty()) button_ = buttons.front();
    for (Object* object = &hit; object && !listener_; object = object->Parent()) {
      if (!LiveOn<PointerHandler>(*object).empty()) listener_ = object;
      if (button_ && object == &button_->Owner()) break;
    }
    Tell(&PointerHandler::OnPointerDown);
  }

  // Every frame of the press, the first and the last included.
  void Follow(const Object* hit, Vec2 position) {
    // What was hidden in the middle of a press has no more part in it, even if it comes back.
    if (button_ && !button_->IsLive()) button_ = nullptr;
    if (listener_ && !listener_->IsActive()) listener_ = nullptr;

    if (!dragged_ && glm::distance(position, start_) > threshold_) BeginDrag(position - start_);
    if (dragged_) {
      const Vec2 moved = position - std::exchange(last_, position);
      if (dragged_->IsLive()) dragged_->Drag(moved);
      return;
    }

    onButton_ = button_ && button_->interactable && IsWithin(hit, button_->Owner());
    if (button_) button_->SetPressed(onButton_);
    const bool inside = listener_ && IsWithin(hit, *listener_);
    if (std::exchange(inside_, inside) && !inside) Tell(&PointerHandler::OnPointerExit);
  }

  void End() {
    for (const auto& view : scrollViews_) {
      if (view) view->Release();
    }
    const Ref<Button> clicked = onButton_ ? button_ : nullptr;
    LetGo();
    if (clicked && clicked->IsLive()) clicked->onClick();
  }

 private:
  // The nearest view that scrolls the way the finger went takes the press, or else the nearest.
  void BeginDrag(Vec2 moved) {
    std::erase(scrollViews_, nullptr);
    if (scrollViews_.empty()) return;
    const int axis = std::abs(moved.y) >= std::abs(moved.x) ? 1 : 0;
    const auto along = std::ranges::find_if(scrollViews_, [&](const auto& view) { return Includes(view->axes, axis); });
    dragged_ = along == scrollViews_.end() ? scrollViews_.front() : *along;
    LetGo();
  }

  void LetGo() {
    if (button_) button_->SetPressed(false);
    Tell(&PointerHandler::OnPointerUp);
    button_ = nullptr;
    listener_ = nullptr;
  }

  void Tell(void (PointerHandler::*event)()) {
    if (!listener_) return;
    for (const auto& handler : LiveOn<PointerHandler>(*listener_)) {
      Guarded(listener_.Get(), [&] { (*handler.*event)(); });
    }
  }

  std::vector<Ref<ScrollView>> scrollViews_;
  Ref<ScrollView> dragged_;
  Ref<Button> button_;
  Ref<Object> listener_;
  Vec2 start_, last_;
  float threshold_;
  bool onButton_ = false;
  bool inside_ = true;
};

struct Dispatcher {
  std::optional<Press> press;
  // Known only in a frame in which the pointer does something.
  std::optional<bool> overUi;
};

}  // namespace

bool Ui::IsOverUi(Vec2 screenPoint) {
  const std::optional<bool> known = PerRun<Dispatcher>().overUi;
  return known && screenPoint == Input::PointerPosition() ? *known : static_cast<bool>(HitTest(screenPoint));
}

bool Ui::IsPointerOverUi() { return IsOverUi(Input::PointerPosition()); }

void Ui::DispatchPointer() {
  auto& [press, overUi] = PerRun<Dispatcher>();
  const PointerState& pointer = Input::UiPointer();
  overUi.reset();
  if (!pointer.held && !pointer.released && pointer.wheel == 0) return;

  const Ref<Object> hit = HitTest(pointer.position);
  overUi = static_cast<bool>(hit);
  if (pointer.wheel != 0) {
    const auto views = LiveFromHereUp<ScrollView>(hit.Get());
    if (!views.empty()) views.front()->TurnWheel(pointer.wheel);
  }
  if (pointer.pressed && hit) {
    press.emplace(*hit, pointer.position);
    Input::SwallowPress();
  }
  if (!press) return;
  press->Follow(hit.Get(), pointer.position);
  if (pointer.released) std::exchange(press, std::nullopt)->End();
}
