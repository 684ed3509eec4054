/*
 * Plays the dialog one step at a time, with a coroutine for each step. PlayStep cancels the
 * routine before it and starts RunStep, which awaits the step and then asks the narrative service
 * for the next one. A step that handed over speech lines is different: its routine ends with
 * _speech set, and the taps in OnClick carry the dialog on through PlayText until the lines run
 * out.
 */
#include "game/onboarding/narrative/NarrativeView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/task/Scheduler.h"
#include "game/core/Service.h"
#include "game/onboarding/narrative/INarrativeStep.h"
#include "game/onboarding/narrative/NarrativeEvents.h"
#include "game/onboarding/narrative/NarrativeService.h"

namespace game {

void NarrativeView::Awake() {
    _viewHandle = NarrativeEvents::OnNarrativeView.Add(
        [this](bool enable) { OnNarrativeView(enable); }, this);
    _stepHandle = NarrativeEvents::OnStep.Add(
        [this](std::shared_ptr<INarrativeStep> step) { PlayStep(std::move(step)); }, this);
    // Goes inactive after subscribing, because the view event is what switches the object on
    // again.
    gameObject().SetActive(false);
}

void NarrativeView::OnDestroy() {
    NarrativeEvents::OnNarrativeView.Remove(_viewHandle);
    NarrativeEvents::OnStep.Remove(_stepHandle);
    if (_stepCancel) _stepCancel->Cancel();
}

void NarrativeView::OnNarrativeView(bool enable) {
    if (enable) {
        if (TextView) TextView->Init();
        if (CharacterLeft) CharacterLeft->Init();
        if (CharacterRight) CharacterRight->Init();
        if (FlashObject) FlashObject->SetActive(false);
    } else if (_stepCancel) {
        // A dialog that ended leaves no step of its own running.
        _stepCancel->Cancel();
    }
    gameObject().SetActive(enable);
}

void NarrativeView::PlayStep(std::shared_ptr<INarrativeStep> step) {
    _textIndex = 0;
    _currentStep = step;
    // RunStep reads an empty _speech as a step without lines, so lines of the previous step must
    // not remain here.
    _speech.reset();
    _canClick = false;
    if (_stepCancel) _stepCancel->Cancel();
    _stepCancel = std::make_unique<engine::CancellationTokenSource>();
    // If step 4's routine ends after step 5 began, its run number 4 no longer equals _stepRun and
    // it moves nothing on.
    const uint64_t run = ++_stepRun;
    if (!step) {
        engine::Debug::LogWarning("NarrativeView: a dialog step is empty; skipped");
        NextStep();
        return;
    }
    engine::Forget(RunStep(std::move(step), run));
}

engine::Task<> NarrativeView::RunStep(std::shared_ptr<INarrativeStep> step, uint64_t run) {
    // The view can be destroyed during the await, so members are touched afterwards only if this
    // reference still holds.
    engine::Ref<NarrativeView> self(this);
    if (TextView) TextView->Hide(0.3f);
    try {
        auto routine = step->Trigger(*this);
        co_await routine;
    } catch (const engine::OperationCanceledException&) {
        co_return;  // replaced by another step, or the dialog ended
    }
    // A step that started the next one itself (a text step with no lines) has moved on already.
    if (!self || run != _stepRun) co_return;
    if (!_speech) NextStep();
}

void NarrativeView::PlayText(const std::vector<std::string>& speech) {
    _speech = speech;
    // With two lines, the calls at index 0 and 1 type them and the third finds 2 >= 2 and moves
    // on. An empty list moves on at the first call.
    if (_textIndex >= static_cast<int>(_speech->size())) {
        _canClick = false;
        NextStep();
        return;
    }
    if (TextView) TextView->PlayText((*_speech)[static_cast<size_t>(_textIndex)]);
    _canClick = true;
    ++_textIndex;
}

void NarrativeView::OnClick() {
    if (!_canClick) return;
    // A tap during typing only completes the line; _textIndex already points to the next one,
    // which waits for another tap.
    if (TextView && TextView->IsPlaying()) {
        TextView->FinishText();
        return;
    }
    // Copied: the next line may end the step, and a new step drops the lines it holds.
    const std::vector<std::string> speech = _speech.value_or(std::vector<std::string>{});
    PlayText(speech);
}

void NarrativeView::NextStep() {
    if (auto* narrative = Service::Exists() ? Service::TryGet<NarrativeService>() : nullptr)
        narrative->PlayNextStep();
}

engine::Task<> NarrativeView::Wait(float seconds) {
    const engine::CancellationToken token =
        _stepCancel ? _stepCancel->Token() : engine::CancellationToken{};
    // Rounded to whole milliseconds, so 0.3 gives 300; a negative wait becomes 0.
    const int ms = static_cast<int>(std::lround(std::max(0.0f, seconds) * 1000.0f));
    auto delay = engine::Delay(ms, engine::DelayType::DeltaTime, token);
    co_await delay;
}

}  // namespace game
