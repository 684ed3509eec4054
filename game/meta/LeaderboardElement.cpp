/*
 * Fills one leaderboard row from plain values, skipping any widget reference that is not set.
 */
#include "game/meta/LeaderboardElement.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

void LeaderboardElement::Setup(const std::string& flag, int rank, const std::string& playerName,
                               int points) {
    if (engine::Image* icon = flagIcon.get()) {
        icon->SetSprite(flag);
        // Set in both directions, so a row reused for a bot with a flag shows its icon again.
        icon->gameObject().SetActive(!flag.empty());
    }
    if (engine::Text* t = rankText.get()) t->SetText(std::to_string(rank));
    if (engine::Text* t = nameText.get()) t->SetText(playerName);
    if (engine::Text* t = pointsText.get()) {
        // The pattern is only known at run time, and a malformed one such as "{0" throws; the row
        // then shows the bare number.
        try {
            t->SetText(fmt::format(fmt::runtime(pointsTextFormat), points));
        } catch (const fmt::format_error&) {
            engine::Debug::LogWarning("The leaderboard's points format is not a format: " +
                                      pointsTextFormat);
            t->SetText(std::to_string(points));
        }
    }
}

}  // namespace game
