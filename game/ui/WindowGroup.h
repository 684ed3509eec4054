#pragma once
#include <array>
#include <string_view>

namespace game {

// The layer of a window; the value is also its canvas's sorting order (higher draws on top).
enum class WindowGroup { Underlay = 0, Default = 1, Popup = 2, Overlay = 3 };

inline constexpr std::array<WindowGroup, 4> kWindowGroups{
    WindowGroup::Underlay, WindowGroup::Default, WindowGroup::Popup, WindowGroup::Overlay};

constexpr std::string_view ToString(WindowGroup g) {
    switch (g) {
        case WindowGroup::Underlay:
            return "Underlay";
        case WindowGroup::Default:
            return "Default";
        case WindowGroup::Popup:
            return "Popup";
        case WindowGroup::Overlay:
            return "Overlay";
    }
    return "Default";
}

}  // namespace game
