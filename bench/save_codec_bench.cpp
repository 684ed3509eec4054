// Encode and decode of a realistic save: the ten containers of a running game, a board of 63
// cells and a leaderboard of 100 players.
//
// Side by side with the platform's own formatter on the same bytes:
//   ninja -C build/default bench_save_codec save_peer
//   build/default/bench/bench_save_codec --write-save=/tmp/realistic.kbx
//   build/default/bench/bench_save_codec --benchmark_filter=Save
//   mono build/default/tests/peer/save/SavePeer.exe time /tmp/realistic.kbx 2000
// The peer prints Mono's mean decode and encode times per operation; compare them as ratios
// with SaveDecode and SaveEncode of the same run, never as absolute figures.

#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <iostream>

#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "tests/engine/serialization/SampleSave.h"

namespace {

using namespace engine::nrbf;

void SaveEncode(benchmark::State& state) {
    const Value save = hexpulse::test::RealisticSave();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::vector<std::uint8_t> out = Encode(save);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(SaveEncode);

void SaveDecode(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = Encode(hexpulse::test::RealisticSave());
    DecodeOptions options;
    options.requireSaveRoot = true;
    for (auto _ : state) {
        Value save = Decode(bytes, options);
        benchmark::DoNotOptimize(save.Identity());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(SaveDecode);

void SaveSnapshotCopy(benchmark::State& state) {
    // What handing the save to the writer thread costs: a copy of the root handle.
    const Value save = hexpulse::test::RealisticSave();
    for (auto _ : state) {
        Value copy = save;
        benchmark::DoNotOptimize(copy.Identity());
    }
}
BENCHMARK(SaveSnapshotCopy);

}  // namespace

int main(int argc, char** argv) {
    constexpr const char* kWrite = "--write-save=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kWrite, std::strlen(kWrite)) == 0) {
            const std::vector<std::uint8_t> bytes = Encode(hexpulse::test::RealisticSave());
            std::ofstream out(argv[i] + std::strlen(kWrite), std::ios::binary);
            out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
            std::cout << "wrote " << bytes.size() << " bytes\n";
            return out ? 0 : 1;
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
