/*
 * Compares the registered colliders pairwise on each Step, and reports the pairs that are absent
 * from the previous step's record. Detection finishes and the new record is in place before a
 * listener runs, so listeners may add or remove colliders without disturbing a loop over the list.
 */
#include "engine/physics/ContactSystem2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

namespace engine {

GameObject* Collision2D::gameObject() const {
    Collider2D* c = otherCollider.get();
    return c ? &c->gameObject() : nullptr;
}

ContactSystem2D::ContactSystem2D(Application& app) : app_(app) {
    hook_ = app_.AddStageCallback(
        Stage::Update, [this] { Step(); }, StageOrder::Contacts);
}

// The callback captures this, so it must be gone before the object is.
ContactSystem2D::~ContactSystem2D() { app_.RemoveStageCallback(Stage::Update, hook_); }

void ContactSystem2D::Add(Collider2D* c) {
    if (std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end())
        colliders_.push_back(c);
}

void ContactSystem2D::Remove(Collider2D* c) {
    std::erase(colliders_, c);
    // Dropping the pairs keeps dangling pointers out of the record, and lets a re-enabled collider
    // report its contacts afresh.
    std::erase_if(touching_, [c](const auto& p) { return p.first == c || p.second == c; });
}

void ContactSystem2D::Step() {
    now_.clear();
    for (size_t i = 0; i < colliders_.size(); ++i) {
        const WorldShape2D a = colliders_[i]->WorldShape();
        // Starting at i + 1 visits each pair once, earlier collider first. Removal keeps the
        // list's order, so a lasting contact has the same pair order in each step and the search
        // in touching_ finds it.
        for (size_t j = i + 1; j < colliders_.size(); ++j) {
            if (&colliders_[i]->gameObject() == &colliders_[j]->gameObject()) continue;
            if (a.Overlaps(colliders_[j]->WorldShape()))
                now_.emplace_back(colliders_[i], colliders_[j]);
        }
    }
    // Held as Ref, not raw pointers, because a listener may destroy a collider whose pair is still
    // to be told.
    std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> began;
    for (const auto& p : now_)
        if (std::find(touching_.begin(), touching_.end(), p) == touching_.end())
            began.emplace_back(p.first, p.second);
    std::swap(touching_, now_);
    // Listeners may disable or destroy colliders: every side is checked before it is told.
    auto tell = [](const Ref<Collider2D>& self, const Ref<Collider2D>& other) {
        if (!self || !other || !self->isActiveAndEnabled()) return;
        for (ICollisionListener2D* l : self->gameObject().GetComponents<ICollisionListener2D>()) {
            l->OnCollisionEnter2D(Collision2D{self, other});
            // The listener just called may have destroyed either side, so both are checked again
            // before the next one.
            if (!self || !other) return;
        }
    };
    for (const auto& [a, b] : began) {
        tell(a, b);
        tell(b, a);
    }
}

}  // namespace engine
