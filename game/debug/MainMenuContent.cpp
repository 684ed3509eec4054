/*
 * Lays out the debug menu's main page by creating its widgets in order, with callbacks that run
 * later, when a widget is used. The typed level number is kept on the menu object, where the input
 * writes it and the start button reads it back. Starting a level checks that number against the
 * funnel, passes it to the level service and then starts the game flow. Callbacks that need the
 * menu test their reference to it first and do nothing once it is gone.
 */
#include "game/debug/MainMenuContent.h"

#include <cstdint>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/core/PlayerPrefs.h"
#include "game/core/ConfigsData.h"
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
#include "game/flow/LevelFunnelConfig.h"
#include "game/flow/LevelService.h"

namespace game {
namespace {

// The 64-bit sum keeps a large total over many groups from overflowing an int.
int64_t CountLevels(const std::vector<LevelGroupPrefab>& groups) {
    int64_t n = 0;
    for (const LevelGroupPrefab& g : groups) n += g.LevelsCount();
    return n;
}

// Starts the typed level, or says on the page why it cannot: a number the funnel has no level for
// would only meet the lookups' errors.
void StartLevel(const DDMContext& context, const std::shared_ptr<engine::Ref<DDMLabel>>& message) {
    DDMMain* main = context.Main.get();
    if (!main) return;
    const int levelNo = main->_levelNumber;
    std::string refusal;
    if (!MainMenuContent::IsLevelInFunnel(levelNo))
        refusal = fmt::format("There is no level {0} in the level funnel.", levelNo);
    if (!refusal.empty()) {
        // The label is created on the first refusal and reused afterwards, so repeated failures do
        // not stack up lines on the page.
        if (!*message) *message = DDMLabel::Create(context, refusal);
        else if ((*message)->_label) (*message)->_label->SetText(refusal);
        return;
    }
    // A refusal left from an earlier try is blanked once a valid level starts.
    if (DDMLabel* label = message->get(); label && label->_label) label->_label->SetText("");
    // The number has to be set before the start, so that the game begins on the chosen level.
    Service::Level().SetCurrentLevelNo(levelNo);
    Service::GameFlow().DebugStartGame();
}

}  // namespace

// With 10 levels played once and no looped ones, 10 is accepted and 11 refused; a single looped
// level makes every number from 1 up valid. A missing config or funnel refuses all numbers.
bool MainMenuContent::IsLevelInFunnel(int levelNo) {
    if (levelNo < 1) return false;
    auto config = ConfigsData::LevelFunnel();
    std::shared_ptr<LevelFunnelData> funnel = config ? config->LevelFunnel() : nullptr;
    if (!funnel) return false;
    // Past the levels played once, the looped groups go on forever when they hold any level.
    return levelNo <= CountLevels(funnel->NonLoopedLevelGroups) ||
           CountLevels(funnel->LoopedLevelGroups) > 0;
}

void MainMenuContent::WinWave() {
    GameFlowService& flow = Service::GameFlow();
    LevelService& level = Service::Level();
    // With 5 waves, ids 0 to 3 can be completed this way, while id 4, the last, is left alone.
    if (flow.State == GameState::Gameplay && level.CurrentWaveId() < level.TotalWaves() - 1)
        flow.WaveComplete();
}

void MainMenuContent::Build(const DDMContext& context) {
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
            // Text that does not parse leaves the previous number in place. The range is not
            // checked here but when the level is started.
            if (std::optional<int> value = DebugText::ParseInt32OrLog(text))
                main->_levelNumber = *value;
        });
    // This shared slot starts empty and lives as long as the button's callback, so a later press
    // finds the label an earlier one created.
    auto message = std::make_shared<engine::Ref<DDMLabel>>();
    DDMButton::Create(context, "Start Level", [context, message] { StartLevel(context, message); });
    DDMLabel::Create(context, "Version: " + PlatformUtils::ApplicationVersion());
}

}  // namespace game
