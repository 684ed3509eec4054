/*
 * Keeps the state of one slot, which follows from Config, UnlockTime and _isCompleted together.
 * The usual path is SetOccupied, SetUnlocking, completion by OnUpdate or ForceComplete, then
 * SetEmpty. SetOccupied doesn't clear _isCompleted, so SetEmpty has to come before the next box.
 * These methods raise OnStateChanged after the fields are set, so listeners read the new state.
 */
#include "game/meta/LootboxSlot.h"

#include <algorithm>
#include <limits>

#include "engine/task/Task.h"
#include "game/core/Service.h"
#include "game/meta/LootboxConfig.h"
#include "game/meta/LootboxesService.h"
#include "game/platform/ServerTimeService.h"

namespace game {

LootboxSlot::LootboxSlot() {
    OnStateChanged.Add([](LootboxSlot&) {});
}

int LootboxSlot::SlotIndex() const {
    auto* service = Service::TryGet<LootboxesService>();
    if (!service) return -1;
    const auto& slots = service->Slots();
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].get() == this) return static_cast<int>(i);
    return -1;
}

int LootboxSlot::SecondsLeft() const {
    if (!IsUnlocking()) return 0;
    const int64_t ticks = UnlockTime.ticks - Service::ServerTime().ServerTimeUTC().ticks;
    // The division drops fractions: 1.9 seconds left gives 1, and the last part of a second gives
    // 0 while the slot still unlocks.
    return static_cast<int>(std::clamp<int64_t>(ticks / DateTimeUtils::TicksPerSecond,
                                                std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

void LootboxSlot::OnUpdate() {
    if (IsUnlocking() && Service::ServerTime().ServerTimeUTC().ticks >= UnlockTime.ticks) {
        // Setting the flag ends IsUnlocking, so the event comes once and not at every update.
        _isCompleted = true;
        OnStateChanged.Invoke(*this);
    }
}

void LootboxSlot::SetOccupied(std::shared_ptr<LootboxConfig> config) {
    Config = std::move(config);
    ConfigName = Config ? Config->name : std::string();
    UnlockTime = DateTimeUtils::MinValue;
    OnStateChanged.Invoke(*this);
}

void LootboxSlot::SetUnlocking(DateTime unlockTime) {
    UnlockTime = unlockTime;
    OnStateChanged.Invoke(*this);
}

void LootboxSlot::SetEmpty() {
    Config = nullptr;
    ConfigName.clear();
    UnlockTime = DateTimeUtils::MinValue;
    _isCompleted = false;
    OnStateChanged.Invoke(*this);
}

void LootboxSlot::ForceComplete() {
    UnlockTime = Service::ServerTime().ServerTimeUTC();
    _isCompleted = true;
    OnStateChanged.Invoke(*this);
    // Listeners have been told of the completed state before the opening starts; the task isn't
    // waited for.
    engine::Forget(Service::Lootboxes().OpenSlot(*this));
}

const SavePropertyTable& LootboxSlot::SaveProperties() const {
    using namespace save_markers;
    // _isCompleted isn't saved: a loaded box whose unlock time has passed counts as unlocking,
    // once its Config is set, until the next OnUpdate completes it.
    static const SavePropertyTable table{
        SaveProperty::Field("ConfigName", &LootboxSlot::ConfigName, S),
        SaveProperty::Field("UnlockTime", &LootboxSlot::UnlockTime, S),
    };
    return table;
}

}  // namespace game
