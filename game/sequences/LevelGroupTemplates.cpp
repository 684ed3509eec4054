/*
 * Registers a builder under each level group name; the game object and its group component are
 * made only when a template is instantiated. The first group gets a tutorial component with its
 * own data, and the others share one generic builder.
 */
#include "game/sequences/LevelGroupTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "game/flow/tutorial/TutorialDataConfig.h"
#include "game/sequences/TutorialLevelGroup.h"

namespace game {
namespace {

template <typename T>
void RegisterGroup(const std::string& name) {
    // The name is captured by copy because the callback outlives this call, and the string passed
    // in is a temporary made from a literal.
    engine::Templates::Register(name, [name](engine::Transform* parent) -> engine::GameObject& {
        auto& go = engine::GameObject::Create(name, parent);
        go.AddComponent<T>();
        return go;
    });
}

}  // namespace

void RegisterLevelGroupTemplates() {
    // Written out rather than sent through RegisterGroup, which adds a component but sets no
    // fields on it. The tutorial data is loaded when the group is built, not at registration.
    engine::Templates::Register(
        "LevelGroup_01", [](engine::Transform* parent) -> engine::GameObject& {
            auto& go = engine::GameObject::Create("LevelGroup_01", parent);
            auto& group = go.AddComponent<TutorialLevelGroup>();
            // The second wave teaches buying a node and dragging it into the chain.
            group.wave2TutorialData =
                engine::Resources::Load<TutorialDataConfig>("Configs/Tutorials/Battle1_Wave2");
            return go;
        });
    // For example, "LevelGroup_03" builds an object of that name with a plain LevelGroup on it.
    for (const char* name : {"LevelGroup_02", "LevelGroup_03", "LevelGroup_04", "LevelGroup_05",
                             "LevelGroup_Loop_01", "LevelGroup_Loop_02", "LevelGroup_Loop_03"})
        RegisterGroup<LevelGroup>(name);
}

}  // namespace game
