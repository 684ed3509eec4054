#pragma once
#include "game/core/Service.h"
#include "game/flow/ISequenceElement.h"
#include "game/ui/UIService.h"
#include "game/ui/WindowGroup.h"

namespace game {

// Opens a window of type T in a layer (Default unless told).
template <typename T>
class CreateWindowElement : public ISequenceElement {
public:
    CreateWindowElement() = default;
    explicit CreateWindowElement(WindowGroup windowGroup) : _windowGroup(windowGroup) {}

    engine::Task<> Execute() override {
        Service::UI().CreateWindow<T>(_windowGroup);
        return engine::CompletedTask();
    }

private:
    WindowGroup _windowGroup = WindowGroup::Default;
};

}  // namespace game
