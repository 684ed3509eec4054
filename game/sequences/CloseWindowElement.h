#pragma once
#include "game/core/Service.h"
#include "game/flow/ISequenceElement.h"
#include "game/ui/UIService.h"

namespace game {

// Closes the open window of type T; with none open nothing happens.
template <typename T>
class CloseWindowElement : public ISequenceElement {
public:
    engine::Task<> Execute() override {
        Service::UI().TryClose<T>();
        return engine::CompletedTask();
    }
};

}  // namespace game
