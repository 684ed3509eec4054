/*
 * Passes health values on to the parts of a bar object, which are looked up on first use and kept.
 * A missing bar or part is skipped, so receivers can call without checking.
 */
#include "game/battle/HealthBarHook.h"

#include "engine/task/Task.h"
#include "game/ui/EntityHealthViewSeparator.h"
#include "game/ui/EntityHealthViewStyle.h"
#include "game/ui/ProgressBar.h"

namespace game {

void HealthBarHook::Find() {
    // The flag is set only once there is a bar, so a call made too early does not prevent the
    // later search.
    if (_found || !bar) return;
    _found = true;
    _progressBar = engine::Ref<ProgressBar>(bar->GetComponentInChildren<ProgressBar>(true));
    _separator = engine::Ref<EntityHealthViewSeparator>(
        bar->GetComponentInChildren<EntityHealthViewSeparator>(true));
    _style = engine::Ref<EntityHealthViewStyle>(
        bar->GetComponentInChildren<EntityHealthViewStyle>(true));
}

void HealthBarHook::Show() {
    if (bar) bar->SetActive(true);
}

void HealthBarHook::Hide() {
    if (bar) bar->SetActive(false);
}

void HealthBarHook::ShowIfHidden() {
    if (bar && !bar->activeSelf()) bar->SetActive(true);
}

void HealthBarHook::SetProgress(float fraction) {
    // Stored even without a bar, so Progress still answers.
    _progress = fraction;
    Find();
    if (ProgressBar* p = _progressBar.get()) engine::Forget(p->UpdateProgressTo(fraction));
}

void HealthBarHook::SetHp(int maxHp) {
    Find();
    if (EntityHealthViewSeparator* s = _separator.get()) s->SetHp(maxHp);
}

void HealthBarHook::ApplyStyle(int teamId) {
    Find();
    if (EntityHealthViewStyle* s = _style.get()) s->ApplyStyle(teamId);
}

}  // namespace game
