/*
 * Fills a debug page with controls whose callbacks reach the game through the service registry at
 * the moment of the tap, not while the page is built. The level entry and the start button share
 * one value, the number kept on the menu object, so a typed level must be accepted before starting
 * uses it.
 */
#include "game/debug/MainMenuContent.h"

#include <optional>
#include <string>

#include "engine/core/PlayerPrefs.h"
#include "game/core/Service.h"
#include "game/core/tools/PlatformUtils.h"
#include "game/debug/DDMButton.h"
#include "game/debug/DDMInput.h"
#include "game/debug/DDMLabel.h"
#include "game/debug/DDMMain.h"
#include "game/debug/DDMSubmenu.h"
#include "game/debug/DebugConsole.h"
#include "game/debug/DebugText.h"
#include "game/debug/WalletSubmenu.h"
#include "game/flow/GameFlowService.h"
#include "game/flow/LevelService.h"

namespace game {

void MainMenuContent::WinWave() {
    GameFlowService& flow = Service::GameFlow();
    LevelService& level = Service::Level();
    // With 3 waves the bound is 2: ids 0 and 1 pass, id 2 is refused.
    if (flow.State == GameState::Gameplay && level.CurrentWaveId() < level.TotalWaves() - 1)
        flow.WaveComplete();
}

void MainMenuContent::Build(const DDMContext& context) {
    // Callbacks run after Build returns, so they capture this handle by value and test it before
    // use.
    const engine::Ref<DDMMain> main = context.Main;
    DDMSubmenu::Create(context, "Wallet", [main] {
        if (main) main->CreatePage("Wallet", WalletSubmenu::Build, false);
    });
    DDMButton::Create(context, "Win Game", [] { Service::GameFlow().WinGame(); });
    DDMButton::Create(context, "Lose Game", [] { Service::GameFlow().LoseGame(); });
    DDMButton::Create(context, "Win Wave", WinWave);
    DDMButton::Create(context, "Console", [] { DebugConsole::Initialize().OpenConsoleTab(); });
    // The preferences only (debug clock offset and the like); the save file stays.
    DDMButton::Create(context, "Reset Progress", [] { engine::PlayerPrefs::DeleteAll(); });
    DDMInput::Create(
        context, "Level number", DDMInput::ContentType::IntegerNumber,
        [main] { return std::to_string(main ? main->_levelNumber : 1); },
        [main](const std::string& text) {
            if (!main) return;
            // Text such as "12a" or an empty entry yields no value, leaving the previous number in
            // place.
            if (std::optional<int> value = DebugText::ParseInt32OrLog(text))
                main->_levelNumber = *value;
        });
    // No check: a number without a level meets the level lookups' errors, as any number would.
    DDMButton::Create(context, "Start Level", [main] {
        if (!main) return;
        // Set before the start call, so the game starts with the chosen level already current.
        Service::Level().SetCurrentLevelNo(main->_levelNumber);
        Service::GameFlow().DebugStartGame();
    });
    DDMLabel::Create(context, "Version: " + PlatformUtils::ApplicationVersion());
}

}  // namespace game
