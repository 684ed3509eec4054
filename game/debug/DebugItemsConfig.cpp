/*
 * Fills the template names from the asset, each under a key spelled like its field, so a key
 * renamed here has to be renamed in the asset as well.
 */
#include "game/debug/DebugItemsConfig.h"

namespace game {

void DebugItemsConfig::Read(const engine::AssetReader& r) {
    r.Field("MainPrefab", MainPrefab);
    r.Field("PagePrefab", PagePrefab);
    r.Field("SubmenuPrefab", SubmenuPrefab);
    r.Field("LabelPrefab", LabelPrefab);
    r.Field("CheckboxPrefab", CheckboxPrefab);
    r.Field("InputPrefab", InputPrefab);
    r.Field("DropdownPrefab", DropdownPrefab);
    r.Field("DropdownSavePrefab", DropdownSavePrefab);
    r.Field("ButtonPrefab", ButtonPrefab);
    r.Field("InputButtonPrefab", InputButtonPrefab);
    r.Field("CheckboxSavePrefab", CheckboxSavePrefab);
    r.Field("SliderPrefab", SliderPrefab);
}

}  // namespace game
