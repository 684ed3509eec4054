#pragma once
#include "game/flow/ISequenceElement.h"

namespace game {

// Waits for the trusted clock's fetch at boot.
class FetchServerTimeElement : public ISequenceElement {
public:
    engine::Task<> Execute() override;
};

}  // namespace game
