#pragma once
// The base of every screen. A window shows and hides itself through its fader; closing raises
// Closing, fades out, raises Closed, completes the close task and then destroys the object (or,
// for a reusable window, deactivates it).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/task/CompletionSource.h"
#include "game/ui/UiFader.h"

namespace game {

class Window : public engine::Component {
public:
    engine::Event<> Opening;
    engine::Event<> Opened;
    engine::Event<> Closing;
    engine::Event<> Closed;

    // Completes when the window finishes closing (once per showing).
    engine::Task<> CloseTask() const { return tcs.task(); }
    UiFader* Fader() const { return _fader.get(); }

    bool IsClosing = false;
    bool IsHidden = false;
    bool destroyOnClose = true;

    virtual bool IsPopup() const { return false; }
    virtual void Show();
    virtual void OnWindowOpened() {}
    virtual void Hide();
    virtual void Close();
    virtual void BeforeClosing() {}
    virtual void EndCloseProcess();

    void SetupFader();
    void SetupTask();
    void StartShowProcess();
    void Enable();
    void EndShowProcess();
    void Disable();
    void StartCloseProcess();

protected:
    // Screens that override it call the base first.
    void Awake() override;
    void OnDestroy() override;

private:
    engine::CompletionSource<> tcs;
    engine::Ref<UiFader> _fader;
};

}  // namespace game
