#pragma once
// Runs the quest sets: ticks each placement every frame and makes and disposes their listeners.
// Start-up adds no placement, so in the game its list stays empty.
#include <memory>
#include <vector>

#include "game/core/IService.h"
#include "game/meta/BaseQuestListener.h"
#include "game/meta/QuestsPlacement.h"

namespace game {

class QuestsService : public IService {
public:
    void OnUpdate() override;
    void DeInit() override {}

    template <typename T>
    T* GetQuestsPlacement() const {
        for (const auto& p : _questsPlacements)
            if (auto* t = dynamic_cast<T*>(p.get())) return t;
        return nullptr;
    }

    // A fresh record for the variant (progress 0, not claimed), then the overload below.
    std::shared_ptr<BaseQuestListener> CreateQuestListener(const QuestVariant& questVariant);
    // The listener class named by the definition, built from the record and initialised; null,
    // with a warning, for a name that makes no listener or a definition without targets.
    std::shared_ptr<BaseQuestListener> CreateQuestListener(const QuestData& questData,
                                                           QuestListenerSave& questListenerSave);
    void DisposeQuestListener(std::shared_ptr<BaseQuestListener>& slot);

    // For whoever switches quests on: nothing in the game adds a placement.
    void AddQuestsPlacement(std::shared_ptr<QuestsPlacement> placement) {
        _questsPlacements.push_back(std::move(placement));
    }

private:
    std::vector<std::shared_ptr<QuestsPlacement>> _questsPlacements;
};

}  // namespace game
