/*
 * Keeps a set of running quests and swaps it for a new draw once the server clock reaches the
 * reset time. The set starts in one of two ways, from a saved record or as a fresh draw, and
 * OnUpdate does nothing until one of them has finished. Both go through a CreateQuests overload,
 * which disposes of the old listeners, stamps a new reset time and subscribes to the new
 * listeners. Their completed and claimed events raise the counters here and are passed on. The
 * list of variants given out survives a refresh, so later draws avoid repeats until a difficulty
 * runs out.
 */
#include "game/meta/QuestsPlacement.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/core/Service.h"
#include "game/core/tools/EnumerableRandomExtensions.h"
#include "game/meta/CultureDateTimeText.h"
#include "game/meta/QuestsService.h"
#include "game/meta/QuestsSettings.h"
#include "game/platform/ServerTimeService.h"

namespace game {

QuestsPlacement::~QuestsPlacement() = default;

engine::nrbf::TimeSpan QuestsPlacement::TillNextQuestsRefresh() const {
    return {_resetQuestsTime.ticks - Service::ServerTime().ServerTimeUTC().ticks};
}

void QuestsPlacement::OnUpdate() {
    // The reset time starts at the minimum date, so without this check a tick before loading would
    // draw a set and mark its variants as used.
    if (!_isInitialized) return;
    // The next reset time counts from now, not from the missed one: with a 60 minute duration,
    // five hours away bring one refresh, not five.
    if (Service::ServerTime().ServerTimeUTC().ticks >= _resetQuestsTime.ticks) ResetQuests();
}

void QuestsPlacement::ResetQuests() {
    CreateQuests();
    // Raised after the new listeners are in place, so handlers that read QuestListeners() get the
    // new set.
    OnQuestsRefreshed.Invoke();
}

int QuestsPlacement::RefreshMinutes() const {
    const game::QuestsSettings* settings = QuestsSettings();
    const int minutes = settings ? settings->RefreshDurationInMinutes : 0;
    if (minutes > 0) return minutes;
    // A set that expired at once would be drawn anew every frame.
    engine::Debug::LogWarning(
        "The quests' refresh duration is not positive: a set lasts a minute.");
    return 1;
}

void QuestsPlacement::DisposeListeners() {
    for (auto& listener : _questListeners) {
        if (!listener) continue;
        // Both handlers go before the service disposes of the listener, so an event raised during
        // disposal can't reach the counters.
        listener->OnQuestCompleted.RemoveOwner(this);
        listener->OnQuestClaimed.RemoveOwner(this);
        Service::Quests().DisposeQuestListener(listener);
    }
    _questListeners.clear();
}

void QuestsPlacement::Subscribe(BaseQuestListener& listener) {
    // Passing this as the owner is what lets DisposeListeners remove the handlers with
    // RemoveOwner.
    listener.OnQuestCompleted.Add([this](BaseQuestListener& l) { ListenQuestCompleted(l); }, this);
    listener.OnQuestClaimed.Add([this](BaseQuestListener& l) { ListenQuestClaimed(l); }, this);
}

void QuestsPlacement::ListenQuestCompleted(BaseQuestListener& listener) {
    // Counted before the relay, so handlers see the new total. A refresh doesn't reset either
    // counter.
    ++_completedQuestsCount;
    OnQuestCompleted.Invoke(listener);
}

void QuestsPlacement::ListenQuestClaimed(BaseQuestListener& listener) {
    ++_claimedQuestsCount;
    OnQuestClaimed.Invoke(listener);
}

void QuestsPlacement::CreateQuests() {
    DisposeListeners();
    // Stamped before the settings are checked: a set without settings then waits a minute between
    // attempts instead of warning on every tick. 60LL makes the product 64-bit, as a large minute
    // count times 60 could overflow an int.
    _resetQuestsTime =
        DateTimeUtils::AddSeconds(Service::ServerTime().ServerTimeUTC(), RefreshMinutes() * 60LL);
    const game::QuestsSettings* settings = QuestsSettings();
    if (!settings) {
        engine::Debug::LogWarning("The quest set has no settings: it holds no quests.");
        return;
    }
    // The list was just cleared, so this fills it with nulls. Place i belongs to QuestsOrder[i],
    // and a failed draw leaves its null there without shifting the later places.
    _questListeners.resize(settings->QuestsOrder.size());
    for (size_t i = 0; i < settings->QuestsOrder.size(); ++i) {
        std::optional<QuestVariant> variant = GetQuestVariantByDifficulty(settings->QuestsOrder[i]);
        if (!variant) continue;
        _questListeners[i] = Service::Quests().CreateQuestListener(*variant);
        if (_questListeners[i]) Subscribe(*_questListeners[i]);
    }
}

// Rebuilds the set from saved records without drawing, so the used variants stay as they are. The
// number of places follows the records, not QuestsOrder.
void QuestsPlacement::CreateQuests(const std::vector<QuestListenerSave>& saves) {
    DisposeListeners();
    _resetQuestsTime =
        DateTimeUtils::AddSeconds(Service::ServerTime().ServerTimeUTC(), RefreshMinutes() * 60LL);
    const game::QuestsSettings* settings = QuestsSettings();
    for (QuestListenerSave save : saves) {
        // Settings can have shrunk since the save: with 4 definitions, index 3 fits and index 4
        // doesn't. Without settings no record fits.
        const bool fits = settings && save.QuestDataIndex >= 0 &&
                          static_cast<size_t>(save.QuestDataIndex) < settings->QuestsData.size();
        if (!fits) {
            engine::Debug::LogWarning(fmt::format(
                "There is no quest definition {0}: its place stays empty.", save.QuestDataIndex));
            // The null keeps the following quests at the positions their records have.
            _questListeners.push_back(nullptr);
            continue;
        }
        auto listener = Service::Quests().CreateQuestListener(
            settings->QuestsData[static_cast<size_t>(save.QuestDataIndex)], save);
        if (listener) Subscribe(*listener);
        _questListeners.push_back(std::move(listener));
    }
}

// Draws at random among the unused variants and records the choice. With three Easy variants,
// three draws give each of them once; the fourth finds none free, starts a new cycle and may
// repeat the one drawn last.
std::optional<QuestVariant> QuestsPlacement::GetQuestVariantByDifficulty(Difficulty difficulty) {
    const game::QuestsSettings* settings = QuestsSettings();
    std::vector<QuestVariant> candidates;
    if (settings) candidates = settings->GetQuestVariants(difficulty);
    if (candidates.empty()) {
        engine::Debug::LogError(fmt::format("No quests for difficulty {0}", ToString(difficulty)));
        return std::nullopt;
    }
    auto same = [](const UsedQuestIdentifier& used, const QuestVariant& v) {
        return used.QuestDataIndex == v.QuestDataIndex &&
               used.VariantIndex == v.Target->variantIndex;
    };
    auto isUsed = [&](const QuestVariant& v) {
        return std::any_of(_usedQuestsVariants.begin(), _usedQuestsVariants.end(),
                           [&](const UsedQuestIdentifier& u) { return same(u, v); });
    };
    std::vector<QuestVariant> free;
    for (const QuestVariant& v : candidates)
        if (!isUsed(v)) free.push_back(v);
    if (free.empty()) {
        // Every variant of this difficulty was given out: a new cycle starts. Entries are freed
        // by their difficulty and also by definition and variant, so a target whose difficulty
        // was changed in the settings since it was drawn is freed as well and the draw ends.
        std::erase_if(_usedQuestsVariants, [&](const UsedQuestIdentifier& u) {
            return u.Difficulty == difficulty ||
                   std::any_of(candidates.begin(), candidates.end(),
                               [&](const QuestVariant& v) { return same(u, v); });
        });
        // The erase above freed every candidate, so the whole list can be taken without filtering
        // again.
        free = candidates;
    }
    // The list can't be empty here: it either had entries or took over the candidates, which were
    // checked above.
    const QuestVariant& chosen = EnumerableRandomExtensions::RandomElement(free);
    // Recorded at once, so two places of the same difficulty in one set get different variants
    // while unused ones remain.
    _usedQuestsVariants.push_back(UsedQuestIdentifier::GetFrom(chosen));
    return chosen;
}

std::string QuestsPlacement::FormatResetTime(DateTime time) {
    return CultureDateTimeText::Format(time);
}

DateTime QuestsPlacement::ParseResetTime(const std::string& text) {
    // Saves already written hold the invariant form or ISO 8601 in UTC; the culture's own form
    // comes first, as it is what this device writes.
    std::optional<DateTime> time = CultureDateTimeText::Parse(text);
    if (!time) time = CultureDateTimeText::ParseInvariant(text);
    if (!time) time = DateTimeUtils::Parse(text);
    if (!time) {
        // An empty text gets no warning, but the set is still due at once.
        if (!text.empty())
            engine::Debug::LogWarning("The saved quests reset time cannot be read: '" + text +
                                      "'. The quests are refreshed now.");
        return DateTimeUtils::MinValue;
    }
    // A text without a zone was written from the server clock, which keeps UTC.
    return {time->ticks, DateTimeKind::Utc};
}

QuestPlacementSave QuestsPlacement::GetQuestPlacementSave() const {
    QuestPlacementSave save;
    save.CompletedQuestsCount = _completedQuestsCount;
    save.ClaimedQuestsCount = _claimedQuestsCount;
    save.ResetQuestsTime = FormatResetTime(_resetQuestsTime);
    save.UsedQuestsVariants = _usedQuestsVariants;
    if (const game::QuestsSettings* settings = QuestsSettings())
        for (const auto& listener : _questListeners)
            if (listener) save.QuestsData.push_back(settings->GetQuestListenerSave(*listener));
    return save;
}

// If the saved reset time has passed, the restored quests last only until the next OnUpdate, which
// draws new ones. The used variants are restored first, so that draw takes them into account.
void QuestsPlacement::SetQuestPlacementSave(QuestPlacementSave save) {
    _completedQuestsCount = save.CompletedQuestsCount;
    _claimedQuestsCount = save.ClaimedQuestsCount;
    const game::QuestsSettings* settings = QuestsSettings();
    // Entries that name no target of the settings can never be freed or matched: dropped.
    std::erase_if(save.UsedQuestsVariants, [&](const UsedQuestIdentifier& u) {
        // The definition index is checked before it is used below. For a definition with 2
        // targets, variants 0 and 1 stay; 2 is dropped, and so is the -1 that GetFrom writes for a
        // variant without a target.
        if (!settings || u.QuestDataIndex < 0 ||
            static_cast<size_t>(u.QuestDataIndex) >= settings->QuestsData.size())
            return true;
        const auto& targets =
            settings->QuestsData[static_cast<size_t>(u.QuestDataIndex)].TargetVariants;
        return u.VariantIndex < 0 || static_cast<size_t>(u.VariantIndex) >= targets.size();
    });
    _usedQuestsVariants = std::move(save.UsedQuestsVariants);
    CreateQuests(save.QuestsData);
    // The saved reset time, not the fresh one CreateQuests stamped.
    _resetQuestsTime = ParseResetTime(save.ResetQuestsTime);
    _isInitialized = true;
}

const SavePropertyTable& QuestsPlacement::SaveProperties() const {
    using namespace save_markers;
    // Counters, used variants, quests and reset time form one record because they must be restored
    // together and in order. FillInitializableProperty tests for the same property name, so the
    // two have to change together.
    static const SavePropertyTable table{
        SaveProperty::Accessor<QuestsPlacement>("_questPlacementSave",
                                                &QuestsPlacement::GetQuestPlacementSave,
                                                &QuestsPlacement::SetQuestPlacementSave, S | I),
    };
    return table;
}

void QuestsPlacement::FillInitializableProperty(const SaveProperty& property) {
    if (property.Name() != "_questPlacementSave") return;
    // Cleared before the draw, since CreateQuests records its own picks in this list. Calling it
    // directly, not through ResetQuests, means no OnQuestsRefreshed is raised for the first set.
    _usedQuestsVariants.clear();
    CreateQuests();
    _isInitialized = true;
}

}  // namespace game
