#pragma once
// Object templates: C++ builder functions registered by name. Instantiate runs one inside a build
// scope, so every component of the new objects is woken (Awake, OnEnable) once the whole hierarchy
// stands, still inside the call.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class Templates {
public:
    // The builder creates the template's root object under `parent` (null: a root of the active
    // scene) and returns it.
    using Builder = std::function<GameObject&(Transform* parent)>;

    static void Register(const std::string& name, Builder builder);
    static bool Has(const std::string& name);
    // Null (with an error in the log) for a name that is not registered.
    static Ref<GameObject> Instantiate(const std::string& name, Transform* parent = nullptr);
    // The same, placed at a world position and rotation.
    static Ref<GameObject> Instantiate(const std::string& name, const glm::vec3& position,
                                       const glm::quat& rotation, Transform* parent = nullptr);
};

// Shorthand used across the game.
inline Ref<GameObject> Instantiate(const std::string& templateName, Transform* parent = nullptr) {
    return Templates::Instantiate(templateName, parent);
}

}  // namespace engine
