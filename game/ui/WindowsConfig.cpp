/*
 * Loads the window settings from an asset and checks the listed template names against the
 * registered window types.
 */
#include "game/ui/WindowsConfig.h"

#include <fmt/format.h>

#include "game/ui/WindowTemplates.h"

namespace game {

void WindowsConfig::Read(const engine::AssetReader& r) {
    r.Field("_canvasPrefab", _canvasPrefab);
    r.Field("DamageViewPrefab", DamageViewPrefab);
    r.Field("_windows", _windows);
}

std::optional<std::string> WindowsConfig::Validate() const {
    // Names with no registered template are skipped, not reported. With types X, Y, X the pair (0,
    // 2) matches, and the message names indexes 0 and 2.
    for (size_t i = 0; i < _windows.size(); ++i) {
        auto a = WindowTemplates::Find(_windows[i]);
        if (!a) continue;
        for (size_t j = i + 1; j < _windows.size(); ++j) {
            auto b = WindowTemplates::Find(_windows[j]);
            if (b && b->type == a->type)
                return fmt::format("Windows at {0} and {1} indexes have same", i, j) +
                       fmt::format(" type({0}) in WindowSettings", a->typeName);
        }
    }
    return std::nullopt;
}

}  // namespace game
