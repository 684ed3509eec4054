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

// Completes when a window of exactly type T has been opened after the wait started.
template <typename T>
class WaitForWindowOpenElement : public ISequenceElement {
public:
    engine::Task<> Execute() override {
        UIService& ui = Service::UI();
        engine::CompletionSource<bool> tcs = std::move(_tcs);
        engine::Task<bool> task = tcs.task();
        auto handle = std::make_shared<engine::EventHandle>();
        *handle = ui.NewWindowOpened.Add(
            [tcs, handle, &ui](Window& window) { ListenWindowClosed(ui, *handle, tcs, window); });
        return Await(task);
    }

private:
    // Named like the close wait's handler.
    static void ListenWindowClosed(UIService& ui, engine::EventHandle handle,
                                   engine::CompletionSource<bool> tcs, Window& window) {
        if (typeid(window) != typeid(T)) return;
        tcs.TrySetResult(true);
        ui.NewWindowOpened.Remove(handle);
    }

    // Holds only the task: the one source lives with whoever completes it, so a wait whose
    // completer goes away (the game shutting down) ends cancelled instead of keeping its sequence
    // for good.
    static engine::Task<> Await(engine::Task<bool> task) { co_await task; }

    engine::CompletionSource<bool> _tcs;
};

}  // namespace game
