#pragma once
// A player following the game's tutorials through the screen: closing lesson pop-ups with their
// button, tapping the hole of the overlay once the hand shows, making the guided drag and tap on
// the board, all as injected touches. And, for tests about something else, a save in which every
// shipped tutorial is already completed. Header only: it needs the game.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/core/save/SaveService.h"
#include "game/flow/BoardConfig.h"
#include "game/onboarding/narrative/NarrativeService.h"
#include "game/onboarding/tutorial/ClickTutorialWindow.h"
#include "game/onboarding/tutorial/DragDropTutorialWindow.h"
#include "game/onboarding/tutorial/ImageTutorialWindow.h"
#include "game/onboarding/tutorial/TutorialBoardPoints.h"
#include "game/onboarding/tutorial/TutorialService.h"
#include "game/onboarding/tutorial/TutorialWindow.h"
#include "game/onboarding/tutorial/VideoTutorialWindow.h"
#include "game/ui/UIService.h"
#include "tests/support/UiTestHelpers.h"

namespace hexpulse::test {

// Every tutorial the game ships.
inline const std::vector<std::string> kShippedTutorials = {
    "Battle1_Wave1", "Battle1_Wave2", "TroopUpgrade", "Tutorial_Day1_Building"};

// Writes the save of the running test application's data folder with these tutorials completed
// (and nothing else), before the game boots on it.
inline void SaveCompletedTutorials(const std::vector<std::string>& names = kShippedTutorials) {
    auto registry = game::Service::Create();
    game::Service::Register(std::make_shared<game::SaveService>());
    auto tutorials = std::make_shared<game::TutorialService>();
    game::Service::Register(tutorials);
    tutorials->_completedTutorials = names;
    game::Service::Save().SaveGame(game::SaveNames::DefaultSave);
    registry->DeInit();
}

class TutorialPlayer {
public:
    static constexpr int kSecond = 64;

    explicit TutorialPlayer(UiDriver& ui) : ui_(ui) {}

    static game::TutorialService* Tutorials() {
        return game::Service::TryGet<game::TutorialService>();
    }
    static bool Running() { return Tutorials() && Tutorials()->IsTutorialRunning(); }

    template <typename T>
    static T* Open() {
        auto* ui = game::Service::TryGet<game::UIService>();
        if (!ui) return nullptr;
        for (const auto& r : ui->CurrentWindows())
            if (auto* w = dynamic_cast<T*>(r.get()); w && !w->IsClosing && !w->IsHidden) return w;
        return nullptr;
    }

    // One thing a player would do now, or a frame of waiting; true when something was done.
    bool Act() {
        // A dialog on screen: a tap on it shows the whole line, the next tap the next one.
        if (auto* narrative = game::Service::TryGet<game::NarrativeService>()) {
            engine::GameObject* view = narrative->ViewObject().get();
            if (view && view->activeInHierarchy() && narrative->CurrentDialog()) {
                ui_.Tap({360.0f, 1100.0f});
                ui_.Step(4);
                return true;
            }
        }
        if (Tap(Open<game::ImageTutorialWindow>(), &game::ImageTutorialWindow::closeButton))
            return true;
        if (Tap(Open<game::VideoTutorialWindow>(), &game::VideoTutorialWindow::closeButton))
            return true;
        if (Tap(Open<game::ClickTutorialWindow>(), &game::ClickTutorialWindow::clickButton))
            return true;
        if (auto* drag = Open<game::DragDropTutorialWindow>()) {
            Drag(tutorial_points_screen(drag->DragStartPosition()),
                 tutorial_points_screen(drag->DragEndPosition()));
            return true;
        }
        if (auto* overlay = Open<game::TutorialWindow>()) {
            engine::Button* hole = overlay->_invertedMaskButton.get();
            engine::GameObject* hand =
                overlay->_bouncingHandImage ? &overlay->_bouncingHandImage->gameObject() : nullptr;
            if (hole && hole->interactable() && hand && hand->activeInHierarchy()) {
                if (auto at = UiDriver::ScreenCenter(hole->gameObject())) {
                    ui_.Tap(*at);
                    ui_.Step();
                    return true;
                }
            }
        }
        ui_.Step();
        return false;
    }

    // Follows the running tutorial until it ends; false when it is still running after the budget.
    bool PlayToEnd(int frames = 60 * kSecond) {
        for (int i = 0; i < frames && Running(); ++i) Act();
        return !Running();
    }

private:
    static glm::vec2 tutorial_points_screen(const glm::vec3& world) {
        return game::tutorial_points::ToScreen(world);
    }

    template <typename W>
    bool Tap(W* window, engine::Ref<engine::Button> W::*button) {
        if (!window) return false;
        engine::Button* b = (window->*button).get();
        if (!b || !b->gameObject().activeInHierarchy()) return false;
        auto at = UiDriver::ScreenCenter(b->gameObject());
        if (!at) return false;
        ui_.Tap(*at);
        ui_.Step();
        return true;
    }

    // Held past the board's drag delay, moved across in a few frames, let go.
    void Drag(glm::vec2 a, glm::vec2 b) {
        ui_.TouchDown(0, a);
        ui_.Step();
        const int hold = static_cast<int>(game::ConfigsData::Board()->DragDelay * kSecond) + 4;
        for (int i = 0; i < hold; ++i) {
            ui_.TouchMove(0, a);
            ui_.Step();
        }
        constexpr int steps = 8;
        for (int i = 1; i <= steps; ++i) {
            ui_.TouchMove(0, a + (b - a) * (static_cast<float>(i) / steps));
            ui_.Step();
        }
        ui_.TouchUp(0, b);
        ui_.Step(2);
    }

    UiDriver& ui_;
};

}  // namespace hexpulse::test
