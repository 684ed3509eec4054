/*
 * Ticks the quest sets and turns a definition plus a record into a running listener through
 * QuestListenerFactory. The overload taking a variant only builds a new record and hands over to
 * the other.
 */
#include "game/meta/QuestsService.h"

#include "engine/core/Log.h"
#include "game/meta/QuestListenerFactory.h"

namespace game {

void QuestsService::OnUpdate() {
    for (const auto& placement : _questsPlacements) placement->OnUpdate();
}

std::shared_ptr<BaseQuestListener> QuestsService::CreateQuestListener(
    const QuestVariant& questVariant) {
    if (!questVariant.QuestData) return nullptr;
    QuestListenerSave save;
    save.QuestDataIndex = questVariant.QuestDataIndex;
    // Gives -1 when the target does not belong to the definition.
    save.TargetVariantIndex = questVariant.QuestData->IndexOf(questVariant.Target.get());
    return CreateQuestListener(*questVariant.QuestData, save);
}

std::shared_ptr<BaseQuestListener> QuestsService::CreateQuestListener(
    const QuestData& questData, QuestListenerSave& questListenerSave) {
    if (questData.TargetVariants.empty()) {
        engine::Debug::LogWarning("The quest " + questData.QuestListener +
                                  " has no target variants: its place stays empty.");
        return nullptr;
    }
    auto listener =
        QuestListenerFactory::Create(questData.QuestListener, questData, questListenerSave);
    if (!listener) {
        engine::Debug::LogWarning("There is no quest listener named " + questData.QuestListener +
                                  ": its place stays empty.");
        return nullptr;
    }
    // QuestsPlacement subscribes after this returns, so events raised inside Initialize do not
    // reach its counters.
    listener->Initialize();
    return listener;
}

// Takes the caller's own pointer and empties it; other holders keep a listener that is already
// disposed.
void QuestsService::DisposeQuestListener(std::shared_ptr<BaseQuestListener>& slot) {
    if (slot) slot->Dispose();
    slot.reset();
}

}  // namespace game
