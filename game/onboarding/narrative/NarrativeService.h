#pragma once
// Plays character dialogs by id: shows the persistent dialog overlay, hands it the dialog's steps
// one by one and calls the caller back when the last step is done.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/IService.h"

namespace game {

class NarrativeDialogConfig;

class NarrativeService : public IService {
public:
    using Callback = std::function<void()>;

    // Builds the dialog overlay from the settings' template; it lives for the whole run.
    NarrativeService();
    ~NarrativeService() override;

    // Plays the first dialog whose id equals `id` ignoring case. An unknown id logs an error and
    // calls `callback` at once, so the caller goes on.
    void Play(const std::string& id, Callback callback);
    // Plays `dialog`; with none, calls `callback` at once.
    void Play(std::shared_ptr<NarrativeDialogConfig> dialog, Callback callback);
    // Starts the next step, or hides the overlay after the last one.
    void PlayNextStep();
    // Hides the overlay, then calls the stored callback.
    void Hide();

    void OnUpdate() override {}
    void DeInit() override {}

    // The overlay object (null when the settings name no template).
    engine::Ref<engine::GameObject> ViewObject() const { return _view; }
    const std::shared_ptr<NarrativeDialogConfig>& CurrentDialog() const { return _currentDialog; }
    int32_t DialogStep() const { return _dialogStep; }

private:
    Callback _callback;
    std::shared_ptr<NarrativeDialogConfig> _currentDialog;
    int32_t _dialogStep = 0;
    // Between Play and the end of the dialog: a late request for the next step after the end
    // must not call the caller back a second time.
    bool _isPlaying = false;
    engine::Ref<engine::GameObject> _view;
};

}  // namespace game
