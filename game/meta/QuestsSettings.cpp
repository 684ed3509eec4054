/*
 * Maps between quest definitions and the index pairs that saves hold, and offers the targets of a
 * difficulty to whoever picks new quests.
 */
#include "game/meta/QuestsSettings.h"

#include "game/core/tools/EnumerableRandomExtensions.h"
#include "game/meta/BaseQuestListener.h"

namespace game {

std::vector<QuestVariant> QuestsSettings::GetQuestVariants(Difficulty difficulty) const {
    std::vector<QuestVariant> variants;
    // The variant is handed the address of an element of QuestsData, so that vector must not grow
    // or be read again while variants are in use.
    for (size_t i = 0; i < QuestsData.size(); ++i)
        for (const auto& target : QuestsData[i].TargetVariants)
            if (target && target->Difficulty == difficulty)
                variants.push_back({static_cast<int>(i), &QuestsData[i], target});
    return variants;
}

QuestListenerSave QuestsSettings::GetQuestListenerSave(const BaseQuestListener& listener) const {
    QuestListenerSave save;
    save.QuestDataIndex = -1;
    save.TargetVariantIndex = -1;
    // The listener keeps its own copy of the definition; its target is shared with the settings.
    for (size_t i = 0; i < QuestsData.size(); ++i) {
        // The target is looked up by address, not by content: two targets with equal values still
        // lead to different index pairs.
        const int target = QuestsData[i].IndexOf(listener.QuestTarget().get());
        if (target >= 0) {
            save.QuestDataIndex = static_cast<int>(i);
            save.TargetVariantIndex = target;
            break;
        }
    }
    save.Progress = listener.CurrentProgress();
    save.IsClaimed = listener.IsClaimed();
    return save;
}

const QuestData* QuestsSettings::TryGetBy(int index) const {
    if (index >= 0 && static_cast<size_t>(index) < QuestsData.size())
        return &QuestsData[static_cast<size_t>(index)];
    // An empty list has to be caught before the random pick, which needs an element to refer to.
    // With three definitions, index 2 gives the last one, while -1 or 3 gives a random one.
    if (QuestsData.empty()) return nullptr;
    return &EnumerableRandomExtensions::RandomElement(QuestsData);
}

void QuestsSettings::Read(const engine::AssetReader& r) {
    r.Field("UseDebugQuests", UseDebugQuests);
    r.Field("DebugQuests", DebugQuests);
    r.Field("QuestsOrder", QuestsOrder);
    r.Field("RefreshDurationInMinutes", RefreshDurationInMinutes);
    r.Field("QuestsData", QuestsData);
}

}  // namespace game
