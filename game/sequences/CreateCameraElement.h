#pragma once
#include "game/flow/ISequenceElement.h"

namespace game {

// Makes the camera handlers of the camera settings, each named as its template and inactive,
// then yields once to the frame loop. The handlers register with the camera service themselves.
class CreateCameraElement : public ISequenceElement {
public:
    engine::Task<> Execute() override;
};

}  // namespace game
