/*
 * Builds save games as value trees out of small helpers that nest: Property pairs a name with a
 * value, Container puts properties into a SaveData record, and a save is a map from service name
 * to container. SampleSave is small and fixed, and the round-trip test depends on some of its
 * details, while RealisticSave computes a larger tree in loops. EmptySave is the same kind of map
 * without entries. The using directive makes the engine::nrbf names visible in hexpulse::test
 * wherever this header is included.
 */
#pragma once

// The sample save that the Mono peer writes as tests/fixtures/save/sample.kbx (keep in step
// with Sample() in tests/peer/save/SavePeer.cs), built with our value tree.

#include <string>
#include <utility>
#include <vector>

#include "engine/serialization/Builders.h"

namespace hexpulse::test {

using namespace engine::nrbf;

// The round-trip test searches for this text behind the length byte 0x44 (68), so a change in its
// length has to be made there too.
inline const std::string kGameLibrary =
    "Hexpulse.Game, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// Ties a type name to the game library; the system types in the trees come from types:: or
// TypeRef::System instead.
inline TypeRef GameType(const char* name) { return TypeRef{name, kGameLibrary}; }
inline TypeRef SaveDataType() { return GameType("_Client.Scripts.Saves.SaveData"); }
inline TypeRef PropertyDataType() { return GameType("_Client.Scripts.Saves.PropertyData"); }
// Serves both as the key type of the wallet maps and as the type of single enum values, so both
// places name the same type.
inline TypeRef CurrencyType() { return GameType("CurrencyType"); }

// The value may be of any kind, from a plain bool to a whole list or map. Encode still checks what
// is inside: a date with negative ticks is refused.
inline Value Property(const char* name, Value value) {
    return RecordBuilder(PropertyDataType())
        .Add("Name", Value(name))
        .Add("Value", std::move(value))
        .Build();
}

// Keeps the properties in the order given. Container({}) is valid and yields a record whose
// "Properties" list is present but empty, which is not the same as a null member.
inline Value Container(std::vector<Value> properties) {
    ListBuilder list(PropertyDataType());
    // The loop takes references so that each value can be moved out; properties is this function's
    // own copy, so the caller's values are untouched.
    for (Value& p : properties) {
        list.Add(std::move(p));
    }
    return RecordBuilder(SaveDataType()).Add("Properties", list.Build()).Build();
}

// Pass nullptr as element for a cell with nothing on it: the member then holds a null value
// instead of a string. The member itself is added either way, so all cells have the same seven
// members in the same order.
inline Value Cell(int q, int r, bool locked, int state, const char* element, int level,
                  int amount) {
    // The plus sign is how .NET writes a nested type, here CellSaveData inside BoardService.
    return RecordBuilder(GameType("BoardService+CellSaveData"), true)
        .Add("QCoord", Value(q))
        .Add("RCoord", Value(r))
        .Add("IsLocked", Value(locked))
        .Add("CellState", Value(state))
        .Add("CellElement", element ? Value(element) : Value())
        .Add("Level", Value(level))
        .Add("ResourceAmount", Value(amount))
        .Build();
}

inline Value Player(const char* name, int points, int flag) {
    return RecordBuilder(GameType("LeaderboardPlayerData"))
        .Add("name", Value(name))
        .Add("points", Value(points))
        .Add("flagId", Value(flag))
        .Build();
}

// The players go into an Array, while the other collections here are lists and maps, so this
// record also exercises arrays of records. The update time is a plain int, not a DateTime value.
inline Value Leaderboard(std::vector<Value> players) {
    return RecordBuilder(GameType("LeaderboardData"))
        .Add("LastUpdateDateTime", Value(86400))
        .Add("PlayerPoints", Value(0))
        .Add("LeaderboardPlayersData",
             Value(Array{GameType("LeaderboardPlayerData"), std::move(players)}))
        .Build();
}

inline Value SampleSave() {
    // The keys 0, 1 and 4 leave gaps, and currency 4 has an entry although its amount is zero, so
    // neither the gaps nor the zero may be lost.
    const Value wallet = MapBuilder(CurrencyType(), types::Int32())
                             .Add(MakeEnum(CurrencyType(), 0), Value(150))
                             .Add(MakeEnum(CurrencyType(), 1), Value(3))
                             .Add(MakeEnum(CurrencyType(), 4), Value(0))
                             .Build();
    // The third cell is locked and has a null element, which puts a null string between records
    // that have one.
    const Value cells = ListBuilder(GameType("BoardService+CellSaveData"))
                            .Add(Cell(0, 0, false, 1, "PulseSource", 0, 0))
                            .Add(Cell(1, -1, false, 1, "Barracks", 2, 0))
                            .Add(Cell(1, 0, true, 0, nullptr, 0, 0))
                            .Add(Cell(2, -1, false, 1, "GoldMine", 0, 40))
                            .Build();
    // The second "Intro" is needed: the round-trip test expects the text once in the bytes, which
    // shows something only if the list repeats it. No other string in this save may contain
    // "Intro", or that count would rise.
    const Value tutorials = ListBuilder(types::String())
                                .Add(Value("Intro"))
                                .Add(Value("FirstBuilding"))
                                .Add(Value("Intro"))
                                .Build();
    const Value upgrades = MapBuilder(types::String(), types::Int32())
                               .Add(Value("Damage"), Value(2))
                               .Add(Value("Health"), Value(1))
                               .Build();
    // Containers can nest: each slot is itself a SaveData record with its own properties, held in
    // a list that is the value of a property further out.
    const Value slots =
        ListBuilder(SaveDataType())
            .Add(Container(
                {Property("ConfigName", Value("Wooden")),
                 Property("UnlockTime", MakeDateTime(638400000000000000, DateTimeKind::Utc))}))
            .Build();
    // Keys have to differ, since Encode refuses a map with a repeated key.
    return MapBuilder(types::String(), SaveDataType())
        .Add(Value("Wallet"), Container({Property("Resources", wallet)}))
        .Add(Value("ServerTimeService"), Container({Property("TimeZoneOffset", Value(-7200))}))
        .Add(Value("AudioService"), Container({Property("SoundsEnabled", Value(true)),
                                               Property("MusicEnabled", Value(false))}))
        .Add(Value("GameFlowService"),
             Container({Property("_firstSessionAlreadyHappened", Value(true)),
                        Property("HasAnyLevelEnded", Value(false))}))
        .Add(Value("LevelService"), Container({Property("CurrentLevelNo", Value(4)),
                                               Property("MaxReachedWaveId", Value(12)),
                                               Property("CurrentWaveId", Value(11))}))
        .Add(Value("BoardService"),
             Container({Property("NodePurchasedCount", Value(2)), Property("CellSaves", cells)}))
        .Add(Value("TutorialService"), Container({Property("_completedTutorials", tutorials)}))
        .Add(Value("UpgradesService"), Container({Property("UpgradesLevels", upgrades)}))
        .Add(Value("PlayersInfoService"), Container({}))
        .Add(Value("LeaderboardService"),
             Container({Property("LeaderboardData",
                                 Leaderboard({Player("Ava", 1200, 3), Player("Bo", 800, 0),
                                              Player("Cy", 15, 7)}))}))
        .Add(Value("LootboxesService"),
             Container({Property("CurrentWinsCount", Value(1)), Property("SlotsSaveData", slots),
                        Property("Favourite", MakeEnum(CurrencyType(), 2))}))
        .Build();
}

// Has the same key and value types as the full saves, so the types have to survive without any
// entry to carry them.
inline Value EmptySave() { return MapBuilder(types::String(), SaveDataType()).Build(); }

}  // namespace hexpulse::test

namespace hexpulse::test {

// A save as a long-running player would have it: every registered container, a full board of
// 63 cells and a leaderboard of 100 players. Shared by the peer test and the codec benchmark.
inline Value RealisticSave() {
    ListBuilder cells(GameType("BoardService+CellSaveData"));
    // The position matters: index 4 is "GoldMine", and the loop gives a resource amount to cells
    // with i % 6 == 4. Reordering the names would move the amounts to another element. The final
    // nullptr leaves every sixth cell empty.
    const char* elements[] = {"PulseSource", "Extender", "Barracks", "Tower", "GoldMine", nullptr};
    for (int i = 0; i < 63; ++i) {
        // The 63 cells fill nine columns of seven rows. Taking q / 2 off the row shifts r up the
        // further right a column lies: i = 40 is column 4, row 4 and gives r = 2, while i = 8 is
        // column 8, row 0 and gives r = -4. No two cells share a coordinate pair.
        const int q = i % 9;
        const int r = i / 9 - q / 2;
        // Cells 41 to 62 are locked. Amounts run from 96 at i = 4 down to 42 at i = 58, so a mine
        // is never empty.
        cells.Add(Cell(q, r, i > 40, i % 3, elements[i % 6], i % 4, i % 6 == 4 ? 100 - i : 0));
    }
    // Moved into the leaderboard at the end of the function, so it must not be read after that.
    std::vector<Value> players;
    for (int i = 0; i < 100; ++i) {
        // Points fall by 97 per player, from 10000 to 397 for the last one, so the list is already
        // in descending order and stays positive.
        players.push_back(Player(("Player" + std::to_string(i)).c_str(), 10000 - i * 97, i % 24));
    }
    ListBuilder tutorials(types::String());
    for (const char* t :
         {"Intro", "FirstBuilding", "FirstWave", "Upgrades", "Shop", "Leaderboard"}) {
        tutorials.Add(Value(t));
    }
    MapBuilder upgrades(types::String(), types::Int32());
    for (const char* u : {"Damage", "Health", "PulseSpeed", "Income", "TowerRange", "TroopSpeed"}) {
        // The level comes from the length of the name, which keeps it repeatable: "Damage" has 6
        // letters and gives 1, "PulseSpeed" has 10 and gives 0.
        upgrades.Add(Value(u), Value(static_cast<int>(std::string(u).size() % 5)));
    }
    MapBuilder wallet(CurrencyType(), types::Int32());
    // Currencies 0 to 4 get 17, 1017 and so on up to 4017.
    for (int c = 0; c < 5; ++c) {
        wallet.Add(MakeEnum(CurrencyType(), c), Value(1000 * c + 17));
    }
    return MapBuilder(types::String(), SaveDataType())
        .Add(Value("Wallet"), Container({Property("Resources", wallet.Build())}))
        .Add(Value("ServerTimeService"), Container({Property("TimeZoneOffset", Value(3600))}))
        .Add(Value("AudioService"), Container({Property("SoundsEnabled", Value(true)),
                                               Property("MusicEnabled", Value(true))}))
        .Add(Value("GameFlowService"),
             Container({Property("_firstSessionAlreadyHappened", Value(true)),
                        Property("HasAnyLevelEnded", Value(true))}))
        .Add(Value("LevelService"), Container({Property("CurrentLevelNo", Value(37)),
                                               Property("MaxReachedWaveId", Value(190)),
                                               Property("CurrentWaveId", Value(184))}))
        .Add(Value("BoardService"), Container({Property("NodePurchasedCount", Value(12)),
                                               Property("CellSaves", cells.Build())}))
        .Add(Value("TutorialService"),
             Container({Property("_completedTutorials", tutorials.Build())}))
        .Add(Value("UpgradesService"), Container({Property("UpgradesLevels", upgrades.Build())}))
        .Add(Value("PlayersInfoService"), Container({}))
        .Add(Value("LeaderboardService"),
             Container({Property("LeaderboardData", Leaderboard(std::move(players)))}))
        .Build();
}

}  // namespace hexpulse::test
