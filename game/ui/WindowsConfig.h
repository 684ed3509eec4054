#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/AssetReader.h"

namespace game {

// The window framework's settings: the layer canvas template, the damage number template and one
// template per window type (templates are named, see WindowTemplates).
class WindowsConfig : public engine::ScriptableObject {
public:
    const std::string& CanvasPrefab() const { return _canvasPrefab; }
    const std::vector<std::string>& AllWindows() const { return _windows; }
    std::string DamageViewPrefab;

    // The first pair of entries with the same window type, as the editor reports it; none when
    // every type is unique.
    std::optional<std::string> Validate() const;

    void Read(const engine::AssetReader& r);

    std::string _canvasPrefab;
    std::vector<std::string> _windows;
};

}  // namespace game
