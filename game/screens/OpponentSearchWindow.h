#pragma once
// A short staged search for an opponent before a level: the player's card, a searching look for a
// random time, then the opponent's card, a fade and the level start.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ui/Window.h"

namespace game {

class OpponentSearchScreenTween;
class ProfileInfo;

class OpponentSearchWindow : public Window {
public:
    engine::Ref<ProfileInfo> playerProfile;
    engine::Ref<ProfileInfo> enemyProfile;
    engine::Ref<engine::GameObject> unknownEnemyProfile;
    engine::Ref<engine::Button> cancelButton;
    engine::Ref<engine::Text> tipsText;
    engine::Ref<OpponentSearchScreenTween> opponentSearchScreenTween;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float fadeDuration = 0.5f;
    float fadeDelay = 0.25f;
    engine::Ref<engine::GameObject> searchingHolder;
    engine::Ref<engine::GameObject> fightTitle;
    float _currentSearchTime = 0.0f;

    void OnWindowOpened() override { StartSearch(); }
    void StartSearch();
    void OnCancel();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSearchTimer();
    void StartGameTimer();
    engine::Task<> SearchFound();
    void Fade();
};

}  // namespace game
