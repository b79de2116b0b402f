#include "engine/physics/trigger.h"

#include "engine/core/object.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"

namespace {

constexpr float kFastestTravel = 15;
// A trigger's way is tested at points this far apart, which is less than any trigger is wide.
constexpr float kSweepStride = 0.1f;

struct Body {
  Trigger* trigger;
  Shape shape;
  // Since the last step; zero after a teleport.
  Vec2 travel;
};

// The fraction of their travel at which two bodies first touch.
std::optional<float> FirstTouch(const Body& a, const Body& b) {
  const Vec2 travel = a.travel - b.travel;
  const int strides = std::max(1, CeilToInt(glm::length(travel) / kSweepStride));
  Shape swept = a.shape;
  for (int i = 1; i <= strides; ++i) {
    const float fraction = static_cast<float>(i) / static_cast<float>(strides);
    swept.center = a.shape.center - travel * (1 - fraction);
    if (swept.Overlaps(b.shape)) return fraction;
  }
  return std::nullopt;
}

bool TakesPart(const Component& component) { return component.IsLive() && !component.IsDoomed(); }

void Tell(Trigger& trigger, Trigger& other, void (TriggerListener::*hook)(Trigger&)) {
  // By index, since a listener may add components.
  const auto& components = trigger.Owner().Components();
  for (size_t i = 0; i < components.size(); ++i) {
    Component& component = *components[i];
    auto* listener = dynamic_cast<TriggerListener*>(&component);
    if (listener && component.IsLive()) Guarded(&component, [&] { (listener->*hook)(other); });
  }
}

}  // namespace

// The live triggers, and which of them touch.
class Contacts {
 public:
  void Step() {
    Gather();
    std::vector<Contact> held, begun;
    for (size_t i = 0; i < bodies_.size(); ++i) {
      if (!bodies_[i].trigger->moving) continue;
      for (size_t j = 0; j < bodies_.size(); ++j) {
        // Two that move are one pair.
        if (j > i || !bodies_[j].trigger->moving) Test(bodies_[i], bodies_[j], held, begun);
      }
    }

    for (const Contact& contact : std::exchange(touching_, held)) {
      if (contact.a && contact.b && !IsTouching(*contact.a, *contact.b))
        contact.Report(&TriggerListener::OnTriggerExit);
    }
    // A bullet that the first thing on its way has stopped never reaches the second.
    std::ranges::stable_sort(begun, {}, &Contact::when);
    for (const Contact& contact : begun) {
      if (!TakesPart(*contact.a) || !TakesPart(*contact.b)) continue;
      touching_.push_back(contact);
      contact.Report(&TriggerListener::OnTriggerEnter);
    }
  }

  Roster<Trigger> live;

 private:
  struct Contact {
    void Report(void (TriggerListener::*hook)(Trigger&)) const {
      Tell(*b, *a, hook);
      Tell(*a, *b, hook);
    }

    Ref<Trigger> a, b;
    float when = 0;
  };

  void Gather() {
    // Fixed steps come first in a frame, so what they see is where the frame before left things.
    const double seenAt = Time::ExactNow() - Time::Delta();
    const float span = std::max(Time::kFixedStep, static_cast<float>(seenAt - std::exchange(lastSeenAt_, seenAt)));
    bodies_.clear();
    live.ForEach([&](Trigger& trigger) {
      const Shape shape = trigger.WorldShape();
      const Vec2 travel = shape.center - trigger.lastCenter_.value_or(shape.center);
      trigger.lastCenter_ = shape.center;
      bodies_.push_back({&trigger, shape, glm::length(travel) <= kFastestTravel * span ? travel : Vec2{}});
    });
  }

  void Test(const Body& a, const Body& b, std::vector<Contact>& held, std::vector<Contact>& begun) const {
    if (&a.trigger->Owner() == &b.trigger->Owner()) return;
    if (IsTouching(*a.trigger, *b.trigger)) {
      if (a.shape.Overlaps(b.shape)) held.push_back({a.trigger, b.trigger});
    } else if (const auto when = FirstTouch(a, b)) {
      begun.push_back({a.trigger, b.trigger, *when});
    }
  }

  bool IsTouching(const Trigger& a, const Trigger& b) const {
    return std::ranges::any_of(touching_, [&](const Contact& contact) {
      return (contact.a == &a && contact.b == &b) || (contact.a == &b && contact.b == &a);
    });
  }

  std::vector<Body> bodies_;
  std::vector<Contact> touching_;
  double lastSeenAt_ = 0;
};

std::vector<Ref<Trigger>> Trigger::AllAt(Vec2 point) {
  std::vector<Ref<Trigger>> found;
  PerRun<Contacts>().live.ForEach([&](Trigger& trigger) {
    if (TakesPart(trigger) && trigger.Contains(point)) found.emplace_back(&trigger);
  });
  return found;
}

void Trigger::StepAll() { PerRun<Contacts>().Step(); }

void Trigger::OnEnable() { PerRun<Contacts>().live.Join(*this, seat_); }

void Trigger::OnDisable() {
  seat_.Leave();
  lastCenter_.reset();
}
