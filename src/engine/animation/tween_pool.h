#pragma once

#include <deque>
#include <glm/ext/vector_float4.hpp>
#include <optional>
#include <vector>

#include "engine/animation/tween.h"

// What stands behind Tween handles. Slots are used again, and the callbacks of the common tweens are
// small enough to live inside their std::function, so starting one allocates nothing.
class TweenPool {
 public:
  // Wide enough for a colour.
  using Value = glm::vec4;

  struct Record {
    void Kill();

    Ref<const Entity> target;
    // Reads the start value, for a tween that needs one.
    std::function<Value()> read;
    std::function<void(const Record&, float amount)> apply;
    Value from{}, to{};
    float seconds = 0;
    bool finishesWhenKilled = false;

    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    LoopMode mode = LoopMode::Restart;
    std::optional<int> id;
    Ref<const Entity> owner;
    Action onComplete;

    uint32_t serial = 0;
    double elapsed = 0;
    bool begun = false, paused = false, ended = false;
  };

  static TweenPool& Get();

  Tween Start(Record record);
  // Null once the tween has ended.
  Record* Find(Tween tween);
  // Those that have not ended, oldest first.
  template <class Visitor>
  void ForEach(Visitor&& visit) {
    for (size_t i = 0, count = playing_.size(); i < count; ++i) {
      const Tween tween = playing_[i];
      if (Record* record = Find(tween)) visit(tween, *record);
    }
  }
  void Step(float seconds);

 private:
  // A deque, because a callback may start tweens while its own record is in use.
  std::deque<Record> records_;
  std::vector<uint32_t> freeSlots_;
  std::vector<Tween> playing_;
  uint32_t lastSerial_ = 0;
};
