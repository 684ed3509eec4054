#include "game/core/save/ISaveable.h"

#include "game/core/Service.h"
#include "game/core/save/SaveExtension.h"
#include "game/core/save/SaveService.h"

namespace game {

ISaveable::~ISaveable() {
    if (_registeredWith) _registeredWith->Unregister(this);
}

void ISaveable::RegisterSaveable() { Service::Save().Register(this); }

void ISaveable::Save() { Service::Save().InsertSaveData(*this); }

void ISaveable::Load() {
    // A copy: a setter may save, which replaces the container in the map meanwhile.
    SaveData data;
    const bool found = Service::Save().TryGetSaveData(*this, data);
    SaveExtension::SetFromSaveData(this, found ? &data : nullptr);
}

void ISaveable::FillInitializableProperty(const SaveProperty&) {}

void ISaveable::ValidateProperty(const SaveProperty&) {}

}  // namespace game
