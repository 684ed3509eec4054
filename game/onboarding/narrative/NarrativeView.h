#pragma once
// The dialog overlay: two speaker slots, the speech bubble and a flash. It lives for the whole run,
// inactive between dialogs, and plays the steps the narrative service hands it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Cancellation.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "game/onboarding/narrative/NarrativeCharacterView.h"
#include "game/onboarding/narrative/NarrativeTextView.h"

namespace game {

class INarrativeStep;

class NarrativeView : public engine::Component {
public:
    engine::Ref<NarrativeCharacterView> CharacterLeft;
    engine::Ref<NarrativeCharacterView> CharacterRight;
    engine::Ref<NarrativeTextView> TextView;
    engine::Ref<engine::GameObject> FlashObject;

    // Shows (after resetting both slots, the bubble and the flash) or hides the overlay.
    void OnNarrativeView(bool enable);
    // Starts the routine of `step`; a routine still running for the step before is dropped.
    void PlayStep(std::shared_ptr<INarrativeStep> step);
    // The lines of a text step: the next one types out, or after the last the dialog moves on.
    void PlayText(const std::vector<std::string>& speech);
    // The tap handler of the overlay's button.
    void OnClick();
    void NextStep();

    // Calls `fn` with the left slot and `left`, then the right slot and `right`: what a step asks
    // of each speaker. A slot the template lacks is skipped.
    template <typename T, typename Fn>
    void ForEachSlot(const T& left, const T& right, Fn&& fn) {
        if (auto* slot = CharacterLeft.get()) fn(*slot, left);
        if (auto* slot = CharacterRight.get()) fn(*slot, right);
    }

    // A wait of a step, in game time: a dialog over the paused game holds at its waits while the
    // bubble, the slides and the typing still move. It ends early, as cancelled, when the step is
    // replaced or the view goes.
    engine::Task<> Wait(float seconds);

    bool canClick() const { return _canClick; }
    int textIndex() const { return _textIndex; }
    const std::optional<std::vector<std::string>>& speech() const { return _speech; }
    const std::shared_ptr<INarrativeStep>& currentStep() const { return _currentStep; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Task<> RunStep(std::shared_ptr<INarrativeStep> step, uint64_t run);

    std::shared_ptr<INarrativeStep> _currentStep;
    bool _canClick = false;
    int _textIndex = 0;
    std::optional<std::vector<std::string>> _speech;

    // Numbers the steps played, so the end of a replaced step's routine moves nothing on.
    uint64_t _stepRun = 0;
    std::unique_ptr<engine::CancellationTokenSource> _stepCancel;
    engine::EventHandle _viewHandle;
    engine::EventHandle _stepHandle;
};

}  // namespace game
