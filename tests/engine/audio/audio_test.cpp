/*
 * Covers how long a source plays, which voices it holds on the speaker, and how the limiter treats
 * a sudden peak. The speaker test swaps in RecordingSpeaker, which writes into a map owned by the
 * fixture, so the test can read the voices after handing the speaker over.
 */
#include "engine/audio/audio_source.h"
#include "engine/audio/limiter.h"
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

// Keeps the volume of each voice that has not been stopped.
struct RecordingSpeaker : Speaker {
  explicit RecordingSpeaker(std::map<Voice, float>& record) : voices(record) {}

  Voice Play(const AudioClip&, float volume, bool) override {
    // Numbers start at 1 and are not used again after Stop, so a voice's number tells which call
    // to Play made it.
    return voices.emplace(Voice{++count}, volume).first->first;
  }
  void SetVolume(Voice voice, float volume) override {
    // Without this check the index operator would add a stopped voice back to the map.
    if (voices.contains(voice)) voices[voice] = volume;
  }
  void Stop(Voice voice) override { voices.erase(voice); }

  std::map<Voice, float>& voices;
  uint64_t count = 0;
};

class AudioTest : public EngineTest {
 protected:
  void Prepare() override { Documents::Provide("Audio/Sfx/Beep.sox", "# seconds: 0.5\nsynth 0.5 sine 440"); }

  std::map<Speaker::Voice, float> voices;
};

TEST_F(AudioTest, ASourcePlaysForTheClipsLengthInRealTime) {
  const auto source = Spawn<AudioSource>("AudioSource: {clip: Audio/Sfx/Beep}");
  // With game time at a standstill the half-second clip must still end: it plays at 0.4 seconds
  // and is over at 0.6.
  Time::SetScale(0);
  source->PlayOneShot(source->clip);
  RunFor(0.4);
  EXPECT_TRUE(source->IsPlaying());
  RunFor(0.2);
  EXPECT_FALSE(source->IsPlaying());

  source->loop = true;
  source->Play();
  RunFor(2);
  EXPECT_TRUE(source->IsPlaying());
  source->Stop();
  source->PlayOneShot(AudioClip::Find("Audio/Sfx/Absent"));
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, VoicesFollowTheirSourcesVolumeAndEndWithIt) {
  // The speaker has to be in place before Spawn, because playOnEnable starts voice 1 there. The
  // one-shot is voice 2 and Play is voice 3, which replaces voice 1 but leaves the one-shot
  // sounding.
  Speaker::Use(std::make_unique<RecordingSpeaker>(voices));
  const auto source = Spawn<AudioSource>("AudioSource: {clip: Audio/Sfx/Beep, playOnEnable: true, volume: 0.5}");
  source->PlayOneShot(source->clip);
  source->Play();
  EXPECT_THAT(voices, ElementsAre(std::pair(Speaker::Voice{2}, 0.5f), std::pair(Speaker::Voice{3}, 0.5f)));
  source->SetVolume(0);
  EXPECT_THAT(voices, testing::Each(testing::Pair(testing::_, 0)));
  source->Owner().SetActive(false);
  source->Play();
  EXPECT_THAT(voices, testing::IsEmpty());
}

TEST(LimiterTest, HoldsALoudMixBelowFullScaleAndThenLetsGo) {
  std::vector<float> samples(88200, 0.5f);
  // The sample before the peak stays untouched and the peak keeps its sign. With a ceiling of 1
  // the gain would fall to 1/4, making the next 0.5 into 0.125; by the end the gain is back to
  // exactly 1.
  samples[1] = -4;
  Limiter().Process(samples);
  EXPECT_EQ(samples.front(), 0.5f);
  EXPECT_FLOAT_EQ(samples[1], -Limiter::kCeiling);
  EXPECT_LT(samples[2], 0.2f);
  EXPECT_EQ(samples.back(), 0.5f);
}

}  // namespace
