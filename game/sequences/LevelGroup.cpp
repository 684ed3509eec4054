#include "game/flow/LevelGroup.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Templates.h"
#include "game/battle/BattleService.h"
#include "game/battle/EnemyCastle.h"
#include "game/battle/EnemyManager.h"
#include "game/board/Board.h"
#include "game/board/BoardService.h"
#include "game/core/ConfigPath.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/core/save/SaveService.h"
#include "game/economy/WalletConfig.h"
#include "game/economy/WalletService.h"
#include "game/flow/BoardConfig.h"
#include "game/flow/GameFlowService.h"
#include "game/flow/LevelService.h"

namespace game {

LevelGroup::LevelGroup() = default;
LevelGroup::~LevelGroup() = default;

Board* LevelGroup::GetBoard() const { return _board.get(); }

const LevelData* LevelGroup::Level() const {
    if (!Data || Data->LevelsData.empty()) return nullptr;
    return &Data->LevelsData.front();
}

void LevelGroup::Start() {
    // Subscribed through the virtual slot: a derived group's listener is the one called.
    Service::GameFlow().OnStateChanged.Add(
        [this](GameState state, GameState previous) { GameStateChangeListener(state, previous); },
        this);
    _isListening = true;
    Initialize();
}

void LevelGroup::Initialize() {
    LevelService& levels = Service::Level();
    CurrentWaveNo = levels.CurrentWaveId();
    const LevelData* level = Level();
    if (!level) {
        engine::Debug::LogError("LevelGroup: the level group has no level to play.");
        return;
    }
    // A saved wave the level does not have (its waves changed since the save was written) would
    // leave the group with nothing to play: the level starts again from its first wave.
    if (CurrentWaveNo < 0 || CurrentWaveNo >= static_cast<int>(level->Waves.size())) {
        engine::Debug::LogWarning(
            "LevelGroup: the saved wave " + std::to_string(CurrentWaveNo) +
            " is not a wave of this level; the level starts again at wave 0.");
        levels.SetCurrentWaveId(0);
        CurrentWaveNo = 0;
    }
    EnemyManager = std::make_shared<game::EnemyManager>();
    CreateBoard(*level);
    // The wave set-up shows or hides the castle the board placed for this level.
    if (Board* board = _board.get())
        if (engine::GameObject* castle = board->Castle())
            if (auto* enemyCastle = castle->GetComponent<EnemyCastle>())
                EnemyManager->AssignEnemyCastle(*enemyCastle);
    // After the board: the wave set-up places the enemies at the board's spawn cell.
    SetUpWave();
}

void LevelGroup::SetUpWave() {
    const LevelData* level = Level();
    if (!EnemyManager || !level) return;
    if (CurrentWaveNo < 0 || CurrentWaveNo >= static_cast<int>(level->Waves.size())) {
        engine::Debug::LogError("LevelGroup: there is no wave " + std::to_string(CurrentWaveNo) +
                                " to set up.");
        return;
    }
    EnemyManager->SetWaveData(level->Waves[static_cast<size_t>(CurrentWaveNo)]);
}

void LevelGroup::CreateBoard(const LevelData& levelData) {
    auto config = ConfigsData::Board();
    if (!config) throw std::runtime_error("LevelGroup: the board settings are not loaded.");
    LevelGroup* parent = Service::Level().CurrentLevelGroup.get();
    engine::Ref<engine::GameObject> go =
        engine::Instantiate(config->BoardPrefab, parent ? &parent->transform() : &transform());
    Board* board = go ? go->GetComponent<Board>() : nullptr;
    if (!board)
        throw std::runtime_error("LevelGroup: the board template " + config->BoardPrefab +
                                 " makes no board.");
    board->transform().SetPosition({0.0f, 0.0f, 0.0f});
    _board = board;
    Service::BoardService().AssignBoardmanager(board);
    board->Initialize(levelData);
}

void LevelGroup::Update() {
    if (EnemyManager) EnemyManager->OnUpdate(engine::Time::deltaTime);
}

void LevelGroup::GameStateChangeListener(GameState gameState, GameState) {
    if (gameState == GameState::Gameplay) {
        Service::BattleService().CreateBattleGrid();
        if (EnemyManager) EnemyManager->StartSpawning(true);
        return;
    }
    if (gameState != GameState::Prepare || !EnemyManager) return;
    CurrentWaveNo = Service::Level().CurrentWaveId();
    EnemyManager->StartSpawning(false);
    SetUpWave();
    if (CurrentWaveNo >= 1) {
        // Each later wave starts with a fresh handful of gold, kept at once.
        auto wallet = ConfigsData::Wallet();
        const CurrencyData* gold = wallet ? wallet->GetCurrencyData(CurrencyType::Gold) : nullptr;
        if (gold) Service::Wallet().Add(CurrencyType::Gold, gold->InitialValue);
        Service::Save().SaveGame(SaveNames::DefaultSave);
    }
}

void LevelGroup::Win() {
    const LevelData* level = Level();
    const int waves = level ? static_cast<int>(level->Waves.size()) : 0;
    if (CurrentWaveNo < waves - 1) Service::GameFlow().WaveComplete();
    else Service::GameFlow().WinGame();
}

void LevelGroup::OnDestroy() {
    if (Board* board = _board.get()) board->Deinitialize();
    // At exit the registry may already be gone, and with it the event.
    if (_isListening)
        if (auto* flow = Service::TryGet<GameFlowService>()) flow->OnStateChanged.RemoveOwner(this);
    _isListening = false;
}

}  // namespace game
