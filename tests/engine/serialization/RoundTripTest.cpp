/*
 * Builds value trees, passes them through Encode and then Decode, and expects a tree equal to the
 * one that went in. Equality compares content, so two properties need their own checks: CountOf
 * searches the encoded bytes to show that a text was written once, and Identity shows that two
 * members lead to one object. The last test takes the opposite side and expects Encode to throw
 * FormatError. The trees come from the builders and from the helpers in SampleSave.h.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/serialization/FormatError.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "tests/engine/serialization/SampleSave.h"

namespace {

using namespace hexpulse::test;

// Matches may overlap, because the search resumes one byte after the last hit. A needle can carry
// its length byte in front so that it matches a whole string and not the middle of a longer one:
// 0x44 is 68, the length of kGameLibrary, and 0x05 is the length of "Value".
std::size_t CountOf(const std::vector<std::uint8_t>& bytes, const std::string& text) {
    std::size_t count = 0;
    auto it = bytes.begin();
    // std::search returns bytes.end() when nothing is left, so the increment in the body never
    // steps past the end.
    while ((it = std::search(it, bytes.end(), text.begin(), text.end())) != bytes.end()) {
        ++count;
        ++it;
    }
    return count;
}

TEST(RoundTrip, SampleSaveComesBackEqual) {
    const Value save = SampleSave();
    const std::vector<std::uint8_t> bytes = Encode(save);
    EXPECT_EQ(Decode(bytes), save);
    EXPECT_EQ(Decode(Encode(EmptySave())), EmptySave());
    // One library record, named once; repeated strings written once and referenced.
    EXPECT_EQ(CountOf(bytes, std::string("\x44") + kGameLibrary), 1u);
    // SampleSave lists "Intro" twice among the tutorials, so a count of one means the second entry
    // was written as a reference.
    EXPECT_EQ(CountOf(bytes, "Intro"), 1u);
    EXPECT_EQ(CountOf(bytes,
                      "\x05"
                      "Value"),
              1u);  // PropertyData's members are declared once
}

// Each value sits in the "Value" member of a PropertyData, so its kind has to travel with it in
// the stream. The numbers lie where a wrong width or sign would show: 200 does not fit a signed
// byte, and 18'000'000'000'000'000'000 is above the largest signed 64-bit integer. The two Char
// values take two and three bytes in UTF-8.
TEST(RoundTrip, EveryPrimitiveKindBoxedInAnObjectMember) {
    const std::vector<Value> values{Value(true),
                                    Value(std::uint8_t{200}),
                                    Value(std::int8_t{-100}),
                                    Value(Char{u'\u00e9'}),
                                    Value(Char{u'\u20ac'}),
                                    Value(std::int16_t{-30000}),
                                    Value(std::uint16_t{60000}),
                                    Value(std::numeric_limits<std::int32_t>::min()),
                                    Value(std::uint32_t{4000000000u}),
                                    Value(std::int64_t{-5'000'000'000}),
                                    Value(std::uint64_t{18'000'000'000'000'000'000u}),
                                    Value(1.5f),
                                    Value(-2.25),
                                    Value(Decimal{"12.50"}),
                                    Value(TimeSpan{-10'000'000}),
                                    MakeDateTime(3155378975999999999, DateTimeKind::Local),
                                    MakeDateTime(0, DateTimeKind::Unspecified),
                                    Value("h\xc3\xa9llo"),
                                    Value(""),
                                    Value(),
                                    MakeEnum(CurrencyType(), 3)};
    ListBuilder list(PropertyDataType());
    for (const Value& v : values) {
        list.Add(Property("p", v));
    }
    // The list is wrapped in a SaveData record, the same shape that Container builds.
    const Value tree = RecordBuilder(SaveDataType()).Add("Properties", list.Build()).Build();
    EXPECT_EQ(Decode(Encode(tree)), tree);
}

// Covers element types that the sample save does not use. The 300 nulls are more than a one-byte
// run length can count, and the empty map has no entry from which its key and value types could be
// worked out.
TEST(RoundTrip, ContainersOfEveryElementKind) {
    const Value tree =
        RecordBuilder(GameType("Holder"))
            .Add("ints", ListBuilder(types::Int32()).Add(Value(1)).Add(Value(-2)).Build())
            .Add("objects",
                 ListBuilder(types::Object()).Add(Value(1)).Add(Value("s")).Add(Value()).Build())
            .Add("nulls", Value(Array{types::String(), std::vector<Value>(300)}))
            .Add("bytes", Value(Array{TypeRef::System("System.Byte"),
                                      {Value(std::uint8_t{1}), Value(std::uint8_t{2})}}))
            .Add("nested",
                 ListBuilder(TypeRef::System(
                                 "System.Collections.Generic.List`1[[System.String, mscorlib]]"))
                     .Add(ListBuilder(types::String()).Add(Value("x")).Build())
                     .Build())
            .Add("byInt",
                 MapBuilder(types::Int32(), types::Object()).Add(Value(7), Value("seven")).Build())
            .Add("emptyEnumMap", MapBuilder(CurrencyType(), types::Int32()).Build())
            .Add("point", RecordBuilder(GameType("Point"), true)
                              .Add("x", Value(1.0f))
                              .Add("y", Value(2.0f))
                              .Build())
            .Build();
    EXPECT_EQ(Decode(Encode(tree)), tree);
}

// Both properties hold the same leaderboard object, which has to come back as one object and not
// as two equal ones.
TEST(RoundTrip, SharedObjectIsWrittenOnceAndReadBackShared) {
    const Value shared = Leaderboard({Player("Ava", 1, 2)});
    const Value tree = Container({Property("a", shared), Property("b", shared)});
    const std::vector<std::uint8_t> bytes = Encode(tree);
    EXPECT_EQ(CountOf(bytes, "Ava"), 1u);
    const Value back = Decode(bytes);
    EXPECT_EQ(back, tree);
    // props refers into the decoded tree, so back has to stay alive while it is used.
    const List& props = *back.Member("Properties")->As<List>();
    // Two separate but equal leaderboards would pass the == check above; only Identity tells them
    // apart from a shared one.
    EXPECT_EQ(props.items[0].Member("Value")->Identity(),
              props.items[1].Member("Value")->Identity());
}

// In order, the cases are an int and a null as the root, a null map key, a repeated key, a string
// and a null in a list of ints, an int in a list of records, and a date with negative ticks. The
// builders accept all of them, so the refusal has to come from Encode.
TEST(RoundTrip, EncoderRefusesTreesTheFormatCannotHold) {
    const std::vector<Value> bad{
        Value(5),
        Value(),
        MapBuilder(types::String(), types::Int32()).Add(Value(), Value(1)).Build(),
        MapBuilder(types::String(), types::Int32())
            .Add(Value("a"), Value(1))
            .Add(Value("a"), Value(2))
            .Build(),
        ListBuilder(types::Int32()).Add(Value("not an int")).Build(),
        ListBuilder(types::Int32()).Add(Value()).Build(),
        ListBuilder(SaveDataType()).Add(Value(3)).Build(),
        Container({Property("when", MakeDateTime(-1, DateTimeKind::Utc))}),
    };
    for (std::size_t i = 0; i < bad.size(); ++i) {
        // The index names the failing tree, for example case 3 for the repeated key.
        EXPECT_THROW(Encode(bad[i]), FormatError) << "case " << i;
    }
}

}  // namespace
