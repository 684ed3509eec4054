#include "game/boot/ServiceHandler.h"

#include "engine/core/GameObject.h"
#include "engine/task/Scheduler.h"
#include "game/battle/BattleService.h"
#include "game/board/BoardService.h"
#include "game/core/GlobalEventService.h"
#include "game/core/SceneManagerService.h"
#include "game/core/TimeScaleService.h"
#include "game/core/TimerService.h"
#include "game/core/pools/PoolsService.h"
#include "game/core/save/SaveService.h"
#include "game/economy/UpgradesService.h"
#include "game/economy/WalletService.h"
#include "game/flow/GameFlowService.h"
#include "game/flow/LevelService.h"
#include "game/flow/PlayersInfoService.h"
#include "game/flow/SequenceService.h"
#include "game/input/CameraService.h"
#include "game/input/JoystickService.h"
#include "game/input/TouchService.h"
#include "game/meta/LeaderboardService.h"
#include "game/meta/QuestsService.h"
#include "game/onboarding/narrative/NarrativeService.h"
#include "game/onboarding/tutorial/TutorialService.h"
#include "game/platform/AnalyticsService.h"
#include "game/platform/AudioService.h"
#include "game/platform/FeedbackService.h"
#include "game/platform/ServerTimeService.h"
#include "game/sequences/GameSequences.h"
#include "game/ui/UIService.h"

namespace game {
namespace {

template <typename T>
void Add() {
    // Constructed, then registered at once: a constructor may use every service before it.
    Service::Register(std::make_shared<T>());
}

// The registration order, fixed: a constructor may use only the services above it, and the
// saveables' load order follows it:
// SaveService, AnalyticsService, WalletService, TouchService, ServerTimeService, TimerService,
// GlobalEventService, TimeScaleService, UIService, AudioService, FeedbackService, SequenceService,
// PoolsService, GameFlowService, LevelService, BoardService, CameraService, QuestsService,
// SceneManagerService, TutorialService, UpgradesService, NarrativeService, JoystickService,
// PlayersInfoService, BattleService, LeaderboardService.
void RegisterServices() {
    Add<SaveService>();
    Add<AnalyticsService>();
    Add<WalletService>();
    Add<TouchService>();
    Add<ServerTimeService>();
    Add<TimerService>();
    Add<GlobalEventService>();
    Add<TimeScaleService>();
    Add<UIService>();
    Add<AudioService>();
    Add<FeedbackService>();
    Add<SequenceService>();
    Add<PoolsService>();
    Add<GameFlowService>();
    // The flow's commands run the game's sequences, which sit above it.
    PlugGameSequences(Service::GameFlow());
    Add<LevelService>();
    Add<BoardService>();
    Add<CameraService>();
    Add<QuestsService>();
    Add<SceneManagerService>();
    Add<TutorialService>();
    Add<UpgradesService>();
    Add<NarrativeService>();
    Add<JoystickService>();
    Add<PlayersInfoService>();
    Add<BattleService>();
    Add<LeaderboardService>();
}

}  // namespace

engine::Task<> ServiceHandler::Initialize() {
    engine::DontDestroyOnLoad(&gameObject());
    _service = Service::Create();
    RegisterServices();
    _isInitialized = true;
    co_await engine::NextFrame(destroyCancellationToken());
}

void ServiceHandler::Update() {
    if (_isInitialized) _service->OnUpdate();
}

void ServiceHandler::OnApplicationQuit() { _isAppQuitting = true; }

void ServiceHandler::OnDestroy() {
    if (!_service) return;
    if (!_isAppQuitting) {
        _service->DeInit();
    } else {
        // At exit no service is de-initialised; the registry is only let go.
        Service::ReleaseAtExit();
    }
    _service.reset();
}

}  // namespace game
