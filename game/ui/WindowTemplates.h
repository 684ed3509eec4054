#pragma once
// Window templates: object templates whose root carries a window of a known exact type. The window
// framework needs each template's type and its destroy-on-close choice without building it.
#include <functional>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/core/GameObject.h"
#include "engine/resources/Templates.h"

namespace game {

class Window;

struct WindowTemplateInfo {
    std::string name;
    std::type_index type;
    std::string typeName;  // the short name of the window class
    bool destroyOnClose;
};

class WindowTemplates {
public:
    // Registers the template; the builder returns the root object (whose window is a T).
    template <typename T>
    static void Register(const std::string& name, const std::string& typeName, bool destroyOnClose,
                         std::function<engine::GameObject&(engine::Transform* parent)> builder) {
        RegisterInfo(WindowTemplateInfo{name, std::type_index(typeid(T)), typeName, destroyOnClose},
                     std::move(builder));
    }
    static std::optional<WindowTemplateInfo> Find(const std::string& name);

private:
    static void RegisterInfo(WindowTemplateInfo info,
                             std::function<engine::GameObject&(engine::Transform*)> builder);
};

}  // namespace game
