#pragma once
// One running quest: its definition and target, its progress and claim. Concrete listeners watch
// the game for their target's condition and raise CurrentProgress.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "game/meta/QuestData.h"
#include "game/meta/QuestSaves.h"

namespace game {

class BaseQuestListener {
public:
    // A record whose target index does not fit the definition gets a random target, whose index
    // is written back into the record.
    BaseQuestListener(const game::QuestData& questData, QuestListenerSave& questListenerSave);
    virtual ~BaseQuestListener() = default;

    engine::Event<BaseQuestListener&> OnProgressChanged;
    engine::Event<BaseQuestListener&> OnQuestCompleted;
    engine::Event<BaseQuestListener&> OnQuestClaimed;

    int CurrentProgress() const { return _currentProgress; }
    // Ignored once the quest is completed; the value that first reaches the target completes it.
    void SetCurrentProgress(int value);
    int TargetProgress() const { return _questTarget ? _questTarget->TargetProgress() : 0; }
    // 1 for a target of 0 or less.
    float Progress01() const;
    bool IsCompleted() const { return _currentProgress >= TargetProgress(); }
    bool IsClaimed() const { return _isClaimed; }
    const game::QuestData& QuestData() const { return _questData; }
    const std::shared_ptr<game::QuestTarget>& QuestTarget() const { return _questTarget; }
    int RewardAmount() const { return _questTarget ? _questTarget->RewardAmount : 0; }
    game::CurrencyType CurrencyType() const {
        return _questTarget ? _questTarget->CurrencyType : game::CurrencyType::Gold;
    }
    std::string FormattedDescription() const;

    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    // Pays the reward of a completed, unclaimed quest into the wallet, once.
    virtual bool TryClaim();

private:
    int _currentProgress = 0;
    bool _isClaimed = false;
    game::QuestData _questData;
    std::shared_ptr<game::QuestTarget> _questTarget;
};

// The one listener class: it only counts what it is told.
class SampleQuestListener : public BaseQuestListener {
public:
    using BaseQuestListener::BaseQuestListener;
    void Initialize() override {}
    void Dispose() override {}
};

}  // namespace game
