/*
 * Answers what a definition places by looking up its template name in one table shared by all
 * definitions, so kinds must be registered before they are asked for.
 */
#include "game/economy/CellElementSO.h"

#include <unordered_map>

namespace game {
namespace {
// The table is built on first use, so registration does not depend on static initialisation order.
std::unordered_map<std::string, CellElementKind>& Kinds() {
    static std::unordered_map<std::string, CellElementKind> kinds;
    return kinds;
}
}  // namespace

CellElementKind CellElementSO::PrefabKind() const {
    if (ElementPrefab.empty()) return CellElementKind::None;
    auto it = Kinds().find(ElementPrefab);
    return it == Kinds().end() ? CellElementKind::None : it->second;
}

void CellElementSO::RegisterPrefabKind(const std::string& templateName, CellElementKind kind) {
    // Registering a name again replaces its kind.
    Kinds()[templateName] = kind;
}

bool CellElementSO::IsSourceDefinition() const {
    // Info of another kind casts to null, so a building or deposit answers false.
    const auto* info = Info<PulseElementInfo>();
    return info && info->IsSource;
}

void CellElementSO::Read(const engine::AssetReader& r) {
    UpgradeData::Read(r);
    r.Field("ElementPrefab", ElementPrefab);
    r.Field("ElementInfo", ElementInfo);
}

}  // namespace game
