#pragma once
#include <memory>
#include <typeinfo>
#include <utility>

#include "engine/core/Event.h"
#include "engine/task/CompletionSource.h"
#include "game/core/Service.h"
#include "game/flow/ISequenceElement.h"
#include "game/ui/UIService.h"
#include "game/ui/Window.h"

namespace game {

// Completes when a window of exactly type T (not a type derived from it) starts closing.
// A T that is no longer open, or already closing, when the wait starts counts as closed: the
// result windows can be closed by the player before their sequence gets round to waiting.
template <typename T>
class WaitForWindowCloseElement : public ISequenceElement {
public:
    engine::Task<> Execute() override {
        UIService& ui = Service::UI();
        engine::CompletionSource<bool> tcs = std::move(_tcs);
        engine::Task<bool> task = tcs.task();
        if (!HasOpenWindow(ui)) {
            tcs.TrySetResult(true);
            return Await(task);
        }
        auto handle = std::make_shared<engine::EventHandle>();
        *handle = ui.WindowClosed.Add(
            [tcs, handle, &ui](Window& window) { ListenWindowClosed(ui, *handle, tcs, window); });
        return Await(task);
    }

private:
    static bool IsExactly(const Window& window) { return typeid(window) == typeid(T); }
    static bool HasOpenWindow(const UIService& ui) {
        for (const auto& r : ui.CurrentWindows())
            if (const Window* w = r.get(); w && IsExactly(*w) && !w->IsClosing) return true;
        return false;
    }
    static void ListenWindowClosed(UIService& ui, engine::EventHandle handle,
                                   engine::CompletionSource<bool> tcs, Window& window) {
        if (!IsExactly(window)) return;
        tcs.TrySetResult(true);
        ui.WindowClosed.Remove(handle);
    }
    // Holds only the task: the one source lives with whoever completes it, so a wait whose
    // completer goes away (the game shutting down) ends cancelled instead of keeping its sequence
    // for good.
    static engine::Task<> Await(engine::Task<bool> task) { co_await task; }

    engine::CompletionSource<bool> _tcs;
};

}  // namespace game
