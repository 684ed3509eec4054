// Type names as other programs spell them: the game's classes under namespaces and nestings of
// their own, inside generic arguments with their libraries; matched by class name alone.

#include <gtest/gtest.h>

#include "engine/serialization/TypeName.h"

namespace {

using namespace engine::nrbf;

// Both constants name a dictionary from CurrencyType to int. They differ in the first argument
// alone: its namespace, its library and that library's version.
constexpr const char* kMonoWallet =
    "System.Collections.Generic.Dictionary`2[[_Client.Scripts.Wallet.CurrencyType, Other.Game, "
    "Version=0.0.0.0, Culture=neutral, PublicKeyToken=null],[System.Int32, mscorlib, "
    "Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
constexpr const char* kOurWallet =
    "System.Collections.Generic.Dictionary`2[[CurrencyType, Hexpulse.Game, Version=1.0.0.0, "
    "Culture=neutral, PublicKeyToken=null],[System.Int32, mscorlib, Version=4.0.0.0, "
    "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";

TEST(TypeNames, ClassesMatchByTheirSimpleNameWhateverTheirNamespaceNestingAndLibrary) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    // Each name comes down to the part after its last dot or plus: BoardService.CellSaveData and
    // BoardService+CellSaveData both give CellSaveData. The whole of that part has to agree, so
    // LeaderboardData does not match LeaderboardPlayerData. An array suffix counts as part of the
    // name, and a list never equals its bare element type. Generic arguments are compared by the
    // same rule at every depth, as the list of lists shows.
    const Case cases[] = {
        {"_Client.Scripts.Wallet.CurrencyType", "CurrencyType", true},
        {"_Client.Scripts.Board.BoardService+CellSaveData", "BoardService+CellSaveData", true},
        {"BoardService.CellSaveData", "BoardService+CellSaveData", true},
        {"CellSaveData", "BoardService+CellSaveData", true},
        {"_Client.Scripts.Saves.SaveData", "_Client.Scripts.Saves.SaveData", true},
        {"_Client.Scripts.Meta.LeaderboardData", "LeaderboardPlayerData", false},
        {"CurrencyType", "Difficulty", false},
        {"System.Int32", "System.Int64", false},
        {"LeaderboardPlayerData[]", "_Client.Scripts.Meta.LeaderboardPlayerData[]", true},
        {"LeaderboardPlayerData[]", "LeaderboardPlayerData", false},
        // Generic containers: the arguments match by class name, libraries aside.
        {kMonoWallet, kOurWallet, true},
        {"System.Collections.Generic.List`1[[_Client.Scripts.Board.BoardService+CellSaveData, "
         "Other.Game]]",
         "System.Collections.Generic.List`1[[BoardService+CellSaveData, Hexpulse.Game, "
         "Version=1.0.0.0, Culture=neutral, PublicKeyToken=null]]",
         true},
        {"System.Collections.Generic.List`1[[System.String, mscorlib]]",
         "System.Collections.Generic.List`1[[System.Int32, mscorlib]]", false},
        {"System.Collections.Generic.List`1[[System.String, mscorlib]]", "System.String", false},
        {"System.Collections.Generic.List`1[[System.Collections.Generic.List`1[[Other.Name, "
         "Other]], mscorlib]]",
         "System.Collections.Generic.List`1[[System.Collections.Generic.List`1[[Name, Ours]], "
         "mscorlib]]",
         true},
        {"System.Collections.Generic.Dictionary`2[[System.String, mscorlib],[System.Int32, "
         "mscorlib]]",
         kOurWallet, false},
        // A malformed name matches only itself.
        {"System.Collections.Generic.List`1[[Broken", "System.Collections.Generic.List`1[[Broken",
         true},
        {"System.Collections.Generic.List`1[[Broken", "System.Collections.Generic.List`1[[Other",
         false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SameClassName(c.a, c.b), c.same) << c.a << " / " << c.b;
        // The match must be symmetric, so each pair is also tried the other way round; this
        // matters where just one side has a namespace or an array suffix.
        EXPECT_EQ(SameClassName(c.b, c.a), c.same) << c.b << " / " << c.a;
    }
}

TEST(TypeNames, ReadableNamesLeaveTheLibrariesOut) {
    EXPECT_EQ(SimpleName("_Client.Scripts.Board.BoardService+CellSaveData"), "CellSaveData");
    EXPECT_EQ(SimpleName(kMonoWallet), "Dictionary`2");
    // The readable form swaps the arity mark and square brackets for angle brackets. It drops
    // library, version, culture and key from each argument but keeps the namespaces, unlike
    // SimpleName.
    EXPECT_EQ(ReadableName(kMonoWallet),
              "System.Collections.Generic.Dictionary<_Client.Scripts.Wallet.CurrencyType, "
              "System.Int32>");
    // A name without generic arguments comes back unchanged, including the plus of a nested class.
    EXPECT_EQ(ReadableName("BoardService+CellSaveData"), "BoardService+CellSaveData");
    // The list is empty, so its element type can come just from the TypeRef it carries, not from
    // an item. The library "Other" is left out here too.
    EXPECT_EQ(ReadableTypeOf(Value(List{TypeRef{"_Client.Scripts.Meta.Row", "Other"}, {}})),
              "System.Collections.Generic.List<_Client.Scripts.Meta.Row>");
    EXPECT_EQ(ReadableTypeOf(Value(7)), "System.Int32");
    // A default Value holds nothing and has no type to name, so the word null stands in for one.
    EXPECT_EQ(ReadableTypeOf(Value()), "null");
}

}  // namespace
