/*
 * Passes health bar calls on to the style component, which holds the parts; without a style the
 * accessors give null and the updates do nothing. UpdateView reveals the bar below full health,
 * then has its width laid out.
 */
#include "game/ui/EntityHealthView.h"

#include "engine/core/GameObject.h"
#include "engine/task/Task.h"
#include "game/ui/ProgressBar.h"

namespace game {

engine::Transform* EntityHealthView::LevelLabelParent() const {
    return entityHealthViewStyle ? entityHealthViewStyle->levelLabelParent.get() : nullptr;
}

engine::SpriteRenderer* EntityHealthView::WidthRoot() const {
    return entityHealthViewStyle ? entityHealthViewStyle->widthRoot.get() : nullptr;
}

ProgressBar* EntityHealthView::ProgressBar() const {
    return entityHealthViewStyle ? entityHealthViewStyle->progressBar.get() : nullptr;
}

void EntityHealthView::UpdateView(float health01) {
    if (health01 >= 1.0f) return;
    if (game::ProgressBar* bar = ProgressBar()) bar->gameObject().SetActive(true);
    SetInitialWidth();
}

// Acts only while the width root is inactive, so repeated hits don't lay the bar out again. A
// non-null root also proves that the style exists.
void EntityHealthView::SetInitialWidth() {
    engine::SpriteRenderer* root = WidthRoot();
    if (!root || root->gameObject().activeSelf()) return;
    root->gameObject().SetActive(true);
    entityHealthViewStyle->SetWidth(initialWidth);
}

void EntityHealthView::UpdateProgressBar() {
    game::ProgressBar* bar = ProgressBar();
    if (!bar) return;
    // Listeners are told before the fill starts, and the task is not awaited here.
    bar->StartedUpdating.Invoke();
    engine::Forget(bar->UpdateTo(1.0f));
}

void EntityHealthView::SetNewRectTransformValues(engine::Transform& t) {
    glm::vec3 p = t.localPosition();
    p.x = 0.0f;
    t.SetLocalPosition(p);
}

}  // namespace game
