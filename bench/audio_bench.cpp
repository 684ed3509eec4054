// Sound: one stepped frame (1/64 s) with N looping 2D sources, on the silent loopback output
// (OpenAL mixes the frame in memory) and on the null output (play positions only).
//   ninja -C build/default bench_audio && build/default/bench/bench_audio
// Goal: a frame with the whole pool sounding (25 players and the music) costs a small part of a
// 1 ms battle frame.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace {

void FrameWithSources(benchmark::State& state, engine::AudioOutput output) {
    engine::ApplicationOptions options;
    options.dataDir = std::filesystem::temp_directory_path() / "hexpulse-bench-audio";
    engine::Application app(options);
    engine::AudioSystem::Install(app, {.output = output});
    std::vector<int16_t> samples(22050);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(3000 * std::sin(0.03 * static_cast<double>(i)));
    auto clip = engine::AudioClip::Create("Tone", std::move(samples), 22050);
    for (int i = 0; i < state.range(0); ++i) {
        auto& s = engine::GameObject::Create("Speaker").AddComponent<engine::AudioSource>();
        s.SetClip(clip);
        s.SetLoop(true);
        s.SetPitch(0.9f + 0.01f * static_cast<float>(i % 20));
        s.Play();
    }
    for (auto _ : state) app.Step();
    state.counters["sources"] = static_cast<double>(state.range(0));
}

void LoopbackFrame(benchmark::State& state) {
    FrameWithSources(state, engine::AudioOutput::Loopback);
}
void NullFrame(benchmark::State& state) { FrameWithSources(state, engine::AudioOutput::Null); }
BENCHMARK(LoopbackFrame)->Arg(0)->Arg(1)->Arg(26)->Arg(64)->Unit(benchmark::kMicrosecond);
BENCHMARK(NullFrame)->Arg(0)->Arg(26)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
