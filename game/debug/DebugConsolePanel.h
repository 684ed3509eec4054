#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game {

class DebugConsole;

// The console's panel, on a canvas of its own above everything: a tab bar (the console tab), the
// log in a scroll view, newest line at the bottom, and the entry-code prompt while locked.
class DebugConsolePanel : public engine::Component {
public:
    static DebugConsolePanel* Build(DebugConsole& console);

    void ShowConsoleTab();
    // Checks the typed code; a wrong one says so and keeps the log hidden.
    void SubmitCode();

    engine::Ref<engine::GameObject> _consoleTab;
    engine::Ref<engine::GameObject> _codePrompt;
    engine::Ref<engine::InputField> _codeInput;
    engine::Ref<engine::Text> _codeMessage;
    engine::Ref<engine::ScrollRect> _scroll;
    engine::Ref<engine::Text> _lines;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _enterButton;

protected:
    void Start() override;
    void Update() override;

private:
    void Refresh(bool force);
    uint64_t _shownLines = ~uint64_t{0};
};

}  // namespace game
