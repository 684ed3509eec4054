// Our codec against the platform's own formatter, run by Mono:
// (a) what Mono writes decodes to the tree we expect, and matches the checked-in fixtures;
// (b) what we write, Mono reads and writes back, and that decodes to the tree we wrote.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>

#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "game/core/save/SaveData.h"
#include "game/core/save/SaveTypes.h"
#include "game/meta/LeaderboardData.h"
#include "tests/engine/serialization/SampleSave.h"

namespace {

using namespace hexpulse::test;
namespace fs = std::filesystem;

// Gives each test a scratch folder and runs the Mono peer through the shell. Both of the peer's
// output streams go to files in that folder, and each run overwrites them, so the captured errors
// belong to the latest run only.
class SavePeer : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        // The random suffix keeps test processes running side by side out of each other's files.
        dir_ = fs::temp_directory_path() / ("hexpulse-save-peer-" + std::to_string(rd()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // With an error code, remove_all reports a failed removal there instead of throwing out of
        // the teardown.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Runs the peer with arguments; returns its exit code.
    int Peer(const std::vector<std::string>& args) const {
        // Every part is put in single quotes so that spaces in paths survive the shell. A quote
        // inside an argument would end the quoting early.
        std::string command = std::string("'") + HEXPULSE_MONO + "' '" + HEXPULSE_SAVE_PEER + "'";
        for (const std::string& arg : args) {
            command += " '" + arg + "'";
        }
        command += " 2>'" + (dir_ / "peer.err").string() + "'";
        const int status = std::system(command.c_str());
        // system() returns a wait status, not the exit code: an exit code of 1 usually arrives as
        // 256 and has to be unpacked. -1 means that no shell could be started.
        return status == -1 ? -1 : WEXITSTATUS(status);
    }

    // The peer's standard output as text.
    std::string PeerOutput(const std::vector<std::string>& args) {
        std::vector<std::string> redirected = args;
        const fs::path out = dir_ / "peer.out";
        // Uses the quoting in Peer to add a redirection: a last argument a.kbx becomes a.kbx'
        // >'DIR/peer.out, which Peer wraps into 'a.kbx' >'DIR/peer.out'. The argument list must
        // therefore not be empty.
        redirected.back() += "' >'" + out.string();
        EXPECT_EQ(Peer(redirected), 0) << PeerErrors();
        return Read(out);
    }

    // Quiet, because the file may not exist, and a missing one should give empty text rather than
    // a second failure.
    std::string PeerErrors() const { return Read(dir_ / "peer.err", true); }

    static std::string Read(const fs::path& path, bool quiet = false) {
        std::ifstream in(path, std::ios::binary);
        if (!quiet) {
            EXPECT_TRUE(in) << path;
        }
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static Value DecodeFile(const fs::path& path) {
        const std::string text = Read(path);
        DecodeOptions options;
        options.requireSaveRoot = true;
        return Decode(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                      options);
    }

    void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) const {
        // The stream closes when the function returns, so the bytes are written out before the
        // peer opens the file.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }

    fs::path dir_;
};

TEST_F(SavePeer, MonoWritesWhatWeReadAndWhatIsCheckedIn) {
    ASSERT_EQ(Peer({"fixtures", dir_.string()}), 0) << PeerErrors();
    for (const char* name : {"sample.kbx", "empty.kbx"}) {
        const Value fresh = DecodeFile(dir_ / name);
        // Compares decoded trees, not bytes. If only this check fails, the checked-in fixture is
        // what differs; if only the next one fails, Mono and the fixture agree and the expected
        // tree differs.
        EXPECT_EQ(fresh, DecodeFile(fs::path(HEXPULSE_SAVE_FIXTURES) / name)) << name;
        EXPECT_EQ(fresh, std::string(name) == "sample.kbx" ? SampleSave() : EmptySave()) << name;
    }
}

TEST_F(SavePeer, MonoReadsWhatWeWriteAndWritesItBack) {
    // Every primitive boxed in a property, so the platform checks how we spell each of them.
    const Value primitives =
        MapBuilder(types::String(), SaveDataType())
            .Add(Value("Primitives"),
                 Container(
                     {Property("bool", Value(true)), Property("byte", Value(std::uint8_t{200})),
                      Property("sbyte", Value(std::int8_t{-100})),
                      Property("char", Value(Char{u'\u20ac'})),
                      Property("short", Value(std::int16_t{-30000})),
                      Property("ushort", Value(std::uint16_t{60000})),
                      Property("uint", Value(std::uint32_t{4000000000u})),
                      Property("long", Value(std::int64_t{-5'000'000'000})),
                      Property("ulong", Value(std::uint64_t{18'000'000'000'000'000'000u})),
                      Property("float", Value(1.5f)), Property("double", Value(-2.25)),
                      Property("decimal", Value(Decimal{"12.50"})),
                      Property("span", Value(TimeSpan{-10'000'000})),
                      Property("local", MakeDateTime(3155378975999999999, DateTimeKind::Local)),
                      Property("unspecified", MakeDateTime(0, DateTimeKind::Unspecified)),
                      Property("text", Value("h\xc3\xa9llo")), Property("none", Value()),
                      Property("ints",
                               ListBuilder(types::Int32()).Add(Value(1)).Add(Value(-1)).Build())}))
            .Build();
    const std::vector<std::pair<std::string, Value>> saves{{"sample", SampleSave()},
                                                           {"empty", EmptySave()},
                                                           {"realistic", RealisticSave()},
                                                           {"primitives", primitives}};
    for (const auto& [name, save] : saves) {
        const fs::path ours = dir_ / (name + ".ours.kbx");
        const fs::path back = dir_ / (name + ".mono.kbx");
        WriteFile(ours, Encode(save));
        // Fatal, since without a successful run there is no file to decode below.
        ASSERT_EQ(Peer({"roundtrip", ours.string(), back.string()}), 0)
            << name << ": " << PeerErrors();
        // The trees are compared rather than the files, so Mono may lay out the same data
        // differently.
        EXPECT_EQ(DecodeFile(back), save) << name;
    }
}

TEST_F(SavePeer, MonoReadsTheLeaderboardRecordAsTheGameWritesIt) {
    game::LeaderboardData board;
    board.LastUpdateDateTime = 93784;
    // Two players share the score 15, and the expected output lists them in the order given here.
    board.LeaderboardPlayersData = {{"Kalo", 900, 3}, {"Miren", 15, 0}, {"Tavia", 15, 11}};
    game::SaveData container;
    container.Properties.push_back(
        {"LeaderboardData", game::SaveCodec<game::LeaderboardData>::Write(board)});
    const Value save = MapBuilder(types::String(), game::SaveDataType())
                           .Add(Value("LeaderboardService"), container.ToValue())
                           .Build();
    const fs::path file = dir_ / "leaderboard.kbx";
    WriteFile(file, Encode(save));
    EXPECT_EQ(PeerOutput({"leaderboard", file.string()}),
              "last 93784 player 0\nKalo 900 3\nMiren 15 0\nTavia 15 11\n");

    // And the record Mono wrote into the sample save reads as the game's table.
    const Value sample = DecodeFile(fs::path(HEXPULSE_SAVE_FIXTURES) / "sample.kbx");
    // Stays empty if any step of the search fails, be it the key, the container, the property or
    // the record itself, so the one assertion after the loop covers them all.
    std::optional<game::LeaderboardData> read;
    for (const Pair& pair : sample.As<Map>()->pairs)
        if (pair.key == Value("LeaderboardService"))
            if (auto data = game::SaveData::FromValue(pair.value))
                if (const game::PropertyData* p = data->Find("LeaderboardData"))
                    read = game::SaveCodec<game::LeaderboardData>::Read(p->Value);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->LastUpdateDateTime, 86400);
    // Fatal, because the checks below index the third player.
    ASSERT_EQ(read->LeaderboardPlayersData.size(), 3u);
    EXPECT_EQ(read->LeaderboardPlayersData[2].name, "Cy");
    EXPECT_EQ(read->LeaderboardPlayersData[2].flagId, 7);
}

}  // namespace
