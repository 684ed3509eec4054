#pragma once
// The running application: its world, its frame loop and the modules hooked into that loop.
// Tests and headless runs step frames with a fixed delta; the window runs them on the real clock.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/World.h"

namespace engine {

struct ApplicationOptions {
    // The application's own name: the window's title, and (in lower case) its data folder's.
    std::string name = "Application";
    std::filesystem::path dataDir;    // empty: $XDG_DATA_HOME/<name> or ~/.local/share/<name>
    std::filesystem::path assetsDir;  // empty: $HEXPULSE_ASSETS, else the build's own assets folder
    std::optional<uint32_t> seed;     // seeds engine::Random when set
    float steppedDeltaTime = 1.0f / 64.0f;
};

// The frame stages modules hook into, in the order they run in a frame.
enum class Stage {
    Input,       // before anything else: devices, platform events
    Update,      // after the components' Update: task continuations
    LateUpdate,  // after the components' LateUpdate: tweens, layouts
    Render,
    EndOfFrame,  // after the frame's deferred destroys
    Count
};

// Where a module's hook runs within its stage: hooks run by ascending order, then in the order
// they were added. Modules that share a stage name their place here, so the frame does not depend
// on which module happened to be created first.
namespace StageOrder {
// Stage::Update
inline constexpr int Tasks = 0;        // task continuations
inline constexpr int Network = 10;     // sockets and HTTP transfers pumped
inline constexpr int Navigation = 20;  // the crowd moves its agents
inline constexpr int Animation = 30;   // animators advance and raise their clip events (hits)
inline constexpr int Contacts = 40;    // 2D contacts of where things now stand
// Stage::LateUpdate
inline constexpr int Layout = 0;    // UI layout (a tween's change is laid out the next frame)
inline constexpr int Tweens = 10;   // tweens move transforms, rects and colours
inline constexpr int Cameras = 20;  // the active virtual camera, after the tweens moved it
inline constexpr int Audio = 30;    // sound players follow the frame
}  // namespace StageOrder

// A module's state that lives as long as the application (scheduler, worker pool, input, ...).
class ApplicationExtension {
public:
    virtual ~ApplicationExtension() = default;
    // Called when the application shuts down, before and after its objects are destroyed.
    virtual void OnShutdown() {}
};

class Application {
public:
    explicit Application(ApplicationOptions options = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Current();
    static bool HasCurrent();

    World& world() { return *world_; }
    const ApplicationOptions& options() const { return options_; }

    // One frame with the stepped delta, or with the given unscaled delta in seconds.
    void Step();
    void Step(float unscaledDeltaTime);
    void StepFrames(int frames);
    // Steps frames until `done` answers true, at most maxFrames; answers whether it did.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 10000);
    // Frames on the real clock, paced by targetFrameRate, until Quit() or maxFrames (< 0: no
    // limit).
    void RunRealtime(int maxFrames = -1);

    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    bool isQuitting() const { return quitting_; }

    EventHandle AddStageCallback(Stage stage, std::function<void()> fn, int order = 0);
    void RemoveStageCallback(Stage stage, EventHandle handle);

    template <typename T>
    T& GetExtension() {
        if (T* t = FindExtension<T>()) return *t;
        auto owned = std::make_unique<T>(*this);
        T& ref = *owned;
        extensions_.emplace_back(std::type_index(typeid(T)), std::move(owned));
        return ref;
    }
    template <typename T>
    T* FindExtension() const {
        for (auto& [type, ext] : extensions_)
            if (type == std::type_index(typeid(T))) return static_cast<T*>(ext.get());
        return nullptr;
    }

    static const std::filesystem::path& persistentDataPath();
    static const std::filesystem::path& assetsPath();
    static inline int targetFrameRate = -1;
    static inline bool isHeadless = true;

private:
    void Shutdown();
    void RunStage(Stage stage);

    ApplicationOptions options_;
    std::unique_ptr<World> world_;
    // Per stage, one event per order (run in ascending order); a handle names its order.
    std::vector<std::map<int, Event<>>> stages_;
    std::unordered_map<uint64_t, std::pair<int, EventHandle>> stageHandles_;
    uint64_t nextStageHandle_ = 0;
    std::vector<std::pair<std::type_index, std::unique_ptr<ApplicationExtension>>> extensions_;
    bool quitRequested_ = false;
    bool quitting_ = false;
};

}  // namespace engine
