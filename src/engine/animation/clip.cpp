/*
 * Reads keyed animation from content nodes and samples it at a time. A clip hands its `keys` map
 * to ReadKeys, which makes a Channels for each target, and that in turn a Track for each channel.
 * Keys and events are sorted as they are read, and sampling relies on that order.
 */
#include "engine/animation/clip.h"

#include <array>

namespace {

// The time under which a key or an event is written.
float TimeOf(const Node& entry) {
  // The key's text is wrapped in a scalar node of its own, so that it is parsed like any other
  // number and errors still point at the entry.
  const float time = ReadValue<float>({Node::Kind::Scalar, {}, entry.key, {}, entry.place});
  if (time < 0) entry.Fail("a time cannot be negative");
  return time;
}

}  // namespace

Pose Mix(const Pose& from, const Pose& to, float amount) {
  // The short way round, or a limb that has swung a full circle would swing back.
  const float turn = std::remainder(to.angle - from.angle, 360.f);
  // From 350 to 10 the difference of -340 becomes a turn of 20, so half way is 360 and not 180.
  // The end is then 370, the same direction as 10.
  return {Mix(from.offset, to.offset, amount), from.angle + turn * amount, Mix(from.scale, to.scale, amount),
          Mix(from.alpha, to.alpha, amount)};
}

Track Track::Read(const Node& node) {
  Track track;
  for (const Node& entry : node.Map()) {
    if (entry.kind != Node::Kind::List) {
      track.keys_.push_back({TimeOf(entry), ReadValue<float>(entry), Ease::InOutSine});
    } else if (entry.items.size() == 2) {
      track.keys_.push_back({TimeOf(entry), ReadValue<float>(entry.items[0]), ReadValue<Ease>(entry.items[1])});
    } else {
      entry.Fail("a key is a value or [value, ease]");
    }
  }
  // Keys merged over a used asset's arrive out of order.
  std::ranges::stable_sort(track.keys_, {}, &Key::time);
  return track;
}

float Track::At(float time, float whenEmpty) const {
  if (IsEmpty()) return whenEmpty;
  // Finds the first key strictly later than `time`. So `next->time - last.time` below cannot be
  // zero, and where two keys share a time the later one takes over at once.
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (next == keys_.begin()) return next->value;
  const Key& last = next[-1];
  if (next == keys_.end()) return last.value;
  // The ease belongs to the key being approached. With {0: 0, 0.5: 12} at 0.25 the fraction is
  // 0.5, InOutSine leaves it at 0.5, and the value is 6.
  return Mix(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

Channels Channels::Read(const Node& node) {
  static const std::vector<std::string_view> kNames{"x", "y", "angle", "scale", "scaleX", "scaleY", "alpha"};
  Channels channels{.target = node.key, .place = node.place};
  // Must stay in the order of kNames, since a name's position there picks the track here.
  const std::array tracks{&channels.x,      &channels.y,      &channels.angle, &channels.scale,
                          &channels.scaleX, &channels.scaleY, &channels.alpha};
  for (const Node& entry : node.Map()) {
    const auto name = std::ranges::find(kNames, entry.key);
    if (name == kNames.end()) entry.FailUnknown("channel", entry.key, kNames);
    Track& track = *tracks[name - kNames.begin()];
    track = Track::Read(entry);
    channels.end = std::max(channels.end, track.End());
  }
  return channels;
}

Pose Channels::At(float time) const {
  // Empty tracks give 0 where the value is added and 1 where it multiplies. `scale` 2 with
  // `scaleX` 0.5 leaves x at 1. Alpha is clamped because a Back ease may overshoot.
  return {{x.At(time, 0), y.At(time, 0)},
          angle.At(time, 0),
          Vec2(scaleX.At(time, 1), scaleY.At(time, 1)) * scale.At(time, 1),
          Clamp01(alpha.At(time, 1))};
}

Clip Clip::ReadKeys(const Node& node) {
  Clip clip;
  for (const Node& entry : node.Map()) {
    clip.length = std::max(clip.length, clip.keys.emplace_back(Channels::Read(entry)).end);
  }
  return clip;
}

Clip Clip::Read(const Node& node) {
  Node keyNodes, eventNodes;
  std::optional<float> givenLength;
  FieldList fields;
  fields.Add("length, events, keys", givenLength, eventNodes, keyNodes);
  fields.Read(node, nullptr);

  Clip clip = ReadKeys(keyNodes);
  clip.name = node.key;
  for (const Node& entry : eventNodes.Map()) {
    const float time = TimeOf(entry);
    if (givenLength && time > *givenLength) entry.Fail("the event comes after the clip's end");
    clip.events.push_back({time, entry.Text()});
    clip.length = std::max(clip.length, time);
  }
  std::ranges::stable_sort(clip.events, {}, &Event::time);
  // A given length wins even over later keys: with keys up to 2 and a length of 1, the clip ends
  // at 1.
  clip.length = givenLength.value_or(clip.length);
  return clip;
}

int Clip::CountEvents(std::string_view eventName) const {
  return static_cast<int>(std::ranges::count(events, eventName, &Event::name));
}
