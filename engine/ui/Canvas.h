#pragma once
// A canvas: the root of a UI tree. A screen-space canvas covers the screen (its rectangle follows
// the screen size divided by the scale factor, world space is then screen pixels); a world-space
// canvas is a rectangle in the world seen by a camera. Root canvases draw by sorting order after
// the world; a nested canvas draws with its parent unless it overrides the sorting.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
public:
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode m);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int o) { sortingOrder_ = o; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool v) { overrideSorting_ = v; }
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float f);
    // The camera a world-space canvas is seen through (null: the main camera).
    Camera* worldCamera() const { return worldCamera_.get(); }
    void SetWorldCamera(Camera* c);

    bool isRootCanvas() const;
    Canvas& rootCanvas();
    // Whether this canvas draws in its own slot of the sorted canvas list.
    bool drawsSeparately() const { return isRootCanvas() || overrideSorting_; }
    // The camera screen points of this canvas are converted through (null for screen space).
    Camera* eventCamera() const;

    RectTransform* rectTransform() const;
    // Brings a screen-space rectangle to the current screen size; called every frame by the UI.
    void SyncToScreen();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
    Ref<Camera> worldCamera_;
};

}  // namespace engine
