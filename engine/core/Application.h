#pragma once
// The running application: its world, its frame loop and the modules hooked into that loop.
// Tests and headless runs step frames with a fixed delta; the window runs them on the real clock.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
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
    // Frames on the real clock, paced by targetFrameRate, until Quit() or maxFrames (< 0: no limit).
    void RunRealtime(int maxFrames = -1);

    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    bool isQuitting() const { return quitting_; }

    EventHandle AddStageCallback(Stage stage, std::function<void()> fn);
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

    ApplicationOptions options_;
    std::unique_ptr<World> world_;
    std::vector<Event<>> stages_;
    std::vector<std::pair<std::type_index, std::unique_ptr<ApplicationExtension>>> extensions_;
    bool quitRequested_ = false;
    bool quitting_ = false;
};

}  // namespace engine
