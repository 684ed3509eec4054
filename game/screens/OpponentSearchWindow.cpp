/*
 * Stages the search in steps that hand over to each other. Opening the window runs StartSearch,
 * which sets a timer of random length; OnSearchTimer then starts SearchFound, which reveals the
 * opponent, waits briefly, begins the fade and schedules the level start. The fade closes the
 * window when it ends. Cancelling leaves through the game flow instead.
 */
#include "game/screens/OpponentSearchWindow.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/task/Scheduler.h"
#include "engine/tween/UiTweens.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/core/TimerService.h"
#include "game/flow/GameFlowService.h"
#include "game/flow/PlayersInfoConfig.h"
#include "game/flow/PlayersInfoService.h"
#include "game/screens/OpponentSearchScreenTween.h"
#include "game/screens/ProfileInfo.h"

namespace game {
namespace {
void SetShown(engine::Ref<engine::GameObject>& go, bool visible) {
    if (engine::GameObject* g = go.get()) g->SetActive(visible);
}
void ShowCard(engine::Ref<ProfileInfo>& card, bool visible) {
    if (ProfileInfo* p = card.get()) p->gameObject().SetActive(visible);
}
}  // namespace

void OpponentSearchWindow::Awake() {
    Window::Awake();
    if (engine::Button* b = cancelButton.get())
        b->onClick.AddListener([this] { OnCancel(); }, this);
}

void OpponentSearchWindow::OnDestroy() {
    if (engine::Button* b = cancelButton.get()) b->onClick.RemoveOwner(this);
    // A window that goes early leaves no timer behind to start a level from a dead screen.
    if (Service::Exists()) {
        try {
            Service::Timer().RemoveDelayListener(
                Callback<>(this, &OpponentSearchWindow::OnSearchTimer));
            Service::Timer().RemoveDelayListener(
                Callback<>(this, &OpponentSearchWindow::StartGameTimer));
        } catch (const KeyNotFoundException&) {
        }
    }
    Window::OnDestroy();
}

void OpponentSearchWindow::StartSearch() {
    if (ProfileInfo* p = playerProfile.get())
        p->SetUpInfo(Service::PlayersInfo().PlayerProfileData());
    SetShown(fightTitle, false);
    ShowCard(enemyProfile, false);
    // Without a config the range stays 0 to 0, so the search has no waiting time.
    glm::vec2 range{0.0f, 0.0f};
    if (auto config = ConfigsData::PlayersInfoConfig()) range = config->OpponentSearchTime;
    _currentSearchTime = engine::Random::Range(range.x, range.y);
    Service::Timer().AddDelayListener(Callback<>(this, &OpponentSearchWindow::OnSearchTimer),
                                      _currentSearchTime);
}

// A timer callback returns nothing and can't await, so the task is started and let go.
void OpponentSearchWindow::OnSearchTimer() { engine::Forget(SearchFound()); }

engine::Task<> OpponentSearchWindow::SearchFound() {
    if (ProfileInfo* p = enemyProfile.get())
        p->SetUpInfo(Service::PlayersInfo().EnemyProfileData());
    // From here on the match is settled, so the player can no longer cancel with the button.
    if (engine::Button* b = cancelButton.get()) b->SetInteractable(false);
    SetShown(unknownEnemyProfile, false);
    ShowCard(enemyProfile, true);
    SetShown(searchingHolder, false);
    SetShown(fightTitle, true);
    if (OpponentSearchScreenTween* t = opponentSearchScreenTween.get()) t->PlayAnimation();

    // fadeDelay is in seconds and Delay takes whole milliseconds: 0.25 becomes 250. The token ties
    // the wait to the window's life, so the steps below don't run on a destroyed window.
    co_await engine::Delay(static_cast<int>(std::lround(fadeDelay * 1000.0f)),
                           engine::DelayType::DeltaTime, destroyCancellationToken());
    Fade();
    float fadeOut = 0.5f;
    if (auto config = ConfigsData::PlayersInfoConfig())
        fadeOut = config->OpponentSearchFadeOutDuration;
    // A zero or negative duration starts the level at once, without going through the timer.
    if (fadeOut > 0.0f)
        Service::Timer().AddDelayListener(Callback<>(this, &OpponentSearchWindow::StartGameTimer),
                                          fadeOut);
    else Service::GameFlow().StartGame();
}

void OpponentSearchWindow::StartGameTimer() { Service::GameFlow().StartGame(); }

void OpponentSearchWindow::Fade() {
    // The same config value and the same 0.5 fallback as in SearchFound, so the fade begins about
    // when the level starts. With the defaults that is 0.5 seconds from here, and the window
    // closes after another 0.5 of fading.
    float delay = 0.5f;
    if (auto config = ConfigsData::PlayersInfoConfig())
        delay = config->OpponentSearchFadeOutDuration;
    // The tween may finish after the window is gone; the reference is checked before Close is
    // called.
    engine::Ref<OpponentSearchWindow> self(this);
    auto close = [self] {
        if (auto* w = self.get()) w->Close();
    };
    // With no group there is nothing to fade, so the window closes right away.
    if (engine::CanvasGroup* group = canvasGroup.get())
        engine::DOFade(*group, 0.0f, fadeDuration).SetDelay(delay).OnComplete(close);
    else close();
}

// Reached from the cancel button, which SearchFound disables, so the click comes while the search
// is still running.
void OpponentSearchWindow::OnCancel() {
    Service::Timer().RemoveDelayListener(Callback<>(this, &OpponentSearchWindow::OnSearchTimer));
    Service::Timer().RemoveDelayListener(Callback<>(this, &OpponentSearchWindow::StartGameTimer));
    Service::GameFlow().ExitOpponentSearch();
}

}  // namespace game
