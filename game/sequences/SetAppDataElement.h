#pragma once
#include "game/flow/ISequenceElement.h"

namespace game {

// Applies the app settings: frame rate, screen sleep, and a log that keeps only errors.
class SetAppDataElement : public ISequenceElement {
public:
    engine::Task<> Execute() override;
};

}  // namespace game
