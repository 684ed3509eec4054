#pragma once
#include "engine/render/Renderer.h"

namespace engine {

// Draws the world-space canvas on its own object in the world pass, among the sprites (by its
// sorting order, then far to near), instead of after the whole world: a label lying in the world
// can then be covered by a sprite meant to be on top of everything there, as a thing lifted off a
// board is. The canvas still takes raycasts as any canvas does.
class WorldCanvasRenderer : public Renderer {
public:
    void Draw(WorldDrawContext& ctx) const override;
    // Whether this canvas is drawn by an enabled renderer of this kind (and so not after the
    // world).
    static bool DrawsInWorld(const class Canvas& canvas);
};

}  // namespace engine
