#pragma once
// Scrolls the main texture of a renderer's material with game time (running water, moving stripes).
// The hero preview's backdrop tiles carry it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace game {

class UVscroll : public engine::Component {
public:
    int materialId = 0;
    float scrollSpeedX = 0.5f;
    float scrollSpeedY = 0.5f;
    engine::Ref<engine::Renderer> rend;  // taken from the object on the first frame

protected:
    void Start() override;
    void Update() override;

private:
    bool _warned = false;
};

}  // namespace game
