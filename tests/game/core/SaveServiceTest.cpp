/*
 * Runs SaveService against real files in the TestApp's data folder. A Probe registers itself on
 * construction, LoadGame fills it and SaveGame reads it; tests then check its fields, its log of
 * hook calls and the file decoded again from disk. Streams built by hand with Property and
 * Container let loading be tested apart from saving. The fixture registers the service before a
 * test body creates a probe. The later tests cover overlapping asynchronous saves, writes that
 * fail, files that cannot be read or decoded, and leftover temporaries.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FileSystem.h"
#include "engine/serialization/Builders.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "game/core/ConfigPath.h"
#include "game/core/Service.h"
#include "game/core/save/ISaveable.h"
#include "game/core/save/SaveNames.h"
#include "game/core/save/SaveService.h"
#include "tests/support/TestApp.h"

using namespace game;
using engine::nrbf::MapBuilder;
using engine::nrbf::Value;
namespace fs = std::filesystem;

namespace {

// The enumerators count from 0, so a stored 2 is Wood.
enum class Coin : std::int32_t { Gold, Gems, Wood };
// An enumeration cannot carry a static member as Cell does, so its stored type name comes from
// this overload. The argument only selects the overload; its value is unused.
constexpr const char* SaveTypeName(Coin) { return "CurrencyType"; }

struct Cell {
    std::int32_t QCoord = 0;
    // Optional, so that an absent string and an empty one remain different values.
    std::optional<std::string> CellElement;
    // Memberwise equality lets the tests compare whole vectors of cells.
    bool operator==(const Cell&) const = default;

    // The stored type name is independent of the C++ name. Loading matches it against the class
    // part of the type in the file, whatever namespace stands before it.
    static constexpr const char* SaveTypeName = "BoardService+CellSaveData";
    static constexpr bool SaveAsValueType = true;
    // Pairs each stored name with a pointer to member, so one description can serve both reading a
    // cell and filling one.
    static auto SaveFields() {
        return std::make_tuple(SaveField("QCoord", &Cell::QCoord),
                               SaveField("CellElement", &Cell::CellElement));
    }
};

// A saveable with one property of each marker combination and the value kinds the game saves.
class Probe : public ISaveable {
public:
    // Registration runs in the constructor body, when _name is set and virtual calls already reach
    // Probe's overrides. A SaveService must be registered by then, which the fixture sees to.
    explicit Probe(std::string name = "Probe") : _name(std::move(name)) { RegisterSaveable(); }
    std::string SaveableName() const override { return _name; }
    const SavePropertyTable& SaveProperties() const override {
        using namespace save_markers;
        // Built once and shared by every Probe, so rows refer to members and not to one object.
        // The row order is the order in the file, and tests index by it: Resources is 3, When is
        // 6. If the file lacks a value, Level and Clamped get it from the init hook and the others
        // keep what they had. Only Clamped is validated.
        static const SavePropertyTable table{
            SaveProperty::Field("Level", &Probe::Level, S | I),
            SaveProperty::Field("Plain", &Probe::Plain, S),
            SaveProperty::Accessor<Probe>("Clamped", &Probe::Clamped, &Probe::SetClamped,
                                          S | I | V),
            SaveProperty::Field("Resources", &Probe::Resources, S),
            SaveProperty::Field("Cells", &Probe::Cells, S),
            SaveProperty::Field("Names", &Probe::Names, S),
            SaveProperty::Field("When", &Probe::When, S),
        };
        return table;
    }
    // Gives values that differ from the constructor's, 1 against -7 and 5 against -1, so a test
    // can tell where a value came from. It writes _clamped directly, so "set Clamped" appears in
    // the log only for calls to the setter.
    void FillInitializableProperty(const SaveProperty& p) override {
        hooks.push_back("init " + p.Name());
        if (p.Name() == "Level") Level = 1;
        if (p.Name() == "Clamped") _clamped = 5;
    }
    // Runs once the value is in place, whether it was stored or initialised. Only values above 10
    // change: 42 becomes 10, while 5 and 3 stay.
    void ValidateProperty(const SaveProperty& p) override {
        hooks.push_back("validate " + p.Name());
        if (p.Name() == "Clamped" && _clamped > 10) _clamped = 10;
    }
    std::int32_t Clamped() const { return _clamped; }
    // Keeps the value as given, without a limit; the limit is applied later by ValidateProperty.
    void SetClamped(std::int32_t v) {
        hooks.push_back("set Clamped");
        _clamped = v;
    }

    std::int32_t Level = -7;
    std::string Plain = "ctor";
    std::map<Coin, std::int32_t> Resources;
    std::vector<Cell> Cells;
    std::vector<std::string> Names;
    engine::nrbf::DateTime When;
    // Call log in order of arrival. It has no row in the table, so it is not saved.
    std::vector<std::string> hooks;

private:
    std::string _name;
    std::int32_t _clamped = -1;
};

// Builds one stored property by hand. The value may be of any kind, including one that does not
// fit the probe's member, which the mismatch tests rely on.
Value Property(const char* name, Value v) {
    return engine::nrbf::RecordBuilder(PropertyDataType())
        .Add("Name", Value(name))
        .Add("Value", std::move(v))
        .Build();
}
// Wraps the properties in the record stored under a saveable's name. An empty vector gives a
// container with an empty list, which is still a container.
Value Container(std::vector<Value> properties) {
    engine::nrbf::ListBuilder list(PropertyDataType());
    for (auto& p : properties) list.Add(std::move(p));
    return engine::nrbf::RecordBuilder(SaveDataType()).Add("Properties", list.Build()).Build();
}

class SaveServiceTest : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so the TestApp already exists when the
    // service is created.
    SaveServiceTest() {
        Service::Create();
        Service::Register(std::make_shared<SaveService>());
    }
    // The body runs before app is destroyed, so services shut down while the application still
    // exists. The check avoids calling Create when there is no host to shut down.
    ~SaveServiceTest() override {
        if (Service::Exists()) Service::Create()->DeInit();
    }

    SaveService& save() { return Service::Save(); }
    fs::path file() const { return SaveService::GetFilePath(SaveNames::DefaultSave); }
    // Puts a stream on disk without going through SaveService. The view carries an explicit size
    // because the binary data may contain zero bytes, and it stays valid because bytes outlives
    // the call.
    void WriteFile(const Value& root) {
        auto bytes = engine::nrbf::Encode(root);
        engine::WriteFileAtomically(
            file(), std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
    void WriteRaw(const std::string& bytes) { engine::WriteFileAtomically(file(), bytes); }
    // Decodes what is really on disk, independent of the containers the service holds in memory.
    Value ReadFile() const {
        auto bytes = engine::ReadWholeFile(file());
        EXPECT_TRUE(bytes.has_value());
        return engine::nrbf::Decode(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
    }
    // Returns a copy, since the decoded containers end with this call. A missing container records
    // a failure and yields an empty SaveData, so the caller's own checks still run.
    SaveData ContainerInFile(const std::string& name) const {
        auto containers = SaveContainers::FromValue(ReadFile());
        EXPECT_TRUE(containers.has_value());
        const SaveData* d = containers ? containers->Find(name) : nullptr;
        EXPECT_NE(d, nullptr) << name;
        return d ? *d : SaveData{};
    }

    hexpulse::test::TestApp app;
};

TEST_F(SaveServiceTest, FirstLaunchStartsEmptyAndTheFirstSaveCreatesFolderAndFile) {
    Probe probe;
    EXPECT_EQ(SaveService::GetDirectoryPath(), app.dataDir() / "Saves");
    EXPECT_EQ(file(), app.dataDir() / "Saves" / "DefaultSave.kbx");
    // Confirms that nothing has made the folder yet; otherwise the check after SaveGame would not
    // show that saving creates it.
    ASSERT_FALSE(fs::exists(SaveService::GetDirectoryPath()));

    save().LoadGame(SaveNames::DefaultSave);
    EXPECT_TRUE(save().Containers().empty());
    EXPECT_EQ(probe.Level, 1);       // Initializable: the hook's value
    EXPECT_EQ(probe.Plain, "ctor");  // plain Saveable: the constructor's value
    EXPECT_EQ(probe.Clamped(), 5);
    // Hooks follow the table's order, and an initialised value is validated too. Level is not
    // validated, and the setter is not called.
    EXPECT_EQ(probe.hooks,
              (std::vector<std::string>{"init Level", "init Clamped", "validate Clamped"}));

    save().SaveGame(SaveNames::DefaultSave);
    ASSERT_TRUE(fs::exists(file()));
    const SaveData stored = ContainerInFile("Probe");
    // Fatal, because the lines below index the vector up to 6.
    ASSERT_EQ(stored.Properties.size(), 7u);
    EXPECT_EQ(stored.Properties[0].Name, "Level");  // declared order
    EXPECT_EQ(stored.Properties[6].Name, "When");
    EXPECT_EQ(stored.GetProperty<std::int32_t>("Level"), 1);
    // A missing property reads as the type's zero value, while one that holds another type throws.
    EXPECT_EQ(stored.GetProperty<std::int32_t>("Absent"), 0);
    EXPECT_THROW(stored.GetProperty<bool>("Level"), InvalidCastException);
}

TEST_F(SaveServiceTest, StoredValuesAreSetThroughSettersAndValidatedMissingOnesInitialised) {
    WriteFile(MapBuilder(engine::nrbf::types::String(), SaveDataType())
                  .Add(Value("Probe"), Container({Property("Clamped", Value(42)),
                                                  Property("Plain", Value("file"))}))
                  .Build());
    Probe probe;
    save().LoadGame(SaveNames::DefaultSave);
    EXPECT_EQ(probe.Plain, "file");
    EXPECT_EQ(probe.Level, 1);  // missing from the container: its hook
    EXPECT_EQ(probe.Clamped(), 10);
    // The calls follow the probe's table, not the file: Clamped is stored first, yet Level is
    // handled before it. The setter receives 42 and validation then lowers it to 10.
    EXPECT_EQ(probe.hooks,
              (std::vector<std::string>{"init Level", "set Clamped", "validate Clamped"}));
}

// Each of the three mismatches is treated separately and logs one warning. The fallback is the
// same as for an absent value: Level gets 1 from its hook, while Plain and Cells keep what the
// constructor gave them.
TEST_F(SaveServiceTest, AValueOfTheWrongKindCountsAsMissingWithAWarning) {
    WriteFile(MapBuilder(engine::nrbf::types::String(), SaveDataType())
                  .Add(Value("Probe"),
                       Container({Property("Level", Value("seven")), Property("Plain", Value(3)),
                                  Property("Cells", Value(true))}))
                  .Build());
    Probe probe;
    save().LoadGame(SaveNames::DefaultSave);
    EXPECT_EQ(probe.Level, 1);
    EXPECT_EQ(probe.Plain, "ctor");
    EXPECT_TRUE(probe.Cells.empty());
    EXPECT_EQ(app.log().Count(engine::LogType::Warning), 3u);
    EXPECT_TRUE(app.log().Contains(engine::LogType::Warning, "'Level' in 'Probe'"));
}

// Another program declares the game's records and enumerations in namespaces and a library of its
// own; they are matched by class name, in containers too.
TEST_F(SaveServiceTest, ValuesOfAnotherProgramsTypesLoadByClassName) {
    const std::string library = "Other.Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    const engine::nrbf::TypeRef currency{"_Client.Scripts.Wallet.CurrencyType", library};
    // The type name is a parameter because the same cell is stored below under two spellings of a
    // nested class, one with a plus sign and one with a dot.
    auto cell = [&](const char* type, std::int32_t q) {
        return engine::nrbf::RecordBuilder({type, library}, true)
            .Add("QCoord", Value(q))
            .Add("CellElement", Value("Barracks"))
            .Build();
    };
    const engine::nrbf::TypeRef saveData{"Other.Saves.SaveData", library};
    const engine::nrbf::TypeRef propertyData{"Other.Saves.PropertyData", library};
    auto property = [&](const char* name, Value v) {
        return engine::nrbf::RecordBuilder(propertyData)
            .Add("Name", Value(name))
            .Add("Value", std::move(v))
            .Build();
    };
    WriteFile(
        MapBuilder(engine::nrbf::types::String(), saveData)
            .Add(
                Value("Probe"),
                engine::nrbf::RecordBuilder(saveData)
                    .Add(
                        "Properties",
                        engine::nrbf::ListBuilder(propertyData)
                            .Add(property("Resources",
                                          MapBuilder(currency, engine::nrbf::types::Int32())
                                              .Add(engine::nrbf::MakeEnum(currency, 2), Value(44))
                                              .Build()))
                            .Add(property(
                                "Cells",
                                engine::nrbf::ListBuilder(
                                    {"_Client.Scripts.Board.BoardService+CellSaveData", library})
                                    .Add(cell("_Client.Scripts.Board.BoardService+CellSaveData", 3))
                                    .Add(cell("BoardService.CellSaveData", 4))
                                    .Build()))
                            .Build())
                    .Build())
            .Build());
    // Both cells load, although the second one's spelling differs from the list's declared element
    // type. The stored enum value 2 arrives as Coin::Wood.
    Probe probe;
    save().LoadGame(SaveNames::DefaultSave);
    EXPECT_EQ(probe.Resources, (std::map<Coin, std::int32_t>{{Coin::Wood, 44}}));
    EXPECT_EQ(probe.Cells, (std::vector<Cell>{{3, "Barracks"}, {4, "Barracks"}}));
    EXPECT_EQ(app.log().Count(engine::LogType::Warning), 0u);

    // Written back under our own names.
    save().SaveGame(SaveNames::DefaultSave);
    // Index 3 is the place of Resources in the probe's table.
    const Value resources = ContainerInFile("Probe").Properties[3].Value;
    EXPECT_EQ(resources.As<engine::nrbf::Map>()->keyType, GameType("CurrencyType"));
}

// Here the shape fits but the class does not: a list of records, a map with enum keys and a list
// of numbers, each with a foreign element or key type.
TEST_F(SaveServiceTest, AValueOfAnotherClassCountsAsMissingAndTheWarningNamesBothTypes) {
    const engine::nrbf::TypeRef tile{"_Client.Scripts.Board.TileSaveData", "Other.Game"};
    const engine::nrbf::TypeRef difficulty{"_Client.Scripts.Meta.Difficulty", "Other.Game"};
    WriteFile(
        MapBuilder(engine::nrbf::types::String(), SaveDataType())
            .Add(
                Value("Probe"),
                Container(
                    {Property("Cells", engine::nrbf::ListBuilder(tile)
                                           .Add(engine::nrbf::RecordBuilder(tile, true)
                                                    .Add("QCoord", Value(1))
                                                    .Build())
                                           .Build()),
                     Property("Resources", MapBuilder(difficulty, engine::nrbf::types::Int32())
                                               .Add(engine::nrbf::MakeEnum(difficulty, 1), Value(5))
                                               .Build()),
                     // No element to look at, but a list of numbers all the same.
                     Property("Names",
                              engine::nrbf::ListBuilder(engine::nrbf::types::Int32()).Build())}))
            .Build());
    Probe probe;
    // Set before loading so that keeping the old value can be told from loading the file's empty
    // list. The empty list is judged by its declared element type.
    probe.Names = {"ctor"};
    save().LoadGame(SaveNames::DefaultSave);
    EXPECT_TRUE(probe.Cells.empty());
    EXPECT_TRUE(probe.Resources.empty());
    EXPECT_EQ(probe.Names, std::vector<std::string>{"ctor"});
    EXPECT_EQ(app.log().Count(engine::LogType::Warning), 3u);
    // The first text is a complete message; the other two are parts of one. Contains looks for
    // them within the warnings.
    for (const char* text :
         {"Saved value of 'Cells' in 'Probe' is a "
          "System.Collections.Generic.List<_Client.Scripts.Board.TileSaveData>, which does not fit "
          "the property's System.Collections.Generic.List<BoardService+CellSaveData>; it counts as "
          "missing.",
          "'Resources' in 'Probe' is a "
          "System.Collections.Generic.Dictionary<_Client.Scripts.Meta.Difficulty, System.Int32>, "
          "which does not fit the property's "
          "System.Collections.Generic.Dictionary<CurrencyType, System.Int32>",
          "'Names' in 'Probe' is a System.Collections.Generic.List<System.Int32>, which does not "
          "fit the property's System.Collections.Generic.List<System.String>"})
        EXPECT_TRUE(app.log().Contains(engine::LogType::Warning, text)) << text;
}

TEST_F(SaveServiceTest, EveryValueKindSurvivesSaveAndLoad) {
    {
        Probe probe;
        probe.Level = 9;
        probe.Plain = "";
        // Below the limit of 10, so validation on loading leaves it as it is.
        probe.SetClamped(3);
        probe.Resources = {{Coin::Gold, 150}, {Coin::Wood, -2}};
        // Covers a negative number and an absent string; the names below repeat "Intro" to show
        // that duplicates in a list are kept.
        probe.Cells = {{1, "Barracks"}, {-2, std::nullopt}};
        probe.Names = {"Intro", "Intro", "Shop"};
        // Far beyond the range of 32 bits, so a narrowed tick count would not come back equal.
        probe.When = {638400000000000000, engine::nrbf::DateTimeKind::Utc};
        save().SaveGame(SaveNames::DefaultSave);
        // The enum is written as the game's currency enumeration.
        const Value resources = ContainerInFile("Probe").Properties[3].Value;
        const auto* map = resources.As<engine::nrbf::Map>();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->keyType.name, "CurrencyType");
        // The key must be stored as an enum value and not as a bare integer.
        ASSERT_NE(map->pairs[0].key.As<engine::nrbf::Enum>(), nullptr);
    }
    // The first probe is gone by now, so the one created next is the only saveable named "Probe".
    // It starts from constructor values, and whatever differs from them below was loaded.
    save().ResetService();
    Probe loaded;
    save().LoadGame(SaveNames::DefaultSave);
    EXPECT_EQ(loaded.Level, 9);
    EXPECT_EQ(loaded.Plain, "");
    EXPECT_EQ(loaded.Clamped(), 3);
    EXPECT_EQ(loaded.Resources,
              (std::map<Coin, std::int32_t>{{Coin::Gold, 150}, {Coin::Wood, -2}}));
    EXPECT_EQ(loaded.Cells, (std::vector<Cell>{{1, "Barracks"}, {-2, std::nullopt}}));
    EXPECT_EQ(loaded.Names, (std::vector<std::string>{"Intro", "Intro", "Shop"}));
    EXPECT_EQ(loaded.When.ticks, 638400000000000000);
}

// Containers without a registered saveable must survive a load and a save, or progress belonging
// to them would be lost.
TEST_F(SaveServiceTest, ContainersOfUnregisteredSaveablesAreWrittenBackUnchanged) {
    const Value foreign =
        Container({Property("CurrentWinsCount", Value(4)),
                   Property("Favourite", engine::nrbf::MakeEnum(GameType("CurrencyType"), 2))});
    WriteFile(MapBuilder(engine::nrbf::types::String(), SaveDataType())
                  .Add(Value("LootboxesService"), foreign)
                  .Add(Value("PlayersInfoService"), Container({}))
                  .Add(Value("Probe"), Container({Property("Level", Value(3))}))
                  .Build());
    Probe probe;
    // The constructor has registered the probe already.
    save().Register(&probe);  // a second registration leaves one entry
    EXPECT_EQ(save().Saveables().size(), 1u);
    save().LoadGame(SaveNames::DefaultSave);
    EXPECT_EQ(probe.Level, 3);
    probe.Level = 4;
    save().SaveGame(SaveNames::DefaultSave);

    const auto containers = SaveContainers::FromValue(ReadFile());
    ASSERT_TRUE(containers);
    // Still three: saving replaced the probe's container and did not append a second one.
    ASSERT_EQ(containers->size(), 3u);
    EXPECT_EQ(containers->Find("LootboxesService")->ToValue(), foreign);
    EXPECT_TRUE(containers->Find("PlayersInfoService")->Properties.empty());
    EXPECT_EQ(containers->Find("Probe")->GetProperty<std::int32_t>("Level"), 4);

    // With no saveable left, a save writes the loaded map as it is.
    save().Unregister(&probe);
    probe.Level = 5;
    save().SaveGame(SaveNames::DefaultSave);
    // The 5 never reaches the file, because the service no longer reads the probe. The 4 is what
    // the previous save put into the service's own containers.
    EXPECT_EQ(ContainerInFile("Probe").GetProperty<std::int32_t>("Level"), 4);
}

// The service holds plain pointers to its saveables, so each must drop out of the list before its
// memory goes.
TEST_F(SaveServiceTest, ADestroyedSaveableLeavesTheList) {
    {
        Probe gone("Gone");
        EXPECT_EQ(save().Saveables().size(), 1u);
    }
    EXPECT_TRUE(save().Saveables().empty());
    save().SaveGame(SaveNames::DefaultSave);  // nothing dangling to walk
}

// In round 0 the asynchronous save captures 1000 and the synchronous one 2000; the file must hold
// 2000 even if the worker writes late. The outcome depends on timing, hence twenty rounds and a
// large payload.
TEST_F(SaveServiceTest, TheFileEndsWithTheNewestCopyWhenASynchronousSaveFollowsAnAsynchronousOne) {
    Probe probe;
    for (int round = 0; round < 20; ++round) {
        probe.Level = 1000 + round;
        probe.Names.assign(2000, "padding to make the write take a while");
        engine::Task<> pending = save().SaveGameAsync(SaveNames::DefaultSave);
        probe.Level = 2000 + round;  // the async copy was taken already; the game may go on
        save().SaveGame(SaveNames::DefaultSave);
        // Waits for the worker before reading the file, because a late write could otherwise land
        // after the check.
        ASSERT_TRUE(app.StepUntilReal([&] { return pending.IsCompleted(); }));
        EXPECT_TRUE(pending.IsCompletedSuccessfully());
        EXPECT_EQ(ContainerInFile("Probe").GetProperty<std::int32_t>("Level"), 2000 + round);
    }
}

// Eight saves are started without waiting between them, each with its own level from 0 to 7. The
// file must end with 7, whichever order the writes finish in.
TEST_F(SaveServiceTest, AsynchronousSavesInARowEndWithTheLastCopy) {
    Probe probe;
    std::vector<engine::Task<>> tasks;
    for (int i = 0; i < 8; ++i) {
        probe.Level = i;
        tasks.push_back(save().SaveGameAsync(SaveNames::DefaultSave));
    }
    // Polls until every task has completed, since a single unfinished one could still change the
    // file.
    ASSERT_TRUE(app.StepUntilReal([&] {
        for (auto& t : tasks)
            if (!t.IsCompleted()) return false;
        return true;
    }));
    EXPECT_EQ(ContainerInFile("Probe").GetProperty<std::int32_t>("Level"), 7);
}

TEST_F(SaveServiceTest, AWriteInterruptedPartWayLeavesTheOldFileIntact) {
    Probe probe;
    probe.Level = 11;
    save().SaveGame(SaveNames::DefaultSave);
    const auto good = engine::ReadWholeFile(file());
    ASSERT_TRUE(good);

    // The storage fills up part-way through the next write.
    probe.Names.assign(5000, "a long text that makes the new file much larger than the old one");
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Passing the file size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored, the write call fails with an error that the code under test can report.
    auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Lets the new write begin but not finish: the 5000 added names need more than 4096 extra
    // bytes even at one byte each. Only the soft limit is lowered, so the process may raise it
    // again afterwards.
    small.rlim_cur = good->size() + 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    EXPECT_THROW(save().SaveGame(SaveNames::DefaultSave), std::runtime_error);
    // The same failure on the asynchronous path is carried by the task and not thrown at the call.
    engine::Task<> failing = save().SaveGameAsync(SaveNames::DefaultSave);
    ASSERT_TRUE(app.StepUntilReal([&] { return failing.IsCompleted(); }));
    // The limit covers the whole process, so it is lifted before the checks below and any other
    // file output.
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, previousHandler);
    EXPECT_TRUE(failing.IsFaulted());

    EXPECT_EQ(engine::ReadWholeFile(file()), good);
    for (const auto& entry : fs::directory_iterator(SaveService::GetDirectoryPath()))
        EXPECT_EQ(entry.path().filename(), "DefaultSave.kbx");  // no temporary left behind
    save().ResetService();
    Probe again;
    save().LoadGame(SaveNames::DefaultSave);
    EXPECT_EQ(again.Level, 11);
}

// The smallest useful save: one container, "Probe", with Level 3. Building the string from a range
// keeps zero bytes.
std::string ValidStream() {
    auto bytes =
        engine::nrbf::Encode(MapBuilder(engine::nrbf::types::String(), SaveDataType())
                                 .Add(Value("Probe"), Container({Property("Level", Value(3))}))
                                 .Build());
    return std::string(bytes.begin(), bytes.end());
}

// The save file reached through a link that cannot be followed for now (a loop; think of storage
// that is not mounted yet): a read that fails for reasons other than the file's contents, for
// any user (permissions would not stop the superuser). Repair points the link at `target`.
class UnreachableSaveFile {
public:
    // Replaces the file with two links that point at each other, so opening either fails with a
    // loop error. The targets are bare file names, resolved relative to the links' folder, which
    // must already exist.
    explicit UnreachableSaveFile(const fs::path& file)
        : _file(file), _hop(file.string() + ".link") {
        fs::remove(_file);
        fs::create_symlink(_hop.filename(), _file);
        fs::create_symlink(_file.filename(), _hop);
    }
    // Only the second link changes, so the save path remains a link and now resolves through it to
    // the target. The target must lie in the same folder, because only its file name is used.
    void Repair(const fs::path& target) {
        fs::remove(_hop);
        fs::create_symlink(target.filename(), _hop);
    }

private:
    fs::path _file;
    fs::path _hop;
};

TEST_F(SaveServiceTest, AFileThatCannotBeReadStaysAndIsNotSavedOverUntilALoadReadsIt) {
    {
        Probe first;
        first.Level = 11;
        save().SaveGame(SaveNames::DefaultSave);
    }
    const fs::path kept = SaveService::GetDirectoryPath() / "Kept.kbx";
    // Moved aside first, because the link's constructor removes whatever is at the save path.
    fs::rename(file(), kept);
    const auto good = engine::ReadWholeFile(kept);
    ASSERT_TRUE(good);
    UnreachableSaveFile link(file());
    save().ResetService();
    Probe probe;
    save().LoadGame(SaveNames::DefaultSave);
    EXPECT_EQ(probe.Level, 1);  // the game starts empty
    EXPECT_EQ(app.log().Count(engine::LogType::Error), 1u);
    EXPECT_TRUE(app.log().Contains(engine::LogType::Error, "it is left in place"));
    // Looks at the link itself without following it, which would fail on the loop.
    EXPECT_TRUE(fs::is_symlink(file()));
    EXPECT_FALSE(fs::exists(file().string() + ".corrupt"));

    // The empty game never replaces the file, neither now nor on a worker.
    EXPECT_THROW(save().SaveGame(SaveNames::DefaultSave), std::runtime_error);
    engine::Task<> later = save().SaveGameAsync(SaveNames::DefaultSave);
    ASSERT_TRUE(app.StepUntilReal([&] { return later.IsCompleted(); }));
    EXPECT_TRUE(later.IsFaulted());
    EXPECT_TRUE(fs::is_symlink(file()));

    // Reachable and read at last: the progress is back and saves go on.
    link.Repair(kept);
    // A load that really reads the file lifts the block on saving, and the same probe gets its 11
    // back.
    save().LoadGame(SaveNames::DefaultSave);
    EXPECT_EQ(probe.Level, 11);
    probe.Level = 12;
    save().SaveGame(SaveNames::DefaultSave);
    save().ResetService();
    Probe again;
    save().LoadGame(SaveNames::DefaultSave);
    EXPECT_EQ(again.Level, 12);
}

TEST_F(SaveServiceTest, AnUnreadFileThatIsDeletedIsSavedAgain) {
    // The links are created inside this folder, and nothing has made it yet in this test.
    fs::create_directories(SaveService::GetDirectoryPath());
    UnreachableSaveFile link(file());
    Probe probe;
    save().LoadGame(SaveNames::DefaultSave);
    // Deleting removes the unread file and with it the reason to refuse saving, so no successful
    // load is needed first.
    save().DeleteSaveFile(SaveNames::DefaultSave);
    probe.Level = 4;
    EXPECT_NO_THROW(save().SaveGame(SaveNames::DefaultSave));
    save().ResetService();
    Probe again;
    save().LoadGame(SaveNames::DefaultSave);
    EXPECT_EQ(again.Level, 4);
}

TEST_F(SaveServiceTest, LoadingRemovesTemporariesOfWritesWhoseProcessDied) {
    // Yields the id of a process that did exist and has ended. The child leaves through _exit so
    // that it does not run the test program's exit handlers or flush its copied buffers.
    const pid_t dead = fork();
    if (dead == 0) _exit(0);
    ASSERT_GT(dead, 0);
    // Until the parent has waited for it, an ended child still occupies its process id.
    waitpid(dead, nullptr, 0);
    const std::string self = std::to_string(getpid());
    const std::string gone = std::to_string(dead);
    fs::create_directories(SaveService::GetDirectoryPath());
    WriteRaw(ValidStream());
    struct Name {
        std::string name;
        bool stays;
    };
    // A temporary is the save's file name, then ".tmp", a process id, a dash and a number. If the
    // dead id were 4711, "DefaultSave.kbx.tmp4711-0" goes, while "DefaultSave.kbx.tmp4711" lacks
    // the number and stays.
    const std::vector<Name> names = {
        {"DefaultSave.kbx.tmp" + gone + "-0", false}, {"DefaultSave.kbx.tmp" + gone + "-12", false},
        {"DefaultSave.kbx.tmp" + self + "-3", true},  // a write of this process, still running
        {"Other.kbx.tmp" + gone + "-0", true},        // another save's
        {"DefaultSave.kbx.tmp" + gone, true},         // not a name the writer makes
        {"DefaultSave.kbx.tmpnotes-1", true},
    };
    for (const Name& n : names)
        std::ofstream(SaveService::GetDirectoryPath() / n.name) << "partial";
    Probe probe;
    save().LoadGame(SaveNames::DefaultSave);
    // The cleanup leaves the real save alone, and it loads as usual.
    EXPECT_EQ(probe.Level, 3);
    for (const Name& n : names)
        EXPECT_EQ(fs::exists(SaveService::GetDirectoryPath() / n.name), n.stays) << n.name;
}

TEST_F(SaveServiceTest, NoSaveFolderFailsTheSynchronousCallAndTheAsynchronousTask) {
    Probe probe;
    // A plain file where the folder should be: the folder cannot be made.
    fs::create_directories(SaveService::GetDirectoryPath().parent_path());
    std::ofstream(SaveService::GetDirectoryPath()) << "in the way";
    EXPECT_THROW(save().WriteContainers(SaveNames::DefaultSave), fs::filesystem_error);
    // Optional, so that the task can be created inside the assertion below and still be used after
    // it.
    std::optional<engine::Task<>> task;
    // The caller must get the failure through the task; an exception out of the call itself fails
    // the test.
    ASSERT_NO_THROW(task.emplace(save().WriteContainersAsync(SaveNames::DefaultSave)));
    ASSERT_TRUE(app.StepUntilReal([&] { return task->IsCompleted(); }));
    EXPECT_TRUE(task->IsFaulted());
    fs::remove(SaveService::GetDirectoryPath());
}

std::string Encoded(const Value& root) {
    auto bytes = engine::nrbf::Encode(root);
    return std::string(bytes.begin(), bytes.end());
}

struct BadFile {
    const char* what;
    // A string with its own length, since encoded streams can contain zero bytes.
    std::string bytes;
};

// The first four inputs are not complete, exact streams. The last two decode as streams but have
// the wrong shape for a save. All must end alike: one error, the bytes set aside and an empty
// game.
TEST_F(SaveServiceTest, AFileThatCannotBeDecodedIsKeptAsideAndTheGameStartsEmpty) {
    const std::string valid = ValidStream();
    const std::vector<BadFile> cases = {
        {"not a stream", "this is not a save file"},
        {"empty file", ""},
        {"cut short", valid.substr(0, valid.size() / 2)},
        {"trailing garbage", valid + "xyz"},
        {"root is a list",
         Encoded(engine::nrbf::ListBuilder(engine::nrbf::types::String()).Add(Value("a")).Build())},
        {"container of another type",
         Encoded(MapBuilder(engine::nrbf::types::String(), GameType("Other"))
                     .Add(Value("Probe"),
                          engine::nrbf::RecordBuilder(GameType("Other")).Add("x", Value(1)).Build())
                     .Build())},
    };
    const fs::path aside = fs::path(file().string() + ".corrupt");
    Probe probe;
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so that the count of one error below belongs to this case alone.
        app.log().Clear();
        // The previous case left Level at 1; without this reset the check would pass even if the
        // init hook did not run.
        probe.Level = -7;
        WriteRaw(c.bytes);
        save().LoadGame(SaveNames::DefaultSave);
        EXPECT_TRUE(save().Containers().empty());
        EXPECT_EQ(probe.Level, 1);
        EXPECT_EQ(app.log().Count(engine::LogType::Error), 1u);
        // The bad file is moved, not copied, so the save path is free for the next save.
        EXPECT_FALSE(fs::exists(file()));
        EXPECT_EQ(engine::ReadWholeFile(aside), c.bytes);  // a newer bad file replaces an older one

        save().SaveGame(SaveNames::DefaultSave);
        EXPECT_EQ(engine::ReadWholeFile(aside), c.bytes);  // the save did not destroy it
    }
}

}  // namespace
