#pragma once
// The lootbox slots: wins bring boxes (the tutorial boxes first, then one every few wins), a box
// unlocks on the server clock and, once completed, is opened: its rewards are drawn, merged by
// currency, paid and shown. Saved as "LootboxesService". Complete, but start-up never constructs
// it.
#include <memory>
#include <set>
#include <vector>

#include "engine/task/Task.h"
#include "game/core/IService.h"
#include "game/core/save/ISaveable.h"
#include "game/core/save/SaveData.h"
#include "game/meta/LootboxSlot.h"

namespace game {

class LootboxConfig;
class LootboxReward;
class LootboxRewardResult;

class LootboxesService : public IService, public ISaveable {
public:
    LootboxesService();
    ~LootboxesService() override;

    void OnUpdate() override;
    void DeInit() override;

    const std::vector<std::shared_ptr<LootboxSlot>>& Slots() const { return _slots; }
    int CurrentWinsCount = 0;
    int CurrentEmptySlotIndex = 0;  // -1 when no slot is free
    int CurrentTutorialLootboxIndex = 0;

    bool UnlockInProgress() const;
    bool HasEmptySlot() const;

    void ListenGameEnded(bool isWin);
    void StartUnlockSlot(LootboxSlot& slot);
    // Opens a box once: an empty slot, or one already being opened, is refused.
    engine::Task<> OpenSlot(LootboxSlot& slot);
    std::vector<std::shared_ptr<LootboxReward>> GetLootboxRewards(const LootboxConfig& config);
    // Later results of the same currency are added to the first and removed.
    static void MergeDuplicates(std::vector<std::shared_ptr<LootboxRewardResult>>& results);

    std::string SaveableName() const override { return "LootboxesService"; }
    const SavePropertyTable& SaveProperties() const override;
    void FillInitializableProperty(const SaveProperty& property) override;
    void ValidateProperty(const SaveProperty& property) override;

private:
    void TryGiveLootbox();
    int FirstEmptySlot() const;
    std::vector<SaveData> SlotsSaveData() const;
    void SetSlotsSaveData(std::vector<SaveData> containers);

    std::vector<std::shared_ptr<LootboxSlot>> _slots;
    std::set<const LootboxSlot*> _opening;
};

}  // namespace game
