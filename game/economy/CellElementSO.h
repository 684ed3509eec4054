#pragma once
#include <memory>
#include <string>

#include "game/economy/ElementInfo.h"
#include "game/economy/UpgradeData.h"

namespace game {

// What kind of element a template builds. The board registers each element template's kind, so
// a definition can answer what it places without building it.
enum class CellElementKind { None, Building, Resource, Pulse };

// A board element definition (buildings, pulse nodes, deposits), upgradeable like troops; its asset
// name is what the board save stores.
class CellElementSO : public UpgradeData {
public:
    static constexpr const char* FullTypeName = "CellElementSO";

    std::string ElementPrefab;  // template name of the element
    std::shared_ptr<game::ElementInfo> ElementInfo;

    // The kind of ElementPrefab's template; None without a template or for an unknown one.
    CellElementKind PrefabKind() const;
    static void RegisterPrefabKind(const std::string& templateName, CellElementKind kind);

    // The info as its kind, or null.
    template <typename T>
    const T* Info() const {
        return dynamic_cast<const T*>(ElementInfo.get());
    }
    // A pulse node definition that is a crystal source.
    bool IsSourceDefinition() const;

    void Read(const engine::AssetReader& r);
};

}  // namespace game
