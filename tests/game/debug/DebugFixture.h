#pragma once
// The screens' services plus the touch service (updated once a frame, as the host does), an
// offscreen 720 x 1280 screen, and helpers that open the debug menu and type into its inputs.
#include <memory>
#include <string>

#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/InputField.h"
#include "game/debug/DDMMain.h"
#include "game/debug/DebugService.h"
#include "game/input/TouchService.h"
#include "tests/game/screens/ScreensFixture.h"

namespace hexpulse::test {

class TouchTicker : public engine::Component {
protected:
    void Update() override {
        if (auto* touch = game::Service::TryGet<game::TouchService>()) touch->OnUpdate();
    }
};

class DebugFixture : public ScreensFixture {
protected:
    DebugFixture() {
        Add<game::TouchService>();
        engine::GameObject::Create("Touch").AddComponent<TouchTicker>();
    }

    game::DebugService& Debug() {
        if (!debug) debug = std::make_unique<game::DebugService>();
        return *debug;
    }
    // Opens a menu and lets its elements see their first frame.
    game::DDMMain& OpenMenu() {
        Debug().ShowDebugMenu();
        app.Step();
        return *Debug().LastMenu();
    }
    static std::string MainPath(const std::string& element) {
        return "DebugMenu/Main menu/Panel/Content/" + element;
    }
    static std::string WalletPath(const std::string& element) {
        return "DebugMenu/Wallet/Panel/Content/" + element;
    }

    // Clicks the input, clears it with Backspace, types `text` and clicks nowhere else.
    ::testing::AssertionResult Type(const std::string& inputPath, const std::string& text) {
        auto result = ui.ClickButton(inputPath);
        if (!result) return result;
        auto* field = UiDriver::Find(inputPath)->GetComponent<engine::InputField>();
        auto& input = app.app().GetExtension<engine::InputSystem>();
        while (!field->text().empty()) {
            input.InjectKey(engine::KeyCode::Backspace, true);
            app.Step();
            input.InjectKey(engine::KeyCode::Backspace, false);
            app.Step();
        }
        input.InjectText(text);
        app.Step();
        return ::testing::AssertionSuccess();
    }

    std::unique_ptr<game::DebugService> debug;
};

}  // namespace hexpulse::test
