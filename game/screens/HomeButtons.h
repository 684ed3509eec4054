#pragma once
// The home screen's tabs: the play tab opens the level menu, the shop tab the troop upgrade shop,
// the hero tab the hero window, the leaderboard tab the leaderboard (its opener is handed down
// from above, since the leaderboard lives in a folder over this one).
#include <functional>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/screens/HomeScreenButtonBase.h"

namespace game {

class MenuHomeButton : public HomeScreenButtonBase {
public:
    bool IsUnlocked() const override { return true; }
    void OnSelectAction() override;
    void OnDeSelectAction() override;
};

class TroopShopButton : public HomeScreenButtonBase {
public:
    engine::Ref<engine::GameObject> badge;

    bool IsUnlocked() const override { return true; }
    void OnSelectAction() override;
    void OnDeSelectAction() override;
    // Shown when some unlocked troop can be upgraded now.
    void CheckBadgeStatus();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::EventHandle _walletHandle;
};

class HeroMenuButton : public HomeScreenButtonBase {
public:
    bool IsUnlocked() const override { return true; }
    void OnSelectAction() override;
    void OnDeSelectAction() override;
};

class LeaderboardHomeButton : public HomeScreenButtonBase {
public:
    // The leaderboard window belongs to the meta features, above the screens: they hand the tab
    // its opener when their content is registered. Without one the tab stays locked.
    struct WindowOpener {
        std::function<void()> open;
        std::function<void()> close;
    };
    static void SetWindowOpener(WindowOpener opener) { Opener() = std::move(opener); }

    engine::Ref<engine::GameObject> badge;

    bool IsUnlocked() const override { return static_cast<bool>(Opener().open); }
    void OnSelectAction() override {
        if (Opener().open) Opener().open();
        HideBadge();
    }
    void OnDeSelectAction() override {
        if (Opener().close) Opener().close();
        HideBadge();
    }

protected:
    void Start() override { HideBadge(); }

private:
    static WindowOpener& Opener() {
        static WindowOpener opener;
        return opener;
    }
    void HideBadge() {
        if (engine::GameObject* b = badge.get()) b->SetActive(false);
    }
};

class TestHomeButton : public HomeScreenButtonBase {
public:
    bool IsUnlocked() const override { return true; }
    void OnSelectAction() override;
    void OnDeSelectAction() override;
};

}  // namespace game
