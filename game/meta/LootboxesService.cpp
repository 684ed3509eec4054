/*
 * Gives lootboxes for won games, starts their unlocking, pays out opened ones and saves the slots.
 * A win reaches ListenGameEnded, which counts it and lets TryGiveLootbox put a box into a free
 * slot; StartUnlockSlot then sets the unlock time and OpenSlot draws, merges and pays the rewards
 * before emptying the slot. These steps share the slots and three saved counters.
 * CurrentEmptySlotIndex names the slot for the next box, with -1 for none chosen. On loading, the
 * slots are rebuilt first and the counters are then checked against them.
 */
#include "game/meta/LootboxesService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/core/save/SaveExtension.h"
#include "game/core/save/SaveNames.h"
#include "game/core/save/SaveService.h"
#include "game/core/tools/EnumerableRandomExtensions.h"
#include "game/flow/GameFlowService.h"
#include "game/meta/LootboxConfig.h"
#include "game/meta/LootboxRewardResult.h"
#include "game/meta/LootboxRewardResultsWindow.h"
#include "game/meta/LootboxesServiceConfig.h"
#include "game/onboarding/tutorial/TutorialService.h"
#include "game/platform/ServerTimeService.h"
#include "game/ui/UIService.h"

namespace game {

LootboxesService::LootboxesService() {
    RegisterSaveable();
    // The game flow must exist before this service is made. Passing this as the owner is what lets
    // DeInit take the listener off again.
    Service::GameFlow().OnGameEnded.Add([this](bool isWin) { ListenGameEnded(isWin); }, this);
}

// A service replaced in the registry, or never registered, goes without DeInit: the flow must not
// keep calling it.
LootboxesService::~LootboxesService() { DeInit(); }

void LootboxesService::DeInit() {
    // Looks the flow up without insisting on it, because it may already be gone at shutdown. The
    // destructor calls this too, so it has to bear being run twice.
    if (auto* flow = Service::TryGet<GameFlowService>()) flow->OnGameEnded.RemoveOwner(this);
}

void LootboxesService::OnUpdate() {
    // A copy: a slot's listeners may open a box meanwhile.
    const auto slots = _slots;
    // The copy shares ownership, so a slot dropped from _slots by a listener still lives until the
    // loop is done.
    for (const auto& slot : slots) slot->OnUpdate();
}

bool LootboxesService::UnlockInProgress() const {
    return std::any_of(_slots.begin(), _slots.end(),
                       [](const auto& s) { return s->IsUnlocking(); });
}

bool LootboxesService::HasEmptySlot() const {
    return std::any_of(_slots.begin(), _slots.end(), [](const auto& s) { return s->IsEmpty(); });
}

int LootboxesService::FirstEmptySlot() const {
    for (size_t i = 0; i < _slots.size(); ++i)
        if (_slots[i]->IsEmpty()) return static_cast<int>(i);
    return -1;
}

void LootboxesService::ListenGameEnded(bool isWin) {
    // A win counts only while a slot is free; wins with all slots taken add nothing towards the
    // next box.
    if (!isWin || !HasEmptySlot()) return;
    if (CurrentEmptySlotIndex == -1) CurrentEmptySlotIndex = FirstEmptySlot();
    ++CurrentWinsCount;
    TryGiveLootbox();
}

void LootboxesService::TryGiveLootbox() {
    auto config = ConfigsData::LootboxesServiceConfig();
    if (!config) return;
    const int tutorialCount = static_cast<int>(config->TutorialLootboxes.size());
    const bool tutorialLeft = CurrentTutorialLootboxIndex < tutorialCount;
    // Tutorial boxes come first, whatever the number of wins. With two of them, a setting of 3
    // wins and slots free throughout, wins 1 and 2 give the tutorial boxes, wins 3 and 4 nothing,
    // and win 5 a drawn box, because the count restarts at each gift.
    if (!tutorialLeft && (CurrentWinsCount < config->WinsCountToRecieveLootbox || !HasEmptySlot()))
        return;
    std::shared_ptr<LootboxConfig> box;
    if (tutorialLeft) {
        box = config->TutorialLootboxes[static_cast<size_t>(CurrentTutorialLootboxIndex)];
        ++CurrentTutorialLootboxIndex;
    } else {
        auto kinds = ConfigsData::LootboxConfigs();
        if (!kinds || kinds->Configs.empty()) {
            engine::Debug::LogWarning("There are no lootbox kinds to give.");
            return;
        }
        box = EnumerableRandomExtensions::RandomElementByWeight(kinds->Configs);
    }
    if (CurrentEmptySlotIndex < 0 || static_cast<size_t>(CurrentEmptySlotIndex) >= _slots.size())
        CurrentEmptySlotIndex = FirstEmptySlot();
    if (CurrentEmptySlotIndex < 0) return;
    _slots[static_cast<size_t>(CurrentEmptySlotIndex)]->SetOccupied(box);
    // Reached only when a box was given, so the returns above leave the counted wins in place.
    CurrentWinsCount = 0;
    // Gives -1 when the box took the last free slot; ListenGameEnded searches again at a later
    // win.
    CurrentEmptySlotIndex = FirstEmptySlot();
}

void LootboxesService::StartUnlockSlot(LootboxSlot& slot) {
    if (!slot.Config) return;
    // Set before the event is raised, so that listeners already see the new time, and before the
    // save, so that it is stored.
    slot.UnlockTime = DateTimeUtils::AddSeconds(Service::ServerTime().ServerTimeUTC(),
                                                slot.Config->UnlockDurationInSeconds);
    slot.OnStateChanged.Invoke(slot);
    Service::Save().SaveGame(SaveNames::DefaultSave);
}

std::vector<std::shared_ptr<LootboxReward>> LootboxesService::GetLootboxRewards(
    const LootboxConfig& config) {
    std::vector<std::shared_ptr<LootboxReward>> rewards;
    // A negative count in the settings is treated as 0; cast directly to size_t it would become a
    // huge number.
    const size_t wanted = static_cast<size_t>(std::max(0, config.RewardsCount));
    if (wanted == 0) return rewards;
    std::vector<std::shared_ptr<LootboxReward>> table;
    // Empty entries are left out here because the drawn reward is used below without a null check.
    for (const auto& r : config.Rewards)
        if (r) table.push_back(r);
    // Draws with replacement: a table of one reward and a count of 3 give that reward three times.
    // The limit of 101 attempts ends the loop when the table holds nothing that can be received.
    for (int attempt = 0; attempt < 101 && !table.empty(); ++attempt) {
        if (rewards.size() >= wanted) return rewards;
        const auto& drawn = EnumerableRandomExtensions::RandomElementByWeight(table);
        if (drawn->CanReceive()) rewards.push_back(drawn);
    }
    // Falling short is no failure: the caller gets the rewards found so far, which may be none.
    if (rewards.size() < wanted)
        engine::Debug::LogWarning("Can't get reward. Exceeded attempts count");
    return rewards;
}

void LootboxesService::MergeDuplicates(std::vector<std::shared_ptr<LootboxRewardResult>>& results) {
    // Going from the back means that an erase shifts only entries already dealt with. Each result
    // is folded into the nearest earlier match: Gold 5, Gems 2, Gold 7 becomes Gold 12, Gems 2.
    // Lists of none or one skip the loop.
    for (size_t later = results.size(); later-- > 1;) {
        for (size_t earlier = later; earlier-- > 0;) {
            if (results[earlier]->IsDuplicate(results[later].get())) {
                results[earlier]->Amount += results[later]->Amount;
                results.erase(results.begin() + static_cast<std::ptrdiff_t>(later));
                break;
            }
        }
    }
}

engine::Task<> LootboxesService::OpenSlot(LootboxSlot& slot) {
    // The slot stays full while its rewards are being paid, so _opening is what stops a second
    // call in that time from paying again.
    if (slot.IsEmpty() || _opening.contains(&slot)) {
        engine::Debug::LogWarning("The lootbox slot is empty or already being opened.");
        co_return;
    }
    _opening.insert(&slot);
    // An own reference keeps the settings alive even if the slot lets go of them while the rewards
    // are applied.
    std::shared_ptr<LootboxConfig> config = slot.Config;

    std::vector<std::shared_ptr<LootboxRewardResult>> results;
    auto take = [&results](const LootboxReward& reward) {
        if (auto result = reward.GetRewardResult()) results.push_back(std::move(result));
        else engine::Debug::LogWarning("A lootbox reward has no result: it is skipped.");
    };
    // The coins come on top of RewardsCount, not out of it. Drawn rewards go in first, and merging
    // keeps the earlier entry, so they also lead the rows in the results window.
    for (const auto& reward : GetLootboxRewards(*config)) take(*reward);
    if (config->CoinsReward) take(*config->CoinsReward);
    for (const auto& rigged : config->RiggedLootboxRewards)
        if (rigged) take(*rigged);
    MergeDuplicates(results);
    // Paid after merging, so the window shows the very amounts applied, and before the window is
    // made, so a failure there costs the player nothing.
    for (const auto& result : results) result->Apply();

    engine::Ref<LootboxRewardResultsWindow> window;
    try {
        auto& w = Service::UI().CreateWindow<LootboxRewardResultsWindow>(WindowGroup::Overlay);
        w.Setup(results, config->Icon);
        window = &w;
    } catch (const std::exception& e) {
        // The failure is only logged because the box is already paid: leaving here would keep the
        // slot full and marked in _opening, and it could not be opened again.
        engine::Debug::LogWarning(std::string("The lootbox results cannot be shown: ") + e.what());
    }

    // Emptied before the mark is removed, so a paid box is never open to a second call. The save
    // follows both and precedes the wait, so it does not depend on the window being closed.
    slot.SetEmpty();
    _opening.erase(&slot);
    Service::Save().SaveGame(SaveNames::DefaultSave);

    if (LootboxRewardResultsWindow* w = window.get()) {
        auto closed = w->CloseTask();
        // The slot reference is not used after this point, so it need not outlive the wait.
        co_await closed;
    }
    // The first opened box leads into the building lesson.
    if (auto* tutorials = Service::TryGet<TutorialService>())
        tutorials->StartTutorial("Tutorial_Day1_Building", false, -1);
}

std::vector<SaveData> LootboxesService::SlotsSaveData() const {
    std::vector<SaveData> containers;
    // Containers are written in slot order, and SetSlotsSaveData rebuilds the slots in that same
    // order.
    for (const auto& slot : _slots)
        if (auto data = SaveExtension::GetSaveData(slot.get())) containers.push_back(*data);
    return containers;
}

void LootboxesService::SetSlotsSaveData(std::vector<SaveData> containers) {
    // The number of slots comes from the saved containers here, not from SlotCount in the
    // settings.
    _slots.clear();
    auto kinds = ConfigsData::LootboxConfigs();
    for (const SaveData& data : containers) {
        auto slot = std::make_shared<LootboxSlot>();
        std::string name;
        DateTime unlock = DateTimeUtils::MinValue;
        // The names must match those the slot saves under. A missing or unreadable value falls
        // back to no box or to an unlocking not started, so the rest still loads.
        if (const PropertyData* p = data.Find("ConfigName"))
            name = SaveCodec<std::string>::Read(p->Value).value_or(std::string());
        if (const PropertyData* p = data.Find("UnlockTime"))
            unlock = SaveCodec<DateTime>::Read(p->Value).value_or(DateTimeUtils::MinValue);
        std::shared_ptr<LootboxConfig> config =
            name.empty() || !kinds ? nullptr : kinds->GetConfig(name);
        if (!name.empty() && !config)
            engine::Debug::LogWarning("There is no lootbox kind " + name +
                                      ": its slot is loaded empty.");
        if (!config) {
            // A slot whose kind is unknown is kept as an empty one, so the slots after it keep
            // their indexes.
            slot->SetEmpty();
        } else {
            // The box goes in before the time, since a slot without a box cannot be unlocking. The
            // minimum time means not started and is not passed on.
            slot->SetOccupied(config);
            if (unlock.ticks != DateTimeUtils::MinValue.ticks) slot->SetUnlocking(unlock);
        }
        _slots.push_back(std::move(slot));
    }
}

const SavePropertyTable& LootboxesService::SaveProperties() const {
    using namespace save_markers;
    // SlotsSaveData has to stay last: ValidateProperty waits for it and then checks the counters
    // loaded before it.
    static const SavePropertyTable table{
        SaveProperty::Field("CurrentWinsCount", &LootboxesService::CurrentWinsCount, S),
        SaveProperty::Field("CurrentEmptySlotIndex", &LootboxesService::CurrentEmptySlotIndex, S),
        SaveProperty::Field("CurrentTutorialLootboxIndex",
                            &LootboxesService::CurrentTutorialLootboxIndex, S),
        SaveProperty::Accessor<LootboxesService>("SlotsSaveData", &LootboxesService::SlotsSaveData,
                                                 &LootboxesService::SetSlotsSaveData, S | I | V),
    };
    return table;
}

void LootboxesService::FillInitializableProperty(const SaveProperty& property) {
    if (property.Name() != "SlotsSaveData") return;
    _slots.clear();
    auto config = ConfigsData::LootboxesServiceConfig();
    // Without settings there are no slots, hence no empty one, and wins give no boxes.
    const int count = config ? std::max(0, config->SlotCount) : 0;
    for (int i = 0; i < count; ++i) {
        auto slot = std::make_shared<LootboxSlot>();
        slot->SetEmpty();
        _slots.push_back(std::move(slot));
    }
}

void LootboxesService::ValidateProperty(const SaveProperty& property) {
    // The slots load last, so the counters are checked against them here.
    if (property.Name() != "SlotsSaveData") return;
    CurrentWinsCount = std::max(CurrentWinsCount, 0);
    // The index is cast to size_t to reach into the tutorial list, so it must not be negative. Too
    // high a value needs no repair: it reads as no tutorial boxes left.
    CurrentTutorialLootboxIndex = std::max(CurrentTutorialLootboxIndex, 0);
    const bool fits = CurrentEmptySlotIndex >= 0 &&
                      static_cast<size_t>(CurrentEmptySlotIndex) < _slots.size() &&
                      _slots[static_cast<size_t>(CurrentEmptySlotIndex)]->IsEmpty();
    // A saved -1 is valid and stays, as the next win looks for a slot. An index outside the slots
    // or on a taken one, such as 7 with four slots, is replaced by the first empty slot.
    if (!fits && CurrentEmptySlotIndex != -1) CurrentEmptySlotIndex = FirstEmptySlot();
}

}  // namespace game
