/*
 * Folds the groups from an object up to the root into one result, starting from neutral values.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

void CanvasGroup::SetAlpha(float a) { alpha_ = std::clamp(a, 0.0f, 1.0f); }

CanvasGroup::Effective CanvasGroup::Resolve(const GameObject& object) {
    Effective e;
    for (const GameObject* g = &object; g; g = g->parentObject()) {
        bool stop = false;
        for (CanvasGroup* cg : g->GetComponents<CanvasGroup>()) {
            // A disabled group neither contributes nor stops the walk.
            if (!cg->isActiveAndEnabled()) continue;
            e.alpha *= cg->alpha_;
            e.interactable = e.interactable && cg->interactable_;
            e.blocksRaycasts = e.blocksRaycasts && cg->blocksRaycasts_;
            stop = stop || cg->ignoreParentGroups_;
        }
        // Checked after the whole object, so its other groups still count.
        if (stop) break;
    }
    return e;
}

}  // namespace engine
