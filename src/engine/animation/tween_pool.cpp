/*
 * Plays tweens as records in reusable slots and applies the calls made on their handles. A handle
 * pairs a slot with a serial, and Find yields the record only while the serial matches, the tween
 * has not ended and its target exists. Step advances the unpaused records first and only then
 * sweeps the ended ones, because erasing from playing_ during ForEach would shift its indexes.
 */
#include "engine/animation/tween_pool.h"

#include "engine/core/per_run.h"

namespace {

// Frame times that should add up to a duration fall short of it by rounding.
constexpr double kEndSlack = 1e-6;

void Advance(TweenPool::Record& tween, float seconds) {
  tween.elapsed += seconds;
  const double time = tween.elapsed - tween.delay;
  if (time < 0) return;
  // The start value is read once, on the first step past the delay. Restart leaves begun set, so a
  // replay uses the same value.
  if (!std::exchange(tween.begun, true) && tween.read) tween.from = tween.read();

  // Testing for a zero duration first also keeps the divisions below from dividing by zero.
  const bool isOver =
      tween.seconds <= 0 || (tween.loops != Tween::kForever && time + kEndSlack >= double{tween.seconds} * tween.loops);
  // With 0.5 seconds a play and time at 0.8, loop is 1 and t is 0.6, which a yoyo turns into 0.4.
  // At the end loop is held at the last play, so a yoyo of two loops finishes on 0, its start.
  const int loop = isOver ? tween.loops - 1 : TruncateToInt(time / tween.seconds);
  const float t = isOver ? 1 : static_cast<float>(time / tween.seconds - loop);
  const bool isReturning = tween.mode == LoopMode::Yoyo && loop % 2 == 1;
  // A setter that throws would do so every frame.
  try {
    tween.apply(tween, Eased(tween.ease, isReturning ? 1 - t : t));
  } catch (...) {
    tween.ended = true;
    throw;
  }

  // The setter may have killed this very tween, in which case ended is already set and onComplete
  // must not run.
  if (!isOver || std::exchange(tween.ended, true)) return;
  if (tween.owner && tween.onComplete) Guarded(tween.owner.Get(), tween.onComplete);
}

template <class Change>
Tween Changed(Tween tween, Change change) {
  if (TweenPool::Record* record = TweenPool::Get().Find(tween)) change(*record);
  return tween;
}

}  // namespace

void TweenPool::Record::Kill() {
  ended = true;
  if (finishesWhenKilled) apply(*this, 1);
}

TweenPool& TweenPool::Get() { return PerRun<TweenPool>(); }

Tween TweenPool::Start(Record record) {
  if (freeSlots_.empty()) {
    freeSlots_.push_back(static_cast<uint32_t>(records_.size()));
    records_.emplace_back();
  }
  // Serials count from 1, so a default handle, whose serial is 0, never matches a started record.
  const Tween tween(freeSlots_.back(), ++lastSerial_);
  freeSlots_.pop_back();
  record.serial = tween.serial_;
  records_[tween.slot_] = std::move(record);
  playing_.push_back(tween);
  return tween;
}

TweenPool::Record* TweenPool::Find(Tween tween) {
  if (tween.slot_ >= records_.size()) return nullptr;
  Record& record = records_[tween.slot_];
  return record.serial == tween.serial_ && !record.ended && record.target ? &record : nullptr;
}

void TweenPool::Step(float seconds) {
  ForEach([&](Tween, Record& record) {
    if (!record.paused) Guarded(record.target.Get(), [&] { Advance(record, seconds); });
  });
  std::erase_if(playing_, [&](Tween tween) {
    if (Find(tween)) return false;
    // Clearing the record drops its callbacks and what they captured before the slot is offered
    // again.
    records_[tween.slot_] = {};
    freeSlots_.push_back(tween.slot_);
    return true;
  });
}

Tween Tween::Ease(::Ease ease) const {
  return Changed(*this, [&](auto& record) { record.ease = ease; });
}

Tween Tween::Delay(float seconds) const {
  return Changed(*this, [&](auto& record) { record.delay = seconds; });
}

Tween Tween::Loops(int count, LoopMode mode) const {
  return Changed(*this, [&](auto& record) {
    record.loops = count;
    record.mode = mode;
  });
}

Tween Tween::Id(int id) const {
  return Changed(*this, [&](auto& record) { record.id = id; });
}

Tween Tween::OnComplete(const Entity* owner, Action action) const {
  return Changed(*this, [&](auto& record) {
    record.owner = owner;
    record.onComplete = std::move(action);
  });
}

void Tween::Kill() const {
  Changed(*this, [](auto& record) { record.Kill(); });
}

void Tween::Pause() const {
  Changed(*this, [](auto& record) { record.paused = true; });
}

void Tween::Restart() const {
  Changed(*this, [](auto& record) {
    record.elapsed = 0;
    record.paused = false;
    // Before it has begun there is no start value to put back.
    if (record.begun) record.apply(record, 0);
  });
}

bool Tween::IsRunning() const {
  const TweenPool::Record* record = TweenPool::Get().Find(*this);
  return record && !record->paused;
}
