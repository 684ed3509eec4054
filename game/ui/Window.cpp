#include "game/ui/Window.h"

#include "engine/core/GameObject.h"

namespace game {

void Window::Awake() {
    SetupFader();
    SetupTask();
}

void Window::OnDestroy() {
    // A window destroyed before its closing ended (its fade-out died with it) still ends the close:
    // nobody is left waiting on it.
    if (IsClosing && !tcs.IsCompleted()) Closed.Invoke();
    tcs.TrySetResult();
}

void Window::SetupFader() {
    UiFader* f = GetComponent<UiFader>();
    if (!f) f = &gameObject().AddComponent<DefaultFader>();
    _fader = f;
}

void Window::SetupTask() { tcs = engine::CompletionSource<>(); }

void Window::Enable() {
    gameObject().SetActive(true);
    IsClosing = false;
}

void Window::StartShowProcess() {
    Enable();
    Opening.Invoke();
}

void Window::Show() {
    // A reusable window shown again gets a fresh close task: its awaiters wait for this showing's
    // close, not the one that already happened.
    if (tcs.IsCompleted()) SetupTask();
    Enable();
    Opening.Invoke();
    engine::Ref<Window> self(this);
    auto done = [self] {
        if (auto* w = self.get()) w->EndShowProcess();
    };
    if (UiFader* f = _fader.get()) f->FadeIn(done);
    else done();
}

void Window::EndShowProcess() {
    IsHidden = false;
    Opened.Invoke();
    OnWindowOpened();
}

void Window::Disable() { gameObject().SetActive(false); }

void Window::Hide() {
    IsHidden = true;
    engine::Ref<Window> self(this);
    auto done = [self] {
        if (auto* w = self.get()) w->Disable();
    };
    if (UiFader* f = _fader.get()) f->FadeOut(done);
    else done();
}

void Window::StartCloseProcess() {
    IsClosing = true;
    BeforeClosing();
    Closing.Invoke();
}

void Window::Close() {
    if (IsClosing) return;
    StartCloseProcess();
    engine::Ref<Window> self(this);
    auto done = [self] {
        if (auto* w = self.get()) w->EndCloseProcess();
    };
    // Without a fader the window still ends its closing, so Closed and the close task always come.
    if (UiFader* f = _fader.get()) f->FadeOut(done);
    else done();
}

void Window::EndCloseProcess() {
    Closed.Invoke();
    tcs.TrySetResult();
    if (IsBeingDestroyed()) return;
    if (destroyOnClose) engine::Destroy(&gameObject());
    else gameObject().SetActive(false);
}

}  // namespace game
