/*
 * Runs the life of one quest: the constructor loads progress and claim state from the save record
 * and settles the target, progress updates raise events, and a claim pays the wallet. Of that
 * state only the target index goes back into the record; progress and the claim flag change in the
 * listener's own copies. Without target variants the target amount is 0, so a quest at progress 0
 * already counts as completed.
 */
#include "game/meta/BaseQuestListener.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/core/Service.h"
#include "game/core/tools/EnumerableRandomExtensions.h"
#include "game/economy/WalletService.h"

namespace game {

BaseQuestListener::BaseQuestListener(const game::QuestData& questData,
                                     QuestListenerSave& questListenerSave)
    : _currentProgress(questListenerSave.Progress),
      _isClaimed(questListenerSave.IsClaimed),
      _questData(questData) {
    OnProgressChanged.Add([](BaseQuestListener&) {});
    OnQuestCompleted.Add([](BaseQuestListener&) {});
    OnQuestClaimed.Add([](BaseQuestListener&) {});
    const auto& targets = _questData.TargetVariants;
    const int count = static_cast<int>(targets.size());
    // RandomElement must return a reference into the vector: the index is the distance from its
    // first element, so picking the third variant stores 2.
    if (questListenerSave.TargetVariantIndex < 0 || questListenerSave.TargetVariantIndex >= count)
        questListenerSave.TargetVariantIndex =
            count > 0 ? static_cast<int>(&EnumerableRandomExtensions::RandomElement(targets) -
                                         targets.data())
                      : 0;
    if (count > 0)
        _questTarget =
            _questData.TargetVariants[static_cast<size_t>(questListenerSave.TargetVariantIndex)];
}

void BaseQuestListener::SetCurrentProgress(int value) {
    if (IsCompleted()) return;
    _currentProgress = value;
    OnProgressChanged.Invoke(*this);
    // The quest was open on entry, so with a target of 5, going from 4 to 5 raises completion
    // after the progress event.
    if (IsCompleted()) OnQuestCompleted.Invoke(*this);
}

float BaseQuestListener::Progress01() const {
    const int target = TargetProgress();
    if (target <= 0) return 1.0f;
    return std::clamp(static_cast<float>(_currentProgress) / static_cast<float>(target), 0.0f,
                      1.0f);
}

std::string BaseQuestListener::FormattedDescription() const {
    if (!_questTarget) return {};
    try {
        return fmt::format(fmt::runtime(_questTarget->Description), TargetProgress());
    } catch (const fmt::format_error&) {
        return _questTarget->Description;
    }
}

bool BaseQuestListener::TryClaim() {
    if (!IsCompleted() || _isClaimed) return false;
    // Set before paying, so a handler that calls back into TryClaim gets false instead of a second
    // reward.
    _isClaimed = true;
    Service::Wallet().Add(CurrencyType(), RewardAmount());
    OnQuestClaimed.Invoke(*this);
    return true;
}

}  // namespace game
