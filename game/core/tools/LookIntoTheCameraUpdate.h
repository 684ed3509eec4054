#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// Keeps an anchored object facing the way the main camera faces (bars and labels over troops).
class LookIntoTheCameraUpdate : public engine::Component {
public:
    engine::Ref<engine::Transform> anchor;

protected:
    void Update() override;
};

}  // namespace game
