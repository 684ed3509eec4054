/*
 * Keeps one table from scene name to builder function and turns a name into a filled scene. A name
 * must be registered before it is loaded. LoadScene creates an empty scene and makes it active,
 * then runs the builder in a build scope; LoadSceneAsync takes the same path one frame later.
 */
#include "engine/resources/SceneLoader.h"

#include <map>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/task/Scheduler.h"


namespace engine {
namespace {
std::map<std::string, SceneLoader::Builder>& Builders() {
    // Built on the first call, so a Register made during static initialisation finds a constructed
    // map.
    static std::map<std::string, SceneLoader::Builder> b;
    return b;
}
}  // namespace

void SceneLoader::Register(const std::string& name, Builder builder) {
    Builders()[name] = std::move(builder);
}
bool SceneLoader::Has(const std::string& name) { return Builders().count(name) > 0; }

Scene& SceneLoader::LoadScene(const std::string& name, LoadSceneMode mode) {
    auto it = Builders().find(name);
    if (it == Builders().end()) {
        const std::string msg =
            "Scene '" + name +
            "' couldn't be loaded because it has not been added to the build settings.";
        Debug::LogError(msg);
        throw std::runtime_error(msg);
    }
    // A copy, so a builder that registers its own name again does not replace the function being
    // run.
    Builder builder = it->second;
    World& world = World::Current();
    Scene& previous = world.activeScene();
    Scene& scene = world.CreateScene(name);
    // Comes before the unloading and the builder: the scenes removed below are then inactive, and
    // new objects land here.
    world.SetActiveScene(scene);
    if (mode == LoadSceneMode::Single)
        for (Scene* s : world.LoadedScenes())
            if (s != &scene) world.UnloadScene(*s);
    {
        BuildScope scope;
        builder();
    }
    // An additive load leaves the active scene as it was; its objects still went into the new one.
    if (mode == LoadSceneMode::Additive) world.SetActiveScene(previous);
    return scene;
}

Task<> SceneLoader::LoadSceneAsync(std::string name, LoadSceneMode mode) {
    co_await NextFrame();
    LoadScene(name, mode);
}

Scene& SceneLoader::GetActiveScene() { return World::Current().activeScene(); }

}  // namespace engine
