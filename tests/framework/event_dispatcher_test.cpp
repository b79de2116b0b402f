/*
 * Tests the event bus: registering, removing, posting, and what happens when a listener throws or
 * changes the list during a post. Each Ear writes its name and the posted count into the fixture's
 * heard string, so "a1c1" tells who was called and in what order. Post returns that string and
 * empties it, so one post does not show up in the next.
 */
#include "framework/events/event_dispatcher.h"

#include "engine/content/scenes.h"
#include "support/framework_test.h"

using EventDispatcherExtension::PostEvent;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr EventID kEvent = EventID::OPEN_CHEST;

struct Ear : Component {
  void Hear(int count) {
    *heard += Owner().name + std::to_string(count);
    if (then) then();
  }
  // Made anew on each call, so removal has to match a listener by its object and method, not by
  // identity.
  Listener AsListener() { return {this, &Ear::Hear}; }

  std::string* heard = nullptr;
  Action then;
};

class BusTest : public FrameworkTest {
 protected:
  Ear& Listening(const char* name) {
    Ear& ear = Object::Create(name).Add<Ear>();
    ear.heard = &heard;
    Bus().RegisterListener(kEvent, ear.AsListener());
    return ear;
  }
  std::string Post(int count) {
    PostEvent(kEvent, count);
    return std::exchange(heard, {});
  }
  static EventDispatcher& Bus() { return EventDispatcher::Instance(); }

  std::string heard;
};

TEST_F(BusTest, EachRegistrationIsCalledAndNeedsItsOwnRemoval) {
  Ear& a = Listening("a");
  Bus().RegisterListener(kEvent, a.AsListener());
  EXPECT_EQ(Post(1), "a1a1");
  Bus().RemoveListener(kEvent, a.AsListener());
  EXPECT_EQ(Post(2), "a2");
  Bus().RemoveListener(kEvent, a.AsListener());
  EXPECT_EQ(Bus().ListenerCount(), 0);
}

TEST_F(BusTest, AListenerThatThrowsIsRemovedAndTheRestAreStillCalled) {
  Listening("a");
  // Hear writes before it runs this, so b still shows in the first post and is missing from the
  // second.
  Listening("b").then = [] { throw std::runtime_error("boom"); };
  Listening("c");
  EXPECT_EQ(Post(1), "a1b1c1");
  EXPECT_EQ(Post(2), "a2c2");
  EXPECT_THAT(Errors::Take(), ElementsAre(HasSubstr("OPEN_CHEST that cause the exception, message: boom")));
}

TEST_F(BusTest, ChangesDuringAPostSkipNobodyElse) {
  Ear &a = Listening("a"), &b = Listening("b");
  Listening("c");
  // b is removed before its turn and must not be called any more, while d, added during the post,
  // has to wait for the next one.
  a.then = [&] {
    Bus().RemoveListener(kEvent, a.AsListener());
    Bus().RemoveListener(kEvent, b.AsListener());
    Listening("d");
  };
  EXPECT_EQ(Post(1), "a1c1");
  EXPECT_EQ(Post(2), "c2d2");
}

TEST_F(BusTest, TheBusOutlivesAScenesListeners) {
  Documents::Provide("Scenes/Empty.yaml", "children: []");
  Listening("gone");
  Listening("kept").Owner().KeepAcrossScenes();
  engine->LoadScene("Empty");
  EXPECT_EQ(Post(1), "kept1");
}

TEST_F(BusTest, MisuseThrowsAndCallsNobody) {
  Listening("a");
  const auto throws = [](const char* message) { return testing::ThrowsMessage<std::runtime_error>(message); };
  EXPECT_THAT([] { PostEvent(EventID::NONE); }, throws("PostEvent, event = None !!"));
  EXPECT_THAT([] { PostEvent(nullptr, kEvent, 1); }, throws("PostEvent, event OPEN_CHEST, sender = null !!"));
  EXPECT_THAT([] { Bus().RegisterListener(kEvent, {}); }, throws("AddListener, event OPEN_CHEST, callback = null !!"));
  EXPECT_EQ(heard, "");
}

}  // namespace
