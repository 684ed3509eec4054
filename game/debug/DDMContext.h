#pragma once
// What every element and content builder of the debug menu is handed: the menu, where to put the
// new elements (the current page's content area) and the templates.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/resources/Templates.h"
#include "game/debug/DebugItemsConfig.h"

namespace game {

class DDMMain;

struct DDMContext {
    engine::Ref<DDMMain> Main;
    engine::Ref<engine::Transform> Parent;
    std::shared_ptr<DebugItemsConfig> Config;
};

// Builds the element template under the context's parent and answers its component; null (with
// an error in the log) when the template is missing or its root lacks the component.
template <typename T>
T* InstantiateElement(const DDMContext& context, const std::string& templateName) {
    engine::Ref<engine::GameObject> go = engine::Instantiate(templateName, context.Parent.get());
    if (!go) return nullptr;
    T* element = go->GetComponent<T>();
    if (!element) {
        engine::Debug::LogError("The debug template " + templateName +
                                " has no element of the kind asked for.");
        engine::DestroyImmediate(go.get());
    }
    return element;
}

}  // namespace game
