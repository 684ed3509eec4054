#include "game/sequences/LevelGroupTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Templates.h"
#include "game/sequences/TutorialLevelGroup.h"

namespace game {
namespace {

template <typename T>
void RegisterGroup(const std::string& name) {
    engine::Templates::Register(name, [name](engine::Transform* parent) -> engine::GameObject& {
        auto& go = engine::GameObject::Create(name, parent);
        go.AddComponent<T>();
        return go;
    });
}

}  // namespace

void RegisterLevelGroupTemplates() {
    RegisterGroup<TutorialLevelGroup>("LevelGroup_01");
    for (const char* name : {"LevelGroup_02", "LevelGroup_03", "LevelGroup_04", "LevelGroup_05",
                             "LevelGroup_Loop_01", "LevelGroup_Loop_02", "LevelGroup_Loop_03"})
        RegisterGroup<LevelGroup>(name);
}

}  // namespace game
