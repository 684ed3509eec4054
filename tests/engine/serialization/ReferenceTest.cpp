// How objects find each other: references before and after their target, negative ids of
// records stored in place, library records inside array slots.

#include <gtest/gtest.h>

#include "engine/serialization/NrbfReader.h"
#include "tests/engine/serialization/StreamBytes.h"

namespace {

using namespace hexpulse::test;
using namespace engine::nrbf;

Value RecordA(Value a) {
    return Value(Record{TypeRef{"R", "L"}, {MemberValue{"a", std::move(a)}}, false});
}

TEST(References, ForwardAndBackwardReferencesResolve) {
    const auto forward =
        StreamBytes().header().library(2, "L").objectClass(1, "R", 2).ref(3).string(3, "x").end();
    EXPECT_EQ(Decode(forward.bytes), RecordA(Value("x")));
    const auto backward =
        StreamBytes().header(1).library(2, "L").string(3, "x").objectClass(1, "R", 2).ref(3).end();
    EXPECT_EQ(Decode(backward.bytes), RecordA(Value("x")));
}

TEST(References, NegativeIdsAndMetadataOfRecordsInPlace) {
    // Root 1 holds in place record -5, which holds in place -6 reusing -5's metadata, then a
    // reference to -6 from an array element.
    StreamBytes s;
    s.header().library(2, "L").u8(16).i32(1).i32(2);
    s.objectClass(-5, "R", 2).u8(1).i32(-6).i32(-5).u8(8).u8(8).i32(7);
    s.ref(-6).end();
    const Value root = Decode(s.bytes);
    const Array& array = *root.As<Array>();
    ASSERT_EQ(array.items.size(), 2u);
    Record inner{TypeRef{"R", "L"}, {MemberValue{"a", Value(7)}}, true};
    Record outer{TypeRef{"R", "L"}, {MemberValue{"a", Value(inner)}}, true};
    EXPECT_EQ(array.items[0], Value(outer));
    EXPECT_EQ(array.items[1], Value(inner));
}

TEST(References, LibraryRecordInAnArraySlot) {
    StreamBytes s;
    s.header().u8(16).i32(1).i32(3);
    s.library(2, "L").objectClass(-3, "R", 2).u8(10);
    s.u8(10);
    s.u8(1).i32(-4).i32(-3).string(5, "y");
    s.end();
    const Value root = Decode(s.bytes);
    const Array& array = *root.As<Array>();
    ASSERT_EQ(array.items.size(), 3u);
    EXPECT_TRUE(array.items[0].As<Record>()->Find("a")->IsNull());
    EXPECT_TRUE(array.items[1].IsNull());
    EXPECT_EQ(*array.items[2].Member("a"), Value("y"));
    EXPECT_EQ(array.items[0].As<Record>()->type.library, "L");
}

TEST(References, SystemTypesAreMatchedByBaseNameNotVersion) {
    // A list written by a newer runtime: other core library name and version in the generic
    // argument.
    const std::string name =
        "System.Collections.Generic.List`1[[System.String, System.Private.CoreLib, Version=8.0.0.0, "
        "Culture=neutral, PublicKeyToken=7cec85d7bea7798e]]";
    StreamBytes s;
    s.header().u8(4).i32(1).str(name).i32(3).str("_version").str("_size").str("_items");
    s.u8(0).u8(0).u8(6).u8(8).u8(8);
    s.i32(3).i32(1).ref(2);
    s.u8(17).i32(2).i32(4).string(3, "a").u8(13).u8(3).end();
    const Value root = Decode(s.bytes);
    const List* list = root.As<List>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->elementType, TypeRef::System("System.String"));
    ASSERT_EQ(list->items.size(), 1u);
    EXPECT_EQ(list->items[0], Value("a"));
}

}  // namespace
