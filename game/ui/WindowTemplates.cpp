/*
 * Keeps a name-to-info table beside the engine's template registry. Registering fills both under
 * one name, so Find can answer from the table without building a window.
 */
#include "game/ui/WindowTemplates.h"

#include <map>

#include "game/ui/Window.h"

namespace game {
namespace {
std::map<std::string, WindowTemplateInfo>& Infos() {
    static std::map<std::string, WindowTemplateInfo> m;
    return m;
}
}  // namespace

void WindowTemplates::RegisterInfo(WindowTemplateInfo info,
                                   std::function<engine::GameObject&(engine::Transform*)> builder) {
    // Copied out first because info is moved into the table below, while the wrapped builder needs
    // the flag on each later build.
    const bool destroyOnClose = info.destroyOnClose;
    engine::Templates::Register(info.name,
                                [builder = std::move(builder),
                                 destroyOnClose](engine::Transform* parent) -> engine::GameObject& {
                                    engine::GameObject& root = builder(parent);
                                    if (auto* w = root.GetComponent<Window>())
                                        w->destroyOnClose = destroyOnClose;
                                    return root;
                                });
    // Registering a name again replaces its earlier info instead of keeping the old entry.
    Infos().insert_or_assign(info.name, std::move(info));
}

std::optional<WindowTemplateInfo> WindowTemplates::Find(const std::string& name) {
    auto it = Infos().find(name);
    if (it == Infos().end()) return std::nullopt;
    return it->second;
}

}  // namespace game
