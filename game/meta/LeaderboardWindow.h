#pragma once
// The leaderboard screen: the top three bots on a podium, the others in a scrolling list and the
// player's own row ("YOU"). Built anew at every opening, after the table has moved on.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/meta/LeaderboardElement.h"
#include "game/ui/Window.h"

namespace game {

class LeaderboardWindow : public Window {
public:
    std::string normalElementPrefab;  // template of a list row's LeaderboardElement
    engine::Ref<LeaderboardElement> playerElement;
    engine::Ref<LeaderboardElement> firstPlaceElement;
    engine::Ref<LeaderboardElement> secondPlaceElement;
    engine::Ref<LeaderboardElement> thirdPlaceElement;
    engine::Ref<engine::Transform> listParent;

    void OnWindowOpened() override { Window::OnWindowOpened(); }

protected:
    void Awake() override;
};

}  // namespace game
