#pragma once
// The saved records of a quest set: its counters, reset time, the variants given out so far and
// each running quest's progress and claim.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/resources/AssetReader.h"
#include "game/core/save/SaveCodec.h"
#include "game/meta/Difficulty.h"
#include "game/meta/QuestData.h"

namespace game {

struct UsedQuestIdentifier {
    int32_t QuestDataIndex = 0;
    int32_t VariantIndex = 0;
    game::Difficulty Difficulty = game::Difficulty::Easy;  // the target's when it was drawn

    // The variant's definition index, its target's variantIndex and its target's difficulty.
    static UsedQuestIdentifier GetFrom(const QuestVariant& variant) {
        return {variant.QuestDataIndex, variant.Target ? variant.Target->variantIndex : -1,
                variant.Target ? variant.Target->Difficulty : game::Difficulty::Easy};
    }

    static constexpr const char* SaveTypeName = "UsedQuestIdentifier";
    static auto SaveFields() {
        return std::make_tuple(SaveField("QuestDataIndex", &UsedQuestIdentifier::QuestDataIndex),
                               SaveField("VariantIndex", &UsedQuestIdentifier::VariantIndex),
                               SaveField("Difficulty", &UsedQuestIdentifier::Difficulty));
    }
};

struct QuestListenerSave {
    int32_t QuestDataIndex = 0;
    int32_t TargetVariantIndex = 0;
    int32_t Progress = 0;
    bool IsClaimed = false;

    static constexpr const char* SaveTypeName = "QuestListenerSave";
    static auto SaveFields() {
        return std::make_tuple(
            SaveField("QuestDataIndex", &QuestListenerSave::QuestDataIndex),
            SaveField("TargetVariantIndex", &QuestListenerSave::TargetVariantIndex),
            SaveField("Progress", &QuestListenerSave::Progress),
            SaveField("IsClaimed", &QuestListenerSave::IsClaimed));
    }
    // Ready-made records in the settings.
    void Read(const engine::AssetReader& r) {
        r.Field("QuestDataIndex", QuestDataIndex);
        r.Field("TargetVariantIndex", TargetVariantIndex);
        r.Field("Progress", Progress);
        r.Field("IsClaimed", IsClaimed);
    }
};

struct QuestPlacementSave {
    int32_t CompletedQuestsCount = 0;
    int32_t ClaimedQuestsCount = 0;
    std::string ResetQuestsTime;  // UTC, in the device culture's general form
    std::vector<UsedQuestIdentifier> UsedQuestsVariants;
    std::vector<QuestListenerSave> QuestsData;

    static constexpr const char* SaveTypeName = "QuestPlacementSave";
    static auto SaveFields() {
        return std::make_tuple(
            SaveField("CompletedQuestsCount", &QuestPlacementSave::CompletedQuestsCount),
            SaveField("ClaimedQuestsCount", &QuestPlacementSave::ClaimedQuestsCount),
            SaveField("ResetQuestsTime", &QuestPlacementSave::ResetQuestsTime),
            SaveArrayField("UsedQuestsVariants", &QuestPlacementSave::UsedQuestsVariants),
            SaveArrayField("QuestsData", &QuestPlacementSave::QuestsData));
    }
};

}  // namespace game
