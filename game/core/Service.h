#pragma once
// The service registry: one instance at a time, a map from a service's exact type to the service,
// kept in registration order.
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "game/core/IService.h"

namespace game {

class AnalyticsService;
class AudioService;
class BattleService;
class BoardService;
class CameraService;
class JoystickService;
class TouchService;
class FeedbackService;
class GameFlowService;
class ILevelProgress;
class GlobalEventService;
class LeaderboardService;
class LevelService;
class NarrativeService;
class LootboxesService;
class PlayerService;
class PlayersInfoService;
class QuestsService;
class PoolsService;
class SaveService;
class SceneManagerService;
class UIService;
class SequenceService;
class ServerTimeService;
class TimeScaleService;
class TimerService;
class ITutorialRegistry;
class TutorialService;
class UpgradesService;
class WalletService;

// Raised by Get<T> for a type that is not registered.
class KeyNotFoundException : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

class Service {
public:
    // De-initialises the current registry, if any, then makes a new empty one current.
    static std::shared_ptr<Service> Create();
    // Registers under the object's exact run-time type, replacing (in place) an object of that
    // type.
    static void Register(std::shared_ptr<IService> service);

    template <typename T>
    static T& Get() {
        IService* s = Current().Find(std::type_index(typeid(T)));
        if (!s) throw KeyNotFoundException(NotFoundMessage(typeid(T).name()));
        return static_cast<T&>(*s);
    }
    // The service registered under exactly this type, or null when it is not registered or no
    // registry exists: for teardown code, which may run after the registry went.
    template <typename T>
    static T* TryGet() {
        return _instance ? static_cast<T*>(_instance->Find(std::type_index(typeid(T)))) : nullptr;
    }

    // Whether a registry exists and holds a service of exactly this type.
    template <typename T>
    static bool Has() {
        return Exists() && Current().Find(std::type_index(typeid(T))) != nullptr;
    }

    // Calls OnUpdate of every service in registration order; a failure ends the pass.
    void OnUpdate();
    // Calls DeInit of every service in registration order, then empties the map and clears the
    // current registry.
    void DeInit();

    static bool Exists() { return _instance != nullptr; }
    // Forgets the current registry without de-initialising it (the application is ending).
    static void ReleaseAtExit();
    size_t Count() const { return _services.size(); }
    // The current registry's types, in registration order (none without a registry).
    static std::vector<std::type_index> RegisteredTypes();

    // Typed accessors, defined in the composition root (game/boot), which knows every service.
    // A new service adds its line here and its definition in game/boot/ServiceAccessors.cpp.
    static AnalyticsService& Analytics();
    static AudioService& Audio();
    static game::BattleService& BattleService();
    static game::BoardService& BoardService();
    static CameraService& Camera();
    static FeedbackService& Feedbacks();
    static GameFlowService& GameFlow();
    static GlobalEventService& GlobalEvent();
    static LeaderboardService& Leaderboard();
    static LevelService& Level();
    static NarrativeService& Narrative();
    // Never registered by start-up: it fails like any unregistered type.
    static LootboxesService& Lootboxes();
    // The level numbers, for services that sit below the level model.
    static ILevelProgress& LevelProgress();
    // Never registered by start-up: it fails like any unregistered type.
    static PlayerService& Player();
    static PlayersInfoService& PlayersInfo();
    static QuestsService& Quests();
    static PoolsService& Pools();
    static SaveService& Save();
    static SceneManagerService& SceneManager();
    static UIService& UI();
    static SequenceService& Sequence();
    static ServerTimeService& ServerTime();
    static TimeScaleService& TimeScale();
    static TimerService& Timer();
    static TouchService& Touch();
    static TutorialService& Tutorial();
    // The tagged buttons' way to the tutorial service; null while none is registered.
    static ITutorialRegistry* TutorialRegistry();
    static JoystickService& Joystick();
    static UpgradesService& Upgrades();
    static WalletService& Wallet();

private:
    static Service& Current();
    static std::string NotFoundMessage(const char* typeName);
    IService* Find(std::type_index type) const;

    static inline std::shared_ptr<Service> _instance;
    std::vector<std::pair<std::type_index, std::shared_ptr<IService>>> _services;
};

}  // namespace game
