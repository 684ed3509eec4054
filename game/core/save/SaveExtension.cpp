/*
 * Moves values between a saveable and its container, walking the object's property table both ways
 * and skipping properties not marked saveable. Loading follows the table, not the container, so
 * stored entries the table doesn't name are ignored.
 */
#include "game/core/save/SaveExtension.h"

#include "engine/core/Log.h"
#include "engine/serialization/TypeName.h"
#include "game/core/save/ISaveable.h"

namespace game {

std::optional<SaveData> SaveExtension::GetSaveData(const ISaveable* saveable) {
    // No object gives none; an object without saveable properties gives an empty container.
    if (!saveable) return std::nullopt;
    SaveData data;
    for (const SaveProperty& property : saveable->SaveProperties()) {
        if (!property.IsSaveable()) continue;
        data.Properties.push_back(PropertyData{property.Name(), property.Get(*saveable)});
    }
    return data;
}

void SaveExtension::SetFromSaveData(ISaveable* saveable, const SaveData* saveData) {
    if (!saveable) return;
    for (const SaveProperty& property : saveable->SaveProperties()) {
        if (!property.IsSaveable()) continue;
        bool applied = false;
        // Without a container, each property counts as missing. The entry is borrowed, so the
        // container must stay unchanged while setters run.
        if (const PropertyData* stored = saveData ? saveData->Find(property.Name()) : nullptr) {
            applied = property.Set(*saveable, stored->Value);
            // A value of the wrong kind (an older or foreign file) counts as missing; it never
            // stops the boot.
            if (!applied)
                engine::Debug::LogWarning(fmt::format(
                    "Saved value of '{0}' in '{1}' is a {2}, which does not fit the property's {3}; it counts as missing.",
                    property.Name(), saveable->SaveableName(),
                    engine::nrbf::ReadableTypeOf(stored->Value),
                    engine::nrbf::ReadableName(property.Type().name)));
        }
        if (!applied && property.IsInitializable()) saveable->FillInitializableProperty(property);
        // Runs after the fill, so it sees initial values too; properties later in the table aren't
        // loaded yet.
        if (property.IsValidatable()) saveable->ValidateProperty(property);
    }
}

}  // namespace game
