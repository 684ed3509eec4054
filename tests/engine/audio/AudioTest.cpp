/*
 * Checks the audio code from WAV bytes to output gain, on a clock the tests step by hand.
 * AudioOutputTest installs one output before a source exists and runs its cases on both the
 * loopback and the null output, so the two must agree on playing time, gain and pitch. Tone
 * supplies clips of known length, and FramesUntilStopped measures playing time in frames. The clip
 * tests decode bytes assembled by Wav, then load the shipped clips by name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "tests/support/TestApp.h"

namespace {

using engine::AudioClip;
using engine::AudioOutput;
using engine::AudioSource;
using engine::AudioSystem;

// A clip of exactly `seconds` of a quiet tone.
std::shared_ptr<AudioClip> Tone(float seconds, int rate = 22050) {
    // The cast drops the fraction: 0.25 s at 22050 Hz is 5512.5, which gives 5512 samples.
    std::vector<int16_t> s(static_cast<size_t>(seconds * static_cast<float>(rate)));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<int16_t>(2000 * std::sin(0.05 * static_cast<double>(i)));
    return AudioClip::Create("Tone", std::move(s), rate);
}

// Frames of 1/64 s until the source stops (the frame of the play counts as the first).
int FramesUntilStopped(hexpulse::test::TestApp& t, AudioSource& source) {
    int frames = 0;
    // The cap, 31.25 s of game time, lets a source that never stops fail the caller's check
    // instead of hanging the run. A source that is not playing gives 0.
    while (source.isPlaying() && frames < 2000) {
        t.Step();
        ++frames;
    }
    return frames;
}

class AudioOutputTest : public ::testing::TestWithParam<AudioOutput> {
protected:
    AudioOutputTest() { AudioSystem::Install(t.app(), {.output = GetParam()}); }
    AudioSource& Source() {
        return engine::GameObject::Create("Speaker").AddComponent<AudioSource>();
    }
    hexpulse::test::TestApp t;
};

TEST_P(AudioOutputTest, AClipPlaysForItsLengthOverPitchOnTheSteppedClock) {
    ASSERT_EQ(AudioSystem::Current().output(), GetParam());
    struct Case {
        float pitch;
        int frames;  // 0.25 s / pitch in frames of 1/64 s
    } cases[] = {{1.0f, 16}, {2.0f, 8}, {0.5f, 32}};
    for (const auto& c : cases) {
        AudioSource& s = Source();
        s.SetClip(Tone(0.25f));
        s.SetPitch(c.pitch);
        s.Play();
        EXPECT_TRUE(s.isPlaying());
        const int frames = FramesUntilStopped(t, s);
        EXPECT_GE(frames, c.frames) << "pitch " << c.pitch;
        // The stop may show one frame late: at pitch 2 the clip takes 0.125 s, and 8 or 9 frames
        // pass.
        EXPECT_LE(frames, c.frames + 1) << "pitch " << c.pitch;
    }
}

TEST_P(AudioOutputTest, LoopingKeepsPlayingUntilStoppedOrDisabled) {
    AudioSource& s = Source();
    s.SetClip(Tone(0.05f));
    s.SetLoop(true);
    s.Play();
    // 40 frames are 0.625 s, more than twelve lengths of the clip, so it must have wrapped around.
    t.Step(40);
    EXPECT_TRUE(s.isPlaying());
    s.Stop();
    EXPECT_FALSE(s.isPlaying());

    s.Play();
    s.gameObject().SetActive(false);
    EXPECT_FALSE(s.isPlaying());
    s.Play();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(t.log().Contains(engine::LogType::Warning, "Can not play a disabled audio source"));
}

TEST_P(AudioOutputTest, VolumePitchAndMixerGroupsReachTheOutput) {
    engine::AudioMixer mixer;
    mixer.AddGroup("Master", {}, -6.0f);
    // Sound sits under Master and is scaled by both: decibels add up along the chain, so linear
    // gains multiply.
    mixer.AddGroup("Sound", "Master");
    mixer.ExposeParameter("sound", "Sound");

    AudioSource& s = Source();
    s.SetClip(Tone(1.0f));
    s.SetOutputAudioMixerGroup(mixer.FindGroup("Sound"));
    s.SetVolume(0.5f);
    s.SetPitch(1.25f);
    s.Play();
    // Decibels become linear gain as 10^(dB/20): -6 dB is about 0.501, so the expected gain is
    // about 0.251.
    const float master = std::pow(10.0f, -6.0f / 20.0f);
    EXPECT_NEAR(s.outputGain(), 0.5f * master, 1e-4f);
    EXPECT_NEAR(s.outputPitch(), 1.25f, 1e-5f);

    // A parameter change is heard from the next frame on; -80 dB is silence.
    ASSERT_TRUE(mixer.SetFloat("sound", -20.0f));
    t.Step();
    EXPECT_NEAR(s.outputGain(), 0.5f * master * 0.1f, 1e-4f);
    ASSERT_TRUE(mixer.SetFloat("sound", -80.0f));
    t.Step();
    // Compared exactly: the plain formula would still leave about 0.000025 here, so -80 dB has to
    // be cut to a true zero.
    EXPECT_EQ(s.outputGain(), 0.0f);
    EXPECT_FALSE(mixer.SetFloat("nothing", 0.0f));

    engine::AudioListener::volume = 0.5f;
    mixer.SetFloat("sound", 0.0f);
    t.Step();
    // The listener volume is static and would leak into later tests, so it goes back before the
    // check. outputGain still holds the value of the last step, 0.5 * 0.5 * master.
    engine::AudioListener::volume = 1.0f;
    EXPECT_NEAR(s.outputGain(), 0.25f * master, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Outputs, AudioOutputTest,
                         ::testing::Values(AudioOutput::Loopback, AudioOutput::Null),
                         [](const auto& p) { return std::string(engine::ToString(p.param)); });

TEST(AudioSystemTest, HeadlessRunsNeverAskForASoundDevice) {
    EXPECT_EQ(AudioSystem::ChooseOutput(true), AudioOutput::Loopback);
    EXPECT_EQ(AudioSystem::ChooseOutput(false), AudioOutput::Device);
    hexpulse::test::TestApp t;
    // Nothing installed: the first source starts the system on the silent loopback.
    AudioSource& s = engine::GameObject::Create("Speaker").AddComponent<AudioSource>();
    s.SetClip(Tone(0.1f));
    s.Play();
    EXPECT_EQ(AudioSystem::Current().output(), AudioOutput::Loopback);
    EXPECT_TRUE(s.isPlaying());

    // Switching the output keeps the sources usable.
    AudioSystem::Install(t.app(), {.output = AudioOutput::Null});
    s.Play();
    EXPECT_TRUE(s.isPlaying());
    // 0.1 s is 6.4 frames, so the stop shows on the seventh.
    EXPECT_EQ(FramesUntilStopped(t, s), 7);
}

// Header fields are written as given, without checks, which is how the refusal cases get their
// files. With withData false the data chunk is left out altogether, not just empty.
std::string Wav(int format, int channels, int rate, int bits, const std::string& data,
                bool withData = true) {
    auto u32 = [](uint32_t v) {
        return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    };
    auto u16 = [](uint32_t v) { return std::string{char(v), char(v >> 8)}; };
    std::string fmt = "fmt " + u32(16) + u16(format) + u16(channels) + u32(rate) +
                      u32(rate * channels * bits / 8) + u16(channels * bits / 8) + u16(bits);
    std::string body =
        "WAVE" + fmt + (withData ? "data" + u32(static_cast<uint32_t>(data.size())) + data : "");
    // The RIFF size counts what follows it, from WAVE on: 4 + 24 + 8 + 6 = 42 for 6 data bytes.
    return "RIFF" + u32(static_cast<uint32_t>(body.size())) + body;
}

TEST(AudioClipTest, DecodesPcmWavAndRefusesWhatItCannotRead) {
    // The explicit length keeps the zero bytes, at which a plain literal would end. Samples are
    // stored low byte first, so ff 7f is 32767 and 00 80 is -32768.
    auto mono16 =
        AudioClip::FromWav(Wav(1, 1, 22050, 16, std::string("\x01\x00\xff\x7f\x00\x80", 6)), "A");
    ASSERT_TRUE(mono16);
    EXPECT_EQ(mono16->samples, (std::vector<int16_t>{1, 32767, -32768}));
    EXPECT_EQ(mono16->frequency, 22050);

    auto stereo8 = AudioClip::FromWav(Wav(1, 2, 8000, 8, std::string("\x80\xff\x00\x80", 4)), "B");
    ASSERT_TRUE(stereo8);
    // 8-bit WAV samples are unsigned around 128, so each becomes (byte - 128) * 256: 0xff gives
    // 32512 and 0x00 gives -32768.
    EXPECT_EQ(stereo8->samples, (std::vector<int16_t>{0, 127 * 256, -128 * 256, 0}));
    EXPECT_EQ(stereo8->sampleFrames(), 2);

    std::string truncated = Wav(1, 1, 22050, 16, "abcd");
    // The data chunk still announces 4 bytes, but only one is left.
    truncated.resize(truncated.size() - 3);
    const std::pair<std::string, std::string> bad[] = {
        {"", "not a WAV"},
        {"RIFF\x04\x00\x00\x00WAVX", "not a WAV"},
        {Wav(3, 1, 22050, 32, "abcd"), "PCM"},
        {Wav(1, 6, 22050, 16, "abcd"), "mono and stereo"},
        {Wav(1, 1, 22050, 24, "abc"), "16-bit"},
        {Wav(1, 1, 0, 16, "ab"), "sample rate"},
        {Wav(1, 1, 22050, 16, "", false), "no data"},
        {truncated, "past the end"},
    };
    for (const auto& [bytes, why] : bad) {
        std::string error;
        EXPECT_FALSE(AudioClip::FromWav(bytes, "X", &error));
        EXPECT_NE(error.find(why), std::string::npos) << error;
    }
}

TEST(AudioClipTest, ShippedClipsLoadByNameThroughTheResourceStore) {
    hexpulse::test::TestApp t;
    engine::Resources::UnloadAll();
    auto all = engine::AudioClips::LoadAll("AudioClips/");
    std::vector<std::string> names;
    for (auto& c : all) names.push_back(c->name);
    EXPECT_EQ(names, (std::vector<std::string>{"ButtonClick", "GameplayTheme", "MenuTheme"}));
    auto click = engine::AudioClips::Load("AudioClips/ButtonClick");
    // Shared pointers compare by address, so the three ways of loading must hand out one and the
    // same clip.
    EXPECT_EQ(click, all.front());
    EXPECT_EQ(click, engine::Resources::Load<AudioClip>("AudioClips/ButtonClick"));
    EXPECT_EQ(click->frequency, 22050);
    EXPECT_GT(click->length(), 0.02f);
    EXPECT_FALSE(engine::AudioClips::Load("AudioClips/Nothing"));
}

}  // namespace
