#pragma once
#include <memory>
#include <typeinfo>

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
        auto handle = std::make_shared<engine::EventHandle>();
        *handle = ui.NewWindowOpened.Add([tcs = _tcs, handle, &ui](Window& window) {
            ListenWindowClosed(ui, *handle, tcs, window);
        });
        return Await(_tcs);
    }

private:
    // Named like the close wait's handler.
    static void ListenWindowClosed(UIService& ui, engine::EventHandle handle, const engine::CompletionSource<bool>& tcs,
                                   Window& window) {
        if (typeid(window) != typeid(T)) return;
        ui.NewWindowOpened.Remove(handle);
        tcs.TrySetResult(true);
    }

    static engine::Task<> Await(engine::CompletionSource<bool> tcs) { co_await tcs.task(); }

    engine::CompletionSource<bool> _tcs;
};

}  // namespace game
