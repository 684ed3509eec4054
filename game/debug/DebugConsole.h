#pragma once
// The in-game debug console: it keeps the last lines of the engine's log from the moment it was
// initialised (also the lines below the log filter) and shows them on a panel of its own. A
// console with an entry code asks for it before it shows anything.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace game {

class DebugConsolePanel;

class DebugConsole : public engine::ApplicationExtension {
public:
    // The oldest lines go once there are more than this many.
    static constexpr size_t kMaxLines = 300;

    explicit DebugConsole(engine::Application& app);
    ~DebugConsole() override;

    // The console of the running application, made (and capturing) on first use.
    static DebugConsole& Initialize();

    // The kept lines, oldest first, with what was logged up to now.
    const std::deque<engine::LogLine>& Lines();
    // Every line ever seen, also the dropped ones: the panel redraws when it grows.
    uint64_t LinesSeen();

    void SetEntryCode(std::string code) { _entryCode = std::move(code); }
    bool HasEntryCode() const { return !_entryCode.empty(); }
    // True when no code is set or the code was entered once.
    bool IsUnlocked() const { return !HasEntryCode() || _unlocked; }
    // Unlocks the console when `code` is its entry code.
    bool TryEnterCode(const std::string& code);

    // Opens the panel on its console tab (one panel at a time).
    void OpenConsoleTab();
    void ClosePanel();
    DebugConsolePanel* Panel() const { return _panel.get(); }

    void OnShutdown() override;

private:
    void Drain();

    engine::Application& _app;
    std::unique_ptr<engine::LogCapture> _capture;
    std::deque<engine::LogLine> _lines;
    uint64_t _seen = 0;
    std::string _entryCode;
    bool _unlocked = false;
    engine::Ref<DebugConsolePanel> _panel;
    engine::EventHandle _drainHook;
};

}  // namespace game
