// The save of another program: the platform's own formatter (Mono) writes it from that program's
// declarations of the game's records, which sit in namespaces of their own
// ("_Client.Scripts.Wallet.CurrencyType", "_Client.Scripts.Board.BoardService+CellSaveData") in a
// library of another name. The whole game boots on it with every value in place, and the
// platform reads back what the game saves next.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/serialization/NrbfReader.h"
#include "game/board/BoardService.h"
#include "game/boot/GameContent.h"
#include "game/core/ConfigPath.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/core/save/SaveNames.h"
#include "game/core/save/SaveService.h"
#include "game/economy/CurrencyType.h"
#include "game/economy/WalletService.h"
#include "game/flow/GameFlowService.h"
#include "game/flow/LevelGroup.h"
#include "game/flow/LevelService.h"
#include "game/meta/LeaderboardService.h"
#include "game/onboarding/tutorial/TutorialService.h"
#include "game/platform/ServerTimeConfig.h"
#include "tests/support/TestApp.h"
#include "tests/support/UiTestHelpers.h"

namespace {

using namespace game;
namespace fs = std::filesystem;

const fs::path kFixture = fs::path(HEXPULSE_SAVE_FIXTURES) / "foreign.kbx";

class ForeignSave : public ::testing::Test {
protected:
    // Runs the foreign peer; its standard output, or the test fails with its errors.
    std::string Peer(const std::string& command, const fs::path& file) const {
        const fs::path out = dir_.path() / "peer.out";
        const fs::path err = dir_.path() / "peer.err";
        const std::string line =
            std::string("'") + HEXPULSE_MONO + "' '" + HEXPULSE_FOREIGN_SAVE_PEER + "' " + command +
            " '" + file.string() + "' >'" + out.string() + "' 2>'" + err.string() + "'";
        const int status = std::system(line.c_str());
        EXPECT_EQ(status == -1 ? -1 : WEXITSTATUS(status), 0) << Read(err);
        return Read(out);
    }

    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static engine::nrbf::Value DecodeFile(const fs::path& path) {
        const std::string text = Read(path);
        engine::nrbf::DecodeOptions options;
        options.requireSaveRoot = true;
        return engine::nrbf::Decode(
            std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), options);
    }

    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    hexpulse::test::TempDir dir_;
};

TEST_F(ForeignSave, MonoWritesTheSaveThatIsCheckedInUnderTheOtherProgramsNames) {
    const fs::path fresh = dir_.path() / "foreign.kbx";
    Peer("fixture", fresh);
    const engine::nrbf::Value save = DecodeFile(fresh);
    EXPECT_EQ(save, DecodeFile(kFixture));

    // The names the fixture stands for: namespaced types in a library that is not the game's.
    const engine::nrbf::Value wallet =
        SaveData::FromValue(*save.As<engine::nrbf::Map>()->Find(engine::nrbf::Value("Wallet")))
            ->Properties.at(0)
            .Value;
    const engine::nrbf::TypeRef key = wallet.As<engine::nrbf::Map>()->keyType;
    EXPECT_EQ(key.name, "_Client.Scripts.Wallet.CurrencyType");
    EXPECT_TRUE(key.library.starts_with("ForeignSavePeer,")) << key.library;
}

TEST_F(ForeignSave, TheGameBootsOnItWithEveryValueAndMonoReadsTheGamesNextSave) {
    hexpulse::test::TestAppOptions options;
    options.dataDir = dir_.path() / "data";
    auto app = std::make_unique<hexpulse::test::TestApp>(options);
    const fs::path file = SaveService::GetFilePath(SaveNames::DefaultSave);
    fs::create_directories(file.parent_path());
    fs::copy_file(kFixture, file);

    ConfigsData::ResetForTests();
    RegisterGameContent();
    // The clock asks nobody: the test stays on this machine.
    engine::Resources::Inject(ConfigPath::ServerTime, std::make_shared<ServerTimeConfig>());
    engine::SceneLoader::LoadScene(Scenes::Preload);
    ASSERT_TRUE(app->StepUntilReal([] {
        if (!Service::TryGet<GameFlowService>() ||
            hexpulse::test::UiDriver::Find("SceneLoadingWindow"))
            return false;
        const LevelGroup* group = Service::Level().CurrentLevelGroup.get();
        return Service::GameFlow().State == GameState::Prepare && group && group->EnemyManager;
    }));

    for (const engine::LogLine& line : app->log().Lines())
        EXPECT_TRUE(line.type != engine::LogType::Warning ||
                    (line.message.find("counts as missing") == std::string::npos &&
                     line.message.find("does not fit") == std::string::npos))
            << line.message;
    const WalletService& wallet = Service::Wallet();
    EXPECT_EQ(wallet.GetAmountOf(CurrencyType::Coin), 901);
    EXPECT_EQ(wallet.GetAmountOf(CurrencyType::Gold), 2345);
    EXPECT_EQ(wallet.GetAmountOf(CurrencyType::Crystal), 6);
    EXPECT_EQ(Service::Level().CurrentLevelNo(), 3);
    EXPECT_EQ(Service::Level().CurrentWaveId(), 1);
    EXPECT_EQ(Service::Tutorial()._completedTutorials,
              (std::vector<std::string>{"Battle1_Wave1", "Battle1_Wave2", "TroopUpgrade",
                                        "Tutorial_Day1_Building"}));
    const auto& bots = Service::Leaderboard().LeaderboardData().LeaderboardPlayersData;
    ASSERT_EQ(bots.size(), 4u);
    EXPECT_EQ(bots[0].name, "Orsolya");
    EXPECT_EQ(bots[3].points, 88);

    // The running board is the saved one: the record rebuilt from its cells, as the board saves
    // after a change, holds the raised barracks and the used deposit.
    BoardService& board = Service::BoardService();
    board.UpdateCellSaves(nullptr, -1, true);
    ASSERT_EQ(board.CellSaves.size(), 36u);
    EXPECT_EQ(board.CellSaves[14], (BoardService::CellSaveData{2, 1, false, 1, "Barracks", 2, 0}));
    EXPECT_EQ(board.CellSaves[6].ResourceAmount, 2);

    // What the game wrote, the platform reads into the other program's types with every value as
    // it was; the game adds only the purchases record it keeps beside the upgrade levels.
    std::vector<std::string> expected = Lines(Peer("dump", kFixture));
    for (auto it = expected.begin(); it != expected.end(); ++it)
        if (it->starts_with("UpgradesService.UpgradesLevels")) {
            expected.insert(it + 1, "UpgradesService.UnlockedByPurchase = []");
            break;
        }
    const std::vector<std::string> next = Lines(Peer("dump", file));
    EXPECT_EQ(next, expected);
    EXPECT_EQ(next.size(), 15u);

    app.reset();
    ConfigsData::ResetForTests();
}

}  // namespace
