/*
 * Turns a dialog id into a run of steps and tells the caller when they are used up. Play looks the
 * dialog up in the settings, raises the show event and asks for the first step. From then on each
 * call of PlayNextStep raises one step event, until the index passes the end and Hide raises the
 * hide event and runs the callback. These methods share the dialog, the index and the playing
 * flag, so Play sets them before it asks for a step.
 */
#include "game/onboarding/narrative/NarrativeService.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/Log.h"
#include "engine/resources/Templates.h"
#include "game/core/ConfigsData.h"
#include "game/onboarding/narrative/NarrativeEvents.h"
#include "game/onboarding/narrative/NarrativeGlobalConfig.h"

namespace game {
namespace {

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::shared_ptr<NarrativeGlobalConfig> Settings() {
    return ConfigsData::Exists() ? ConfigsData::NarrativeGlobalConfig() : nullptr;
}

}  // namespace

NarrativeService::NarrativeService() {
    auto settings = Settings();
    if (!settings || settings->NarrativeViewPrefab.empty()) {
        engine::Debug::LogWarning("NarrativeService: no dialog view template; dialogs are skipped");
        return;
    }
    // The view is made only here: if it is still null afterwards, later calls of Play skip their
    // dialogs.
    _view = engine::Instantiate(settings->NarrativeViewPrefab);
    if (_view) engine::DontDestroyOnLoad(_view.get());
}

// The overlay goes with its service, so a host started again (tests, a restart) never has two
// views answering the same events.
NarrativeService::~NarrativeService() {
    if (auto* view = _view.get()) engine::Destroy(view);
}

void NarrativeService::Play(const std::string& id, Callback callback) {
    std::shared_ptr<NarrativeDialogConfig> dialog;
    if (auto settings = Settings()) {
        for (const auto& d : settings->Dialogs)
            if (d && EqualsIgnoringCase(d->ID, id)) {
                dialog = d;
                break;
            }
    }
    if (!dialog) engine::Debug::LogError("could not find dialog " + id);
    // A dialog that was not found goes on as null, so the other overload calls the callback and
    // both cases leave by the same path.
    Play(std::move(dialog), std::move(callback));
}

void NarrativeService::Play(std::shared_ptr<NarrativeDialogConfig> dialog, Callback callback) {
    if (!dialog) {
        if (callback) callback();
        return;
    }
    if (!_view) {
        // Nobody would show the steps or end them: the dialog is skipped, never left hanging.
        engine::Debug::LogWarning("NarrativeService: no dialog view; skipped dialog " + dialog->ID);
        if (callback) callback();
        return;
    }
    _callback = std::move(callback);
    _currentDialog = std::move(dialog);
    _isPlaying = true;
    // The view resets its slots and bubble on this event, so it must come before the first step's
    // event.
    NarrativeEvents::OnNarrativeView.Invoke(true);
    _dialogStep = 0;
    PlayNextStep();
}

void NarrativeService::PlayNextStep() {
    if (!_currentDialog || !_isPlaying) return;
    const auto& steps = _currentDialog->NarrativeSteps;
    if (_dialogStep >= static_cast<int32_t>(steps.size())) {
        // Cleared before Hide, because the callback may start another dialog from inside it;
        // clearing it afterwards would stop that new dialog.
        _isPlaying = false;
        Hide();
        return;
    }
    // Copied and counted before the event goes out: the view may ask for the next step before
    // Invoke returns, as it does for an empty step, and would otherwise get the same one again.
    auto step = steps[static_cast<size_t>(_dialogStep)];
    ++_dialogStep;
    NarrativeEvents::OnStep.Invoke(std::move(step));
}

void NarrativeService::Hide() {
    NarrativeEvents::OnNarrativeView.Invoke(false);
    // Copied first: the callback may start the next dialog, which replaces the stored one.
    Callback callback = _callback;
    if (callback) callback();
}

}  // namespace game
