// Saves written by the platform's own formatter (Mono), checked in so these tests need no Mono.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/serialization/FormatError.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/SaveRoot.h"
#include "tests/engine/serialization/SampleSave.h"

namespace {

using namespace hexpulse::test;

// Reads the whole file in binary mode, so no byte is changed as a line ending. A file that can't
// be opened marks the test failed but does not stop it: the result is then empty.
std::vector<std::uint8_t> ReadFixture(const std::string& name) {
    std::ifstream in(std::string(HEXPULSE_SAVE_FIXTURES) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FixtureDecode, MonoSampleDecodesToTheExpectedTree) {
    DecodeOptions options;
    options.requireSaveRoot = true;
    const Value save = Decode(ReadFixture("sample.kbx"), options);
    EXPECT_EQ(save, SampleSave());
    RequireSaveRoot(save, "_Client.Scripts.Saves.SaveData");

    // Spot checks of what the tree comparison alone would not make obvious.
    const Map& map = *save.As<Map>();
    ASSERT_EQ(map.pairs.size(), 11u);
    const Value* board = map.Find(Value("BoardService"));
    // A fatal check, since the next line dereferences board.
    ASSERT_NE(board, nullptr);
    const List& properties = *board->Member("Properties")->As<List>();
    const List& cells = *properties.items[1].Member("Value")->As<List>();
    EXPECT_EQ(cells.items.size(), 4u);  // the array behind it holds more slots than _size
    EXPECT_TRUE(cells.items[0].As<Record>()->valueType);
    EXPECT_TRUE(cells.items[2].Member("CellElement")->IsNull());
}

TEST(FixtureDecode, MonoEmptyMapHasNoPairs) {
    const Value save = Decode(ReadFixture("empty.kbx"));
    EXPECT_EQ(save, EmptySave());
    RequireSaveRoot(save);
}

TEST(FixtureDecode, EveryTruncationOfTheSampleIsRejected) {
    const std::vector<std::uint8_t> bytes = ReadFixture("sample.kbx");
    // Stops one short of the full size, so each proper prefix is tried, from the empty one up; the
    // span views the bytes without copying them.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        const DecodeResult result = TryDecode(std::span(bytes.data(), n));
        ASSERT_FALSE(result.ok()) << "prefix of " << n << " bytes decoded";
    }
}

TEST(FixtureDecode, RequireSaveRootRejectsOtherShapes) {
    EXPECT_THROW(RequireSaveRoot(Value("text")), FormatError);
    // This map is empty, so the refusal has to come from its declared int key type, not from a
    // pair; the string-keyed one below is refused for its int values.
    EXPECT_THROW(RequireSaveRoot(MapBuilder(types::Int32(), SaveDataType()).Build()), FormatError);
    EXPECT_THROW(RequireSaveRoot(
                     MapBuilder(types::String(), types::Int32()).Add(Value("a"), Value(1)).Build()),
                 FormatError);
    // The same save passes with its real record type name in the first test; here only the
    // expected name differs.
    EXPECT_THROW(RequireSaveRoot(SampleSave(), "Other"), FormatError);
}

}  // namespace
