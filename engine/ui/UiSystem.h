#pragma once
// The UI of the running application: its canvases, the late-update pass (screen-space canvases
// follow the screen, layout groups rebuild) and the draw pass after the world (root canvases by
// sorting order, each tree in hierarchy order). Raycasts walk the same order, so what is drawn on
// top is hit first. None of this needs a renderer: with the null backend only the drawing is
// skipped.
#include <cstdint>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Application.h"
#include "engine/core/Ref.h"
#include "engine/ui/MaskHole.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;
class GameObject;
class DrawList;
struct UiDrawContext;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;
    glm::vec2 screenPosition{0.0f};
    int sortingOrder = 0;
    int depth = 0;  // place in the draw order (higher draws later)
};

class UiSystem : public ApplicationExtension {
public:
    explicit UiSystem(Application& app);
    ~UiSystem() override;
    static UiSystem& Current();
    static UiSystem* Find();

    void Register(Canvas& c);
    void Unregister(Canvas& c);

    // Every graphic under the screen point that takes raycasts, topmost first. A graphic counts
    // when it is active and enabled, a raycast target, under no canvas group that stops raycasts,
    // and hit.
    std::vector<RaycastResult> RaycastAll(glm::vec2 screenPoint) const;

    // Canvases in draw order (root canvases and canvases that override sorting).
    std::vector<Canvas*> SortedCanvases() const;

    // Screen sync and layouts now (the late-update stage calls it every frame).
    void Refresh();
    void Draw(DrawList& list) const;
    // One canvas's tree as seen by a camera (null: a screen-space canvas), into the list; the
    // world pass uses it for canvases drawn among the sprites (WorldCanvasRenderer).
    void DrawCanvas(const Canvas& canvas, DrawList& list, const Camera* camera) const;

private:
    void DrawTree(const GameObject& go, UiDrawContext& ctx, const Canvas& canvas) const;
    void SortCanvases(std::vector<Canvas*>& out) const;

    Application& app_;
    EventHandle lateHook_;
    EventHandle drawHook_;
    std::vector<Canvas*> canvases_;
    uint64_t nextOrder_ = 0;
    std::vector<uint64_t> order_;
    mutable std::vector<MaskHole> holes_;  // the canvas being drawn; kept for its capacity
    // Kept between frames, so that the frame's refresh and drawing allocate nothing.
    mutable std::vector<std::pair<Canvas*, uint64_t>> sortKeys_;
    mutable std::vector<Canvas*> refreshOrder_;
    mutable std::vector<Canvas*> drawOrder_;
};

}  // namespace engine
