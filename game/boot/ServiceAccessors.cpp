// The typed accessors of the registry. They need the complete type of every service, so they live
// here in the composition root; game/core only names the services.
#include "game/core/Service.h"

#include "game/battle/BattleService.h"
#include "game/board/BoardService.h"
#include "game/core/GlobalEventService.h"
#include "game/core/SceneManagerService.h"
#include "game/core/TimeScaleService.h"
#include "game/core/TimerService.h"
#include "game/core/pools/PoolsService.h"
#include "game/core/save/SaveService.h"
#include "game/economy/PlayerService.h"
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
#include "game/meta/LootboxesService.h"
#include "game/meta/QuestsService.h"
#include "game/onboarding/narrative/NarrativeService.h"
#include "game/onboarding/tutorial/TutorialService.h"
#include "game/platform/AnalyticsService.h"
#include "game/platform/AudioService.h"
#include "game/platform/FeedbackService.h"
#include "game/platform/ServerTimeService.h"
#include "game/ui/UIService.h"

namespace game {

// These accessors look a service up by its type, so one can be used only once that service is
// registered. During start-up this follows the order in ServiceHandler.cpp: the wallet's
// constructor may use Save() and Analytics(), but not Level().
AnalyticsService& Service::Analytics() { return Get<AnalyticsService>(); }
AudioService& Service::Audio() { return Get<AudioService>(); }
// The game:: prefix is needed inside the body, because there the plain name BattleService finds
// this member function and not the class. BoardService has the same clash.
game::BattleService& Service::BattleService() { return Get<game::BattleService>(); }
game::BoardService& Service::BoardService() { return Get<game::BoardService>(); }
CameraService& Service::Camera() { return Get<CameraService>(); }
JoystickService& Service::Joystick() { return Get<JoystickService>(); }
TouchService& Service::Touch() { return Get<TouchService>(); }
TutorialService& Service::Tutorial() { return Get<TutorialService>(); }
// Gives the same service as Tutorial(), seen through its registry interface. It uses TryGet and
// returns a pointer, so callers should check for null before use.
ITutorialRegistry* Service::TutorialRegistry() { return TryGet<TutorialService>(); }
FeedbackService& Service::Feedbacks() { return Get<FeedbackService>(); }
// Used during registration itself: the game's sequences are plugged into the flow right after it
// is added, before the level service exists.
GameFlowService& Service::GameFlow() { return Get<GameFlowService>(); }
GlobalEventService& Service::GlobalEvent() { return Get<GlobalEventService>(); }
// Registered last, so no other service's constructor can count on it.
LeaderboardService& Service::Leaderboard() { return Get<LeaderboardService>(); }
LevelService& Service::Level() { return Get<LevelService>(); }
LootboxesService& Service::Lootboxes() { return Get<LootboxesService>(); }
PlayerService& Service::Player() { return Get<PlayerService>(); }
PlayersInfoService& Service::PlayersInfo() { return Get<PlayersInfoService>(); }
QuestsService& Service::Quests() { return Get<QuestsService>(); }
PoolsService& Service::Pools() { return Get<PoolsService>(); }
// Registered first, so the constructors of the services after it may use it.
SaveService& Service::Save() { return Get<SaveService>(); }
SceneManagerService& Service::SceneManager() { return Get<SceneManagerService>(); }
UIService& Service::UI() { return Get<UIService>(); }
SequenceService& Service::Sequence() { return Get<SequenceService>(); }
ServerTimeService& Service::ServerTime() { return Get<ServerTimeService>(); }
TimeScaleService& Service::TimeScale() { return Get<TimeScaleService>(); }
TimerService& Service::Timer() { return Get<TimerService>(); }
UpgradesService& Service::Upgrades() { return Get<UpgradesService>(); }
NarrativeService& Service::Narrative() { return Get<NarrativeService>(); }
WalletService& Service::Wallet() { return Get<WalletService>(); }

// Returns the same object as Level() through a narrower interface, so callers can depend on that
// interface alone. The conversion needs the full LevelService type, which is included above.
ILevelProgress& Service::LevelProgress() { return Get<LevelService>(); }

}  // namespace game
