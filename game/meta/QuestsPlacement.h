#pragma once
// A quest set: one running quest per entry of its settings' difficulty order, replaced by fresh
// draws when the server clock reaches the reset time. Saved as one record under its own name.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/save/ISaveable.h"
#include "game/meta/BaseQuestListener.h"
#include "game/meta/QuestSaves.h"
#include "game/platform/DateTimeUtils.h"

namespace game {

class QuestsSettings;

// Shared by the service that ticks it; views keep a weak handle to what they listen to.
class QuestsPlacement : public ISaveable, public std::enable_shared_from_this<QuestsPlacement> {
public:
    QuestsPlacement() = default;
    ~QuestsPlacement() override;
    QuestsPlacement(const QuestsPlacement&) = delete;
    QuestsPlacement& operator=(const QuestsPlacement&) = delete;

    engine::Event<> OnQuestsRefreshed;
    engine::Event<BaseQuestListener&> OnQuestCompleted;
    engine::Event<BaseQuestListener&> OnQuestClaimed;

    DateTime ResetQuestsTime() const { return _resetQuestsTime; }
    int CompletedQuestsCount() const { return _completedQuestsCount; }
    int ClaimedQuestsCount() const { return _claimedQuestsCount; }
    // One place per entry of the difficulty order; a place left empty holds null.
    const std::vector<std::shared_ptr<BaseQuestListener>>& QuestListeners() const {
        return _questListeners;
    }
    const std::vector<UsedQuestIdentifier>& UsedQuestsVariants() const {
        return _usedQuestsVariants;
    }
    bool IsInitialized() const { return _isInitialized; }
    // The time until the next refresh (negative once it is due).
    engine::nrbf::TimeSpan TillNextQuestsRefresh() const;

    virtual const game::QuestsSettings* QuestsSettings() const = 0;
    virtual void OnUpdate();

    void ResetQuests();
    void CreateQuests();
    void CreateQuests(const std::vector<QuestListenerSave>& saves);
    // A variant of that difficulty not given out in this cycle, or none (with the error) when the
    // settings have none.
    std::optional<QuestVariant> GetQuestVariantByDifficulty(Difficulty difficulty);

    // The reset time as saved: the device culture's general form (CultureDateTimeText), read
    // back also from the invariant form and from ISO 8601; an unreadable text reads as a time
    // long past, so the set is due at once.
    static std::string FormatResetTime(DateTime time);
    static DateTime ParseResetTime(const std::string& text);

    const SavePropertyTable& SaveProperties() const override;
    void FillInitializableProperty(const SaveProperty& property) override;
    void ValidateProperty(const SaveProperty&) override {}

protected:
    // The constructor of a concrete set registers it once its settings are in place.
    void Register() { RegisterSaveable(); }

private:
    QuestPlacementSave GetQuestPlacementSave() const;
    void SetQuestPlacementSave(QuestPlacementSave save);
    void DisposeListeners();
    void Subscribe(BaseQuestListener& listener);
    void ListenQuestCompleted(BaseQuestListener& listener);
    void ListenQuestClaimed(BaseQuestListener& listener);
    int RefreshMinutes() const;

    bool _isInitialized = false;
    DateTime _resetQuestsTime = DateTimeUtils::MinValue;
    int _completedQuestsCount = 0;
    int _claimedQuestsCount = 0;
    std::vector<std::shared_ptr<BaseQuestListener>> _questListeners;
    std::vector<UsedQuestIdentifier> _usedQuestsVariants;
};

}  // namespace game
