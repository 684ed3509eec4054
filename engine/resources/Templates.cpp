/*
 * Keeps one table from template name to builder function and runs a builder on demand, giving back
 * the root object it made. Both Instantiate forms look the name up, copy the builder and call it
 * in a build scope. They differ in that the second places the root before the scope closes.
 */
#include "engine/resources/Templates.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {
std::map<std::string, Templates::Builder>& Builders() {
    static std::map<std::string, Templates::Builder> b;
    return b;
}
}  // namespace

void Templates::Register(const std::string& name, Builder builder) {
    // Registering a name again replaces the earlier builder.
    Builders()[name] = std::move(builder);
}

bool Templates::Has(const std::string& name) { return Builders().count(name) > 0; }

Ref<GameObject> Templates::Instantiate(const std::string& name, Transform* parent) {
    auto it = Builders().find(name);
    if (it == Builders().end()) {
        Debug::LogError("The template you want to instantiate is null: " + name);
        return {};
    }
    Builder builder = it->second;  // a builder may register templates itself
    Ref<GameObject> result;
    {
        BuildScope scope;
        result = &builder(parent);
    }
    return result;
}

Ref<GameObject> Templates::Instantiate(const std::string& name, const glm::vec3& position,
                                       const glm::quat& rotation, Transform* parent) {
    auto it = Builders().find(name);
    if (it == Builders().end()) {
        Debug::LogError("The template you want to instantiate is null: " + name);
        return {};
    }
    Builder builder = it->second;
    Ref<GameObject> result;
    {
        BuildScope scope;
        GameObject& go = builder(parent);
        // Placed while the scope is still open, so Awake and OnEnable already see the final
        // position and rotation.
        go.transform().SetPosition(position);
        go.transform().SetRotation(rotation);
        result = &go;
    }
    return result;
}

}  // namespace engine
