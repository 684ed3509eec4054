#pragma once
// The settings of one quest set: the difficulty of each running quest, how long a set lives and
// the quest definitions.
#include <memory>
#include <vector>

#include "engine/resources/AssetReader.h"
#include "game/meta/Difficulty.h"
#include "game/meta/QuestData.h"
#include "game/meta/QuestSaves.h"

namespace game {

class BaseQuestListener;

class QuestsSettings : public engine::ScriptableObject {
public:
    bool UseDebugQuests = false;
    std::vector<QuestListenerSave> DebugQuests;
    std::vector<Difficulty> QuestsOrder;
    int RefreshDurationInMinutes = 0;
    std::vector<QuestData> QuestsData;

    // Every target of that difficulty, definitions in order, each with its definition's index.
    std::vector<QuestVariant> GetQuestVariants(Difficulty difficulty) const;
    // The listener's definition and target indexes (-1 when not found), progress and claim.
    QuestListenerSave GetQuestListenerSave(const BaseQuestListener& listener) const;
    // The definition at index, or a random one when index is out of range (null without any).
    const QuestData* TryGetBy(int index) const;

    void Read(const engine::AssetReader& r);
};

}  // namespace game
