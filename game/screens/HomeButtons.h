#pragma once
// The home screen's tabs: the play tab opens the level menu, the shop tab the troop upgrade shop,
// the hero tab the hero window. The leaderboard tab stays locked until its window is part of the
// game.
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
    engine::Ref<engine::GameObject> badge;

    // The leaderboard window is not part of the game yet.
    bool IsUnlocked() const override { return false; }
    void OnSelectAction() override { HideBadge(); }
    void OnDeSelectAction() override { HideBadge(); }

protected:
    void Start() override { HideBadge(); }

private:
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
