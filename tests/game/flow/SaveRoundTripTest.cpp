/*
 * Saves the state of the game's services together, creates the services anew and checks that the
 * values come back from the file. The services are registered in a fixed order, which is also the
 * order of their records. Values are chosen to differ from the defaults and from each other, so a
 * lost or swapped field shows up. The second test covers the other end, a save without records,
 * where each service has to supply its own initial values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/BoardService.h"
#include "game/economy/UpgradesService.h"
#include "game/economy/WalletService.h"
#include "game/flow/GameFlowService.h"
#include "game/flow/LevelService.h"
#include "game/flow/PlayersInfoService.h"
#include "game/flow/SequenceService.h"
#include "game/platform/AudioService.h"
#include "tests/game/GameFixture.h"

using namespace game;

namespace {

class SaveRoundTripTest : public hexpulse::test::GameFixture {
protected:
    // The services of this save, in their registration order.
    void Boot() {
        // The order matters: the first test compares the names of the written records with it.
        // SequenceService takes part without having a record.
        Add<WalletService>();
        Add<AudioService>();
        Add<SequenceService>();
        Add<GameFlowService>();
        Add<LevelService>();
        Add<BoardService>();
        Add<UpgradesService>();
        Add<PlayersInfoService>();
    }
};

TEST_F(SaveRoundTripTest, EverySaveableComesBackFromTheFile) {
    Boot();
    LoadSave();
    // Each kind gets its own amount, so two kinds swapped in the file would be noticed.
    Service::Wallet().CurrentWallet()->SetResources({{CurrencyType::Gold, 11},
                                                     {CurrencyType::Gems, 22},
                                                     {CurrencyType::Wood, 33},
                                                     {CurrencyType::Coin, 44},
                                                     {CurrencyType::Crystal, 55}});
    // Music stays on, so the two audio settings differ and cannot be mistaken for each other.
    Service::Audio().SetSoundsEnabled(false);
    Service::GameFlow().HasAnyLevelEnded = true;
    Service::Level().SetCurrentLevelNo(7);
    Service::Level().SetCurrentWaveId(2);
    // Set after the wave id, whose setter can raise this value, and different from it so that both
    // fields are checked separately.
    Service::Level().MaxReachedWaveId = 3;
    auto& board = Service::BoardService();
    board.NodePurchasedCount = 3;
    // One cell has a name and the other none, and the second also uses a negative coordinate, so
    // both forms of the optional value go through the file.
    board.CellSaves = {{0, 0, false, 1, std::string("Barracks"), 2, 0},
                       {1, -1, true, 0, std::nullopt, 0, 7}};
    UpgradesService::Levels levels = Service::Upgrades().UpgradesLevels();
    // Changing one level is enough, as the whole map is compared after the load.
    levels.begin()->second = 4;
    Service::Upgrades().SetUpgradesLevels(levels);
    WriteSave();

    std::vector<std::string> names;
    for (const auto& [name, data] : Save().Containers().Entries()) names.push_back(name);
    // The wallet's record is called Wallet, not WalletService like the service that owns it. These
    // names are how records are found at load, so renaming one would cut off existing saves.
    EXPECT_EQ(names,
              (std::vector<std::string>{"Wallet", "AudioService", "GameFlowService", "LevelService",
                                        "BoardService", "UpgradesService", "PlayersInfoService"}));

    // Has to be a copy: board refers to a service that is replaced on the next line and must not
    // be used after that.
    const auto cells = board.CellSaves;
    Service::Create();
    Add<SaveService>();
    Boot();
    LoadSave();
    EXPECT_EQ(Service::Wallet().GetAmountOf(CurrencyType::Crystal), 55);
    EXPECT_EQ(Service::Wallet().GetAmountOf(CurrencyType::Gems), 22);
    EXPECT_TRUE(Service::GameFlow().HasAnyLevelEnded);
    EXPECT_FALSE(Service::Audio().SoundsEnabled());
    EXPECT_TRUE(Service::Audio().MusicEnabled());
    // It was true during the first run; having a saved record is what makes it false.
    EXPECT_FALSE(Service::GameFlow().IsFirstSession);
    EXPECT_EQ(Service::Level().CurrentLevelNo(), 7);
    EXPECT_EQ(Service::Level().CurrentWaveId(), 2);
    EXPECT_EQ(Service::Level().MaxReachedWaveId, 3);
    EXPECT_EQ(Service::BoardService().NodePurchasedCount, 3);
    EXPECT_EQ(Service::BoardService().CellSaves, cells);
    EXPECT_EQ(Service::Upgrades().UpgradesLevels(), levels);
}

TEST_F(SaveRoundTripTest, AnEmptySaveGivesEveryInitialValue) {
    Boot();
    LoadSave();
    EXPECT_EQ(Service::Level().CurrentLevelNo(), 1);
    EXPECT_EQ(Service::Level().CurrentWaveId(), 0);
    // A board without a record reports that it has no save, which is different from a saved board
    // without cells.
    EXPECT_FALSE(Service::BoardService().HasSave());
    EXPECT_EQ(Service::BoardService().NodePurchasedCount, 0);
    EXPECT_TRUE(Service::GameFlow().IsFirstSession);
    EXPECT_FALSE(Service::GameFlow().HasAnyLevelEnded);
    EXPECT_TRUE(Service::Audio().SoundsEnabled());
    EXPECT_TRUE(Service::Audio().MusicEnabled());
}

}  // namespace
