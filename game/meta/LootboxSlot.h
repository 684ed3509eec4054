#pragma once
// One lootbox slot: empty, holding a box, unlocking on the server clock, or completed and ready
// to open. Its two saved properties go into a container the lootbox service keeps.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "game/core/save/ISaveable.h"
#include "game/platform/DateTimeUtils.h"

namespace game {

class LootboxConfig;

class LootboxSlot : public ISaveable {
public:
    LootboxSlot();

    std::shared_ptr<LootboxConfig> Config;
    std::string ConfigName;
    DateTime UnlockTime = DateTimeUtils::MinValue;  // the minimum: not started
    engine::Event<LootboxSlot&> OnStateChanged;

    bool IsEmpty() const { return !Config; }
    bool IsOccupied() const { return static_cast<bool>(Config); }
    bool IsUnlocking() const {
        return Config && UnlockTime.ticks != DateTimeUtils::MinValue.ticks && !_isCompleted;
    }
    bool IsCompleted() const { return _isCompleted; }
    // Its place in the lootbox service's slots (-1 without the service or outside it).
    int SlotIndex() const;
    // Whole seconds to the unlock time, in 64 bits and held to the int range; 0 unless the slot
    // is unlocking (a box not started has no time left to count).
    int SecondsLeft() const;

    void OnUpdate();
    void SetOccupied(std::shared_ptr<LootboxConfig> config);
    void SetUnlocking(DateTime unlockTime);
    void SetEmpty();
    // Completes the unlocking now and opens the box.
    void ForceComplete();

    std::string SaveableName() const override { return _saveableName; }
    const SavePropertyTable& SaveProperties() const override;

private:
    bool _isCompleted = false;
    std::string _saveableName;  // never set: the service stores the container
};

}  // namespace game
