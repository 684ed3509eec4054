// Malformed streams: each gives a clear error and nothing worse (the sanitizer build runs these).

#include <gtest/gtest.h>

#include <optional>

#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "tests/engine/serialization/SampleSave.h"
#include "tests/engine/serialization/StreamBytes.h"

namespace {

using namespace hexpulse::test;

const std::string kCore =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
const std::string kListName = "System.Collections.Generic.List`1[[System.Int32, " + kCore + "]]";
const std::string kArgs = "[[System.String, " + kCore + "],[System.Int32, " + kCore + "]]";

// A List<int> whose _size we choose, over an array of two ints.
StreamBytes ListStream(std::int32_t size) {
    // Record 4 is a class that carries its own name, member names and member types: here an int
    // array and two ints. The values follow in the same order: a reference to array 2, the size
    // under test and a version of 0. Array 2 comes after the list, so the reference points
    // forward.
    StreamBytes s;
    s.header().u8(4).i32(1).str(kListName).i32(3).str("_items").str("_size").str("_version");
    s.u8(7).u8(0).u8(0).u8(8).u8(8).u8(8);
    s.ref(2).i32(size).i32(0);
    // The array has two slots, 10 and 20, whatever size says: size 1 must give just 10, and sizes
    // -1 and 3 must be refused.
    s.u8(15).i32(2).i32(2).u8(8).i32(10).i32(20);
    return s.end();
}

// A Dictionary<string,int>; a key of nullopt is written as a null record.
StreamBytes MapStream(std::int32_t hashSize, const std::vector<std::optional<std::string>>& keys,
                      bool pairs = true) {
    // Writes the dictionary record with or without its KeyValuePairs member, then the array of
    // pairs it refers to. hashSize is written as given and need not fit the keys, which is how the
    // inconsistent cases are made. With pairs false the keys are ignored.
    StreamBytes s;
    s.header().u8(4).i32(1).str("System.Collections.Generic.Dictionary`2" + kArgs);
    s.i32(pairs ? 4 : 3).str("Version").str("Comparer").str("HashSize");
    if (pairs) {
        s.str("KeyValuePairs");
    }
    // Type codes for the members in the order named above: int, object, int and, with pairs,
    // object. The two 8s after them give the primitive type of the two ints; object members need
    // no such extra.
    s.u8(0).u8(2).u8(0);
    if (pairs) {
        s.u8(2);
    }
    s.u8(8).u8(8);
    s.i32(0).u8(10).i32(hashSize);
    if (!pairs) {
        return s.end();
    }
    s.ref(2);
    const std::string pairName = "System.Collections.Generic.KeyValuePair`2" + kArgs;
    s.u8(7).i32(2).u8(0).i32(1).i32(static_cast<std::int32_t>(keys.size())).u8(3).str(pairName);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Pairs sit in place in the array and get negative ids: -10, -11, -12 and so on. The key
        // strings count up from 100, so the two ranges don't meet.
        const auto id = -10 - static_cast<std::int32_t>(i);
        // The first pair spells out the class, with a string key and an int value; later pairs
        // name id -10 to reuse that description.
        if (i == 0) {
            s.u8(4).i32(id).str(pairName).i32(2).str("key").str("value").u8(1).u8(0).u8(8);
        } else {
            s.u8(1).i32(id).i32(-10);
        }
        if (keys[i]) {
            s.string(100 + static_cast<std::int32_t>(i), *keys[i]);
        } else {
            s.u8(10);
        }
        // The value is the key's index, so the keys "a" and "b" decode to a = 0 and b = 1.
        s.i32(static_cast<std::int32_t>(i));
    }
    return s.end();
}

// Root class "R" of library 2 whose member refers to object 3, a string.
StreamBytes Simple() {
    return StreamBytes()
        .header()
        .library(2, "L")
        .objectClass(1, "R", 2)
        .ref(3)
        .string(3, "x")
        .end();
}

struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* error;  // a part of the message
};

TEST(Rejection, MalformedStreamsGiveAClearError) {
    std::vector<std::uint8_t> trailing = Simple().bytes;
    trailing.push_back(0);
    std::vector<std::uint8_t> noEnd = Simple().bytes;
    noEnd.pop_back();

    // Some numbers traced: the null run of 3 goes into an array of 2 slots; the huge array claims
    // 1,000,000 ints but brings just one; the date's 62 tick bits are all set, about 4.6e18, above
    // the largest .NET date of about 3.2e18. In the bad UTF-8 text 0xC3 opens a two-byte
    // character, but 0x28 can't continue it. Some streams have no end record, since decoding must
    // stop before it would be reached.
    const std::vector<Case> cases{
        {"empty input", {}, "bad header"},
        {"not a header", {6, 1, 0, 0, 0}, "bad header"},
        {"version 2.0", StreamBytes().u8(0).i32(1).i32(-1).i32(2).i32(0).end().bytes,
         "version 2.0"},
        {"missing end", noEnd, "missing MessageEnd"},
        {"trailing bytes", trailing, "after the MessageEnd"},
        {"unknown kind", StreamBytes().header().u8(0x30).bytes, "unknown record kind 48"},
        {"second header", StreamBytes().header().header().bytes, "second stream header"},
        {"untyped system class", StreamBytes().header().u8(2).i32(1).str("X").i32(0).end().bytes,
         "without member types"},
        {"untyped class", StreamBytes().header().u8(3).i32(1).str("X").i32(0).i32(2).end().bytes,
         "without member types"},
        {"method call", StreamBytes().header().u8(21).bytes, "remoting"},
        {"method return", StreamBytes().header().u8(22).bytes, "remoting"},
        {"null at top", StreamBytes().header().u8(10).end().bytes, "top level"},
        {"duplicate id", StreamBytes().header().string(1, "a").string(1, "b").end().bytes,
         "duplicate object id 1"},
        {"id zero", StreamBytes().header().string(0, "a").end().bytes, "object id 0"},
        {"duplicate library", StreamBytes().header().library(2, "L").library(2, "M").end().bytes,
         "duplicate library"},
        {"library not declared", StreamBytes().header().objectClass(1, "R", 7).u8(10).end().bytes,
         "library id 7"},
        {"dangling reference",
         StreamBytes().header().library(2, "L").objectClass(1, "R", 2).ref(9).end().bytes,
         "missing object id 9"},
        {"missing root", StreamBytes().header(5).string(1, "a").end().bytes, "root object id 5"},
        {"reference cycle",
         StreamBytes()
             .header()
             .library(2, "L")
             .objectClass(1, "R", 2)
             .ref(4)
             .u8(1)
             .i32(4)
             .i32(1)
             .ref(1)
             .end()
             .bytes,
         "reference cycle"},
        {"self reference",
         StreamBytes().header().library(2, "L").objectClass(1, "R", 2).ref(1).end().bytes,
         "reference cycle"},
        {"unknown metadata", StreamBytes().header().u8(1).i32(1).i32(42).end().bytes,
         "unknown metadata id 42"},
        {"rank 2",
         StreamBytes().header().u8(7).i32(1).u8(0).i32(2).i32(1).i32(1).u8(0).u8(8).end().bytes,
         "rank 2"},
        {"jagged", StreamBytes().header().u8(7).i32(1).u8(1).i32(1).i32(1).u8(0).u8(8).end().bytes,
         "single-dimension"},
        {"offset array",
         StreamBytes().header().u8(7).i32(1).u8(3).i32(1).i32(1).i32(0).u8(0).u8(8).end().bytes,
         "single-dimension"},
        {"negative length", StreamBytes().header().u8(16).i32(1).i32(-1).end().bytes,
         "bad array length"},
        {"huge primitive array",
         StreamBytes().header().u8(15).i32(1).i32(1000000).u8(8).i32(0).end().bytes,
         "does not fit"},
        {"null run overrun", StreamBytes().header().u8(16).i32(1).i32(2).u8(13).u8(3).end().bytes,
         "overruns"},
        {"null run of 0", StreamBytes().header().u8(16).i32(1).i32(2).u8(14).i32(0).end().bytes,
         "null run of 0"},
        {"null run in a member",
         StreamBytes().header().library(2, "L").objectClass(1, "R", 2).u8(13).u8(1).end().bytes,
         "outside an array"},
        {"bad primitive type", StreamBytes().header().u8(15).i32(1).i32(1).u8(4).end().bytes,
         "bad primitive type 4"},
        {"bad member type",
         StreamBytes().header().u8(4).i32(1).str("X").i32(1).str("a").u8(9).end().bytes,
         "bad member type 9"},
        {"bad boolean", StreamBytes().header().u8(15).i32(1).i32(1).u8(1).u8(2).end().bytes,
         "bad boolean"},
        {"bad date-time",
         StreamBytes().header().u8(15).i32(1).i32(1).u8(13).i32(-1).i32(0x3FFFFFFF).end().bytes,
         "ticks out of range"},
        {"bad UTF-8", StreamBytes().header().u8(6).i32(1).u8(2).u8(0xC3).u8(0x28).end().bytes,
         "UTF-8"},
        {"long length prefix",
         StreamBytes()
             .header()
             .u8(6)
             .i32(1)
             .u8(0xFF)
             .u8(0xFF)
             .u8(0xFF)
             .u8(0xFF)
             .u8(0xFF)
             .u8(1)
             .bytes,
         "string length"},
        {"string past the end", StreamBytes().header().u8(6).i32(1).u8(50).u8('a').bytes,
         "truncated"},
        {"list size below 0", ListStream(-1).bytes, "_size -1"},
        {"list size above array", ListStream(3).bytes, "_size 3"},
        {"hash size without pairs", MapStream(3, {}, false).bytes, "no KeyValuePairs"},
        {"pairs with hash size 0", MapStream(0, {"a"}).bytes, "HashSize 0"},
        {"null key", MapStream(3, {"a", std::nullopt}).bytes, "key 1 is null"},
        {"duplicate key", MapStream(3, {"a", "b", "a"}).bytes, "key 2 is a duplicate"},
        {"malformed generic name",
         StreamBytes()
             .header()
             .u8(4)
             .i32(1)
             .str("System.Collections.Generic.List`1[[System.Int32")
             .i32(0)
             .end()
             .bytes,
         "malformed generic"},
    };
    for (const Case& c : cases) {
        // The expectations are not fatal, so one failing case doesn't hide those after it. The
        // message is checked as well, since a stream refused for another reason would prove
        // nothing about its case.
        const DecodeResult result = TryDecode(c.bytes);
        EXPECT_FALSE(result.ok()) << c.name;
        EXPECT_NE(result.error.find(c.error), std::string::npos) << c.name << ": " << result.error;
    }
}

// Shows that the streams built on these bases fail because of what was changed in them, not
// because the base itself is malformed.
TEST(Rejection, TheHandWrittenBasesAreValid) {
    EXPECT_TRUE(TryDecode(Simple().bytes).ok()) << TryDecode(Simple().bytes).error;
    const DecodeResult list = TryDecode(ListStream(1).bytes);
    ASSERT_TRUE(list.ok()) << list.error;
    EXPECT_EQ(list.value, ListBuilder(types::Int32()).Add(Value(10)).Build());
    const DecodeResult map = TryDecode(MapStream(3, {"a", "b"}).bytes);
    ASSERT_TRUE(map.ok()) << map.error;
    EXPECT_EQ(map.value, MapBuilder(types::String(), types::Int32())
                             .Add(Value("a"), Value(0))
                             .Add(Value("b"), Value(1))
                             .Build());
    // Leaving out the pairs is valid when HashSize is 0; the same stream with 3 is refused above.
    EXPECT_TRUE(TryDecode(MapStream(0, {}, false).bytes).ok());
}

TEST(Rejection, SaveRootOptionRefusesOtherRoots) {
    DecodeOptions options;
    options.requireSaveRoot = true;
    // This stream decodes without the option, as the test above shows, so the refusal comes from
    // the shape of its root.
    EXPECT_NE(TryDecode(Simple().bytes, options).error.find("string-keyed map of records"),
              std::string::npos);
    EXPECT_FALSE(
        TryDecode(MapStream(3, {"a"}).bytes, options).ok());  // values are ints, not records
    EXPECT_TRUE(TryDecode(Encode(SampleSave()), options).ok());
}

TEST(Rejection, CapsAreEnforced) {
    const std::vector<std::uint8_t> save = Encode(SampleSave());
    // what is both the text expected in the error and the label of a failure. The options are
    // reset to their defaults between calls, so one cap is lowered at a time and none carries over
    // to the next check.
    auto failsWith = [&](DecodeOptions options, const char* what) {
        const DecodeResult result = TryDecode(save, options);
        EXPECT_FALSE(result.ok()) << what;
        EXPECT_NE(result.error.find(what), std::string::npos) << result.error;
    };
    DecodeOptions o;
    // One byte less than the save has, the highest limit that must still refuse it.
    o.maxFileSize = save.size() - 1;
    failsWith(o, "exceed the cap");
    o = {};
    o.maxRecords = 20;
    failsWith(o, "more than 20 records");
    o = {};
    o.maxStringBytes = 8;
    failsWith(o, "exceeds the cap of 8");
    o = {};
    o.maxDepth = 4;
    failsWith(o, "deeper than 4");
    o = {};
    o.maxArrayLength = 3;
    failsWith(o, "bad array length");
    o = {};
    o.maxSlots = 50;
    failsWith(o, "members and elements");
    o = {};
    o.maxTreeNodes = 30;
    failsWith(o, "grows past 30");
    // With the default caps the same bytes decode, so the refusals came from the lowered ones.
    EXPECT_TRUE(TryDecode(save).ok());
}

TEST(Rejection, SharedObjectsCannotBlowUpTheTree) {
    // Each level's list holds the level below twice: 2^40 nodes if expanded, 40 records in the
    // file.
    Value level = ListBuilder(types::Int32()).Add(Value(1)).Build();
    const TypeRef objectType = types::Object();
    // Both elements are the same level, so the file grows steadily while the expanded tree doubles
    // each round: 2, 4, 8 and, after 40 rounds, about 1.1 trillion copies of the innermost list.
    for (int i = 0; i < 40; ++i) {
        level = ListBuilder(objectType).Add(level).Add(level).Build();
    }
    const std::vector<std::uint8_t> bytes = Encode(level);
    DecodeOptions options;
    // Leaves room for 40 nested lists, so that the error is about the tree's growth and not its
    // depth.
    options.maxDepth = 200;
    EXPECT_NE(TryDecode(bytes, options).error.find("grows past"), std::string::npos);
}

TEST(Rejection, DeepNestingInPlaceIsCapped) {
    // Value-type records nested in place, far deeper than the cap: no stack overflow, a clear
    // error.
    StreamBytes s;
    s.header().library(2, "L");
    for (int i = 0; i < 10000; ++i) {
        // Ids must be unique: the root takes 1, the rest -1 to -9999. Each record has one member,
        // and the next record is written as its value.
        s.objectClass(i == 0 ? 1 : -i, "R", 2);
    }
    // A null fills the innermost member and the end record follows, so the stream is complete and
    // depth is what stops it. No options are passed: the default cap has to catch this.
    const DecodeResult result = TryDecode(s.u8(10).end().bytes);
    EXPECT_NE(result.error.find("deeper than"), std::string::npos) << result.error;
}

}  // namespace
