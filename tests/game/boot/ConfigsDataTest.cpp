/*
 * Tests how ConfigsData loads its config assets, from small JSON files written to a temporary
 * folder and, in the last test, from the shipped assets. Each test writes its files first, starts
 * an app, registers the game content, resets ConfigsData and steps frames until the load task
 * completes. The results are read from the static accessors and from the app's log. Since
 * ConfigsData is static, it is reset after a test as well as before a load.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/resources/AssetTypes.h"
#include "engine/resources/Templates.h"
#include "game/boot/GameContent.h"
#include "game/core/AppConfig.h"
#include "game/core/AssetAsyncLoader.h"
#include "game/core/ConfigsData.h"
#include "game/core/ConfigsList.h"
#include "game/economy/CellElementSO.h"
#include "game/economy/UpgradesConfig.h"
#include "tests/support/TestApp.h"

using namespace game;

namespace {

// The frame rates differ, 30 here and 45 inside the wrapper, so a test can tell which asset filled
// a slot.
constexpr const char* kApp = R"({"$type":"AppConfig","TargetFrameRate":30})";
constexpr const char* kWrapper =
    R"({"$type":"ConfigABWrapper","_configs":[{"$type":"AppConfig","TargetFrameRate":45}]})";

struct Files {
    const char* appConfig;  // null: no file
    // Null leaves this file out as well.
    const char* wrapper;
};

class ConfigsDataTest : public ::testing::Test {
protected:
    // Writes the requested files, starts an app on them and runs the load for a limited number of
    // frames. It does not check the outcome: the load may have failed or still be running, so each
    // test looks at load itself.
    void Boot(const Files& f) {
        auto dir = assets.path() / "Resources" / "Configs";
        std::filesystem::create_directories(dir);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the app starts.
        if (f.appConfig) std::ofstream(dir / "AppConfig.json") << f.appConfig;
        if (f.wrapper) std::ofstream(dir / "ABWrapperExample.json") << f.wrapper;
        hexpulse::test::TestAppOptions o;
        o.assetsDir = assets.path();
        app = std::make_unique<hexpulse::test::TestApp>(o);
        RegisterGameContent();
        // Clears what an earlier test loaded, so a slot filled afterwards was filled by this load.
        ConfigsData::ResetForTests();
        load = ConfigsData::Create();
        app->StepUntil([&] { return load.IsCompleted(); }, 10);
    }
    void TearDown() override { ConfigsData::ResetForTests(); }

    // Members are destroyed in reverse order: the load task first, then the app, and the folder it
    // reads from last.
    hexpulse::test::TempDir assets;
    std::unique_ptr<hexpulse::test::TestApp> app;
    engine::Task<> load;
};

TEST_F(ConfigsDataTest, LoadsTheSlotsAndTheWrapperEntry) {
    Boot({kApp, kWrapper});
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    ASSERT_TRUE(ConfigsData::App());
    EXPECT_EQ(ConfigsData::App()->TargetFrameRate, 30);
    EXPECT_EQ(ConfigsData::App()->ScreenSleepTimeout, -1);  // default kept
    // Rows 10 and 23 write one slot: the wrapper itself is no app settings asset (none), then its
    // entry 0, which completes last.
    ASSERT_TRUE(ConfigsData::ABWrapperTestConfigForTests());
    EXPECT_EQ(ConfigsData::ABWrapperTestConfigForTests()->TargetFrameRate, 45);
    EXPECT_EQ(ConfigsData::Wallet(), nullptr);  // not among these assets: none
}

TEST_F(ConfigsDataTest, TheLoadsStartInTheirRowOrder) {
    // Every single asset but the wrapper is missing, and each load completes on the frame after
    // its start, in the order started: the missing-asset errors come in row order.
    Boot({nullptr, kWrapper});
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    std::vector<std::string> missing;
    const std::string prefix = "Asset not load: ";
    for (const engine::LogLine& line : app->log().Lines())
        if (line.type == engine::LogType::Error && line.message.starts_with(prefix))
            missing.push_back(line.message.substr(prefix.size()));
    const std::vector<std::string> rows = {
        "Configs/AppConfig", "Configs/PoolConfig", "Configs/DebugItemsConfig",
        "Configs/AudiosConfig", "Configs/WindowsConfig", "Configs/FeedbackConfig",
        "Configs/WalletConfig", "Configs/Levels/LevelFunnelConfig", "Configs/CameraConfig",
        // the wrapper, index -1
        "Configs/Tutorials/TutorialConfig", "Configs/Upgrades/UpgradesConfig",
        "Configs/Tutorials/NarrativeGlobalConfig", "Configs/PlayerConfig", "Configs/JoystickConfig",
        "Configs/StatsConfig", "Configs/ColorConfig", "Configs/BoardConfig", "Configs/RewardConfig",
        "Configs/TroopsConfig", "Configs/ServerTimeConfig", "Configs/LeaderboardConfig",
        "Configs/PlayersInfoConfig",
        // the wrapper, index 0; then the element folder, loaded at once
    };
    // Compares the whole list, so an extra, absent or moved load fails too; a new config asset
    // needs its row at the place where its load starts.
    EXPECT_EQ(missing, rows);
}

TEST_F(ConfigsDataTest, MissingAssetIsLoggedAndAnswersNone) {
    Boot({nullptr, kWrapper});
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_EQ(ConfigsData::App(), nullptr);
    // A missing single asset leaves its slot empty and an error in the log, but the load as a
    // whole still succeeds.
    EXPECT_TRUE(app->log().Contains(engine::LogType::Error, "Asset not load: Configs/AppConfig"));
}

TEST_F(ConfigsDataTest, AssetOfTheWrongTypeAnswersNoneSilently) {
    // The wrapper's text goes into AppConfig.json, so the file is found and read but holds another
    // type than the slot wants.
    Boot({kWrapper, kWrapper});
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_EQ(ConfigsData::App(), nullptr);
    EXPECT_FALSE(app->log().Contains(engine::LogType::Error, "Configs/AppConfig"));
}

TEST_F(ConfigsDataTest, WrapperIndexOnANonWrapperOrOutsideTheListFailsTheLoad) {
    // The first text is valid but no wrapper; the second is a wrapper whose empty list has no
    // entry 0.
    for (const char* wrapper : {kApp, R"({"$type":"ConfigABWrapper","_configs":[]})"}) {
        TearDown();
        // The old app is gone before Boot makes the next one. Boot then writes over the files of
        // the previous round in the same folder.
        app.reset();
        Boot({kApp, wrapper});
        EXPECT_TRUE(load.IsFaulted()) << wrapper;
    }
}

struct Card : engine::ScriptableObject {
    // This is the name the loader prints for an empty folder; the name in the JSON files is the
    // one registered below, Card.
    static constexpr const char* FullTypeName = "Tests.Card";
    int Value = 0;
    void Read(const engine::AssetReader& r) { r.Field("Value", Value); }
};

TEST_F(ConfigsDataTest, FolderLoaderLogsAnEmptyFolderAndListFindsTheFirstByName) {
    auto dir = assets.path() / "Resources" / "Cards";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "a.json") << R"({"$type":"Card","Value":1})";
    std::ofstream(dir / "b.json") << R"({"$type":"Card","Value":2})";
    Boot({kApp, kWrapper});
    // Has to come before StartLoading, which needs the registration to turn the files into Card
    // objects.
    engine::AssetTypes::Register<Card>("Card");

    std::vector<std::shared_ptr<Card>> got;
    ConfigsListLoader<Card> loader;
    auto t = loader.StartLoading("Cards/", [&](auto list) { got = std::move(list); });
    // No frame is stepped in between: the folder load finishes inside the call, and its callback
    // has already filled got.
    EXPECT_TRUE(t.IsCompleted());
    ASSERT_EQ(got.size(), 2u);
    ConfigsList<Card> list(got);
    // The files hold no name of their own; the card from b.json is found under its file name
    // without the extension.
    EXPECT_EQ(list.GetConfig("b")->Value, 2);
    EXPECT_EQ(list.GetConfig("B"), nullptr);  // exact, case-sensitive

    auto twin = std::make_shared<Card>();
    twin->name = "a";
    twin->Value = 9;
    // Both entries are named a, with the values 1 and 9, so the value returned tells which of them
    // was picked.
    ConfigsList<Card> dup({got[0], twin});
    EXPECT_EQ(dup.GetConfig("a")->Value, 1);  // the first in loaded order

    (void)loader.StartLoading("Empty/", [&](auto loaded) { got = std::move(loaded); });
    // got held two cards before this call, so finding it empty shows that the callback ran even
    // though nothing was found.
    EXPECT_TRUE(got.empty());
    EXPECT_TRUE(app->log().Contains(engine::LogType::Error,
                                    "Configs Tests.Card not found in path: Empty/"));
}

}  // namespace

TEST(ConfigsDataElements, AnEmptyElementFolderIsLoggedAndLeavesAnEmptyList) {
    hexpulse::test::TempDir assets;
    std::filesystem::create_directories(assets.path() / "Resources" / "Configs" / "CellElements");
    // The wrapper must be valid here, because a bad one makes the whole load fail; the other
    // single assets may be missing.
    std::ofstream(assets.path() / "Resources" / "Configs" / "ABWrapperExample.json") << kWrapper;
    hexpulse::test::TestAppOptions o;
    o.assetsDir = assets.path();
    hexpulse::test::TestApp app(o);
    RegisterGameContent();
    ConfigsData::ResetForTests();
    auto load = ConfigsData::Create();
    app.StepUntil([&] { return load.IsCompleted(); }, 10);
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    ASSERT_TRUE(ConfigsData::CellElementConfigs());
    EXPECT_TRUE(ConfigsData::CellElementConfigs()->Configs.empty());
    EXPECT_TRUE(app.log().Contains(
        engine::LogType::Error, "Configs CellElementSO not found in path: Configs/CellElements/"));
    // There is no fixture in this test to reset the static state, so it does so itself.
    ConfigsData::ResetForTests();
}

TEST(ConfigsDataElements, TheShippedElementsAreLoadedAndTheUpgradesShareThem) {
    hexpulse::test::TestApp app;
    RegisterGameContent();
    ConfigsData::ResetForTests();
    auto load = ConfigsData::Create();
    app.StepUntil([&] { return load.IsCompleted(); }, 10);
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    auto elements = ConfigsData::CellElementConfigs();
    ASSERT_TRUE(elements);
    for (const char* name : {"Barracks", "ArcheryRange", "CannonTower", "PulseSource",
                             "PulseExtender", "GoldDeposit"}) {
        auto def = elements->GetConfig(name);
        ASSERT_TRUE(def) << name;
        EXPECT_TRUE(def->ElementInfo) << name;
        // The definition names its prefab, and a template must be registered under that name for
        // the element to be instantiated.
        EXPECT_TRUE(engine::Templates::Has(def->ElementPrefab)) << name;
    }
    EXPECT_TRUE(elements->GetConfig("PulseSource")->IsSourceDefinition());
    // The upgrade list names the buildings by the same assets.
    bool tower = false;
    // Compares addresses, not contents: a separate copy of the same definition would not count as
    // shared.
    for (const auto& u : ConfigsData::Upgrades()->UpgradeDatas)
        tower |= u.get() == elements->GetConfig("CannonTower").get();
    EXPECT_TRUE(tower);
    ConfigsData::ResetForTests();
}
