#pragma once
// Scenes as registered builders, loaded by name. A single-mode load destroys the objects of every
// loaded scene (those kept across loads stay) before the new scene is built; an additive load keeps
// them. A single load makes the new scene the active one; an additive load leaves the active scene.
#include <functional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/task/Task.h"

namespace engine {

class SceneLoader {
public:
    // The builder creates the scene's objects; they land in the new, active scene.
    using Builder = std::function<void()>;

    static void Register(const std::string& name, Builder builder);
    static bool Has(const std::string& name);
    // Loads now. Throws std::runtime_error for a name that is not registered.
    static Scene& LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads on the next frame and completes once the scene stands.
    static Task<> LoadSceneAsync(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    static Scene& GetActiveScene();
};

}  // namespace engine
