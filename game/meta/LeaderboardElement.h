#pragma once
// One row of the leaderboard: flag, rank, name and points.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class LeaderboardElement : public engine::Component {
public:
    engine::Ref<engine::Image> flagIcon;
    engine::Ref<engine::Text> rankText;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> pointsText;
    std::string pointsTextFormat = "{0}";  // one placeholder for the points

    // An empty flag (the player's row, or a bot whose flag is missing) hides the flag icon.
    void Setup(const std::string& flag, int rank, const std::string& playerName, int points);
};

}  // namespace game
