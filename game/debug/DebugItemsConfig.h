#pragma once
#include <string>

#include "engine/resources/AssetReader.h"

namespace game {

// The templates the debug menu is built from: the menu's root, a page, and one template per kind
// of element. Each template carries the matching component on its root.
class DebugItemsConfig : public engine::ScriptableObject {
public:
    std::string MainPrefab;
    std::string PagePrefab;
    std::string SubmenuPrefab;
    std::string LabelPrefab;
    std::string CheckboxPrefab;
    std::string InputPrefab;
    std::string DropdownPrefab;
    std::string DropdownSavePrefab;
    std::string ButtonPrefab;
    std::string InputButtonPrefab;
    std::string CheckboxSavePrefab;
    std::string SliderPrefab;

    void Read(const engine::AssetReader& r);
};

}  // namespace game
