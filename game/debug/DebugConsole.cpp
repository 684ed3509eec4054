/*
 * Moves captured log lines into a bounded queue, at the end of a frame and again when the lines or
 * their count are read, and opens or closes the one panel showing them. After OnShutdown the
 * capture is gone, but the kept lines can still be read.
 */
#include "game/debug/DebugConsole.h"

#include "engine/core/GameObject.h"
#include "game/debug/DebugConsolePanel.h"

namespace game {

DebugConsole::DebugConsole(engine::Application& app)
    : _app(app), _capture(std::make_unique<engine::LogCapture>()) {
    // The capture is emptied once a frame, so a long session keeps only the last lines.
    _drainHook = _app.AddStageCallback(engine::Stage::EndOfFrame, [this] { Drain(); });
}

DebugConsole::~DebugConsole() { OnShutdown(); }

DebugConsole& DebugConsole::Initialize() {
    return engine::Application::Current().GetExtension<DebugConsole>();
}

void DebugConsole::Drain() {
    if (!_capture) return;
    for (engine::LogLine& line : _capture->Take()) {
        _lines.push_back(std::move(line));
        ++_seen;
        if (_lines.size() > kMaxLines) _lines.pop_front();
    }
}

const std::deque<engine::LogLine>& DebugConsole::Lines() {
    Drain();
    return _lines;
}

uint64_t DebugConsole::LinesSeen() {
    Drain();
    return _seen;
}

bool DebugConsole::TryEnterCode(const std::string& code) {
    if (!HasEntryCode() || code == _entryCode) _unlocked = true;
    return IsUnlocked();
}

void DebugConsole::OpenConsoleTab() {
    if (DebugConsolePanel* panel = _panel.get()) {
        panel->ShowConsoleTab();
        return;
    }
    _panel = DebugConsolePanel::Build(*this);
}

void DebugConsole::ClosePanel() {
    if (DebugConsolePanel* panel = _panel.get()) engine::Destroy(&panel->gameObject());
    _panel.reset();
}

void DebugConsole::OnShutdown() {
    if (_drainHook) _app.RemoveStageCallback(engine::Stage::EndOfFrame, _drainHook);
    // Cleared so that the destructor's call, after an earlier shutdown, doesn't remove the
    // callback twice.
    _drainHook = {};
    _capture.reset();
}

}  // namespace game
