/*
 * Turns SDL events and injected events into one consistent input state per frame. Both sources
 * append to queue_; the Input stage calls Update, which pumps SDL, clears the per-frame state, and
 * passes each queued event to Apply. A button, key or finger makes at most one press or release
 * transition per frame, and an event that would make a second one is deferred to the front of the
 * next frame's queue. Finally Update works out touch phases and deltas, publishes touches_, and
 * can let one finger drive the mouse.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <unordered_map>

#include <SDL.h>

#include "engine/core/Time.h"

namespace engine {
namespace {

KeyCode FromSdlKey(SDL_Keycode k) {
    // Letters and digits are cast directly, which relies on KeyCode using the same numbers as SDL
    // for them.
    if ((k >= SDLK_a && k <= SDLK_z) || (k >= SDLK_0 && k <= SDLK_9))
        return static_cast<KeyCode>(k);
    switch (k) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_MINUS:
            return KeyCode::Minus;
        case SDLK_PERIOD:
            return KeyCode::Period;
        case SDLK_BACKQUOTE:
            return KeyCode::BackQuote;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        default:
            break;
    }
    // The function keys are consecutive in SDL, so an offset is enough: F5 becomes KeyCode::F1 +
    // 4. Anything unmapped becomes None, which PumpSdl drops.
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    return KeyCode::None;
}

int FromSdlButton(uint8_t b) {
    switch (b) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            // SDL counts left, middle, right as 1, 2, 3, while the game uses 0 for left, 1 for
            // right and 2 for middle. The extra buttons shift down by one, so SDL's 4 becomes 3.
            return b - 1;
    }
}

}  // namespace

InputSystem::InputSystem(Application& app) : app_(app) {
    // The callback captures this, so the destructor has to remove it before the object goes away.
    hook_ = app_.AddStageCallback(Stage::Input, [this] { Update(); });
}

InputSystem::~InputSystem() { app_.RemoveStageCallback(Stage::Input, hook_); }

// Which device an event belongs to, for keeping a device's events in order.
int InputSystem::Category(Kind k) {
    // Ids overlap between devices: mouse button 0 and finger 0 both carry id 0. Apply therefore
    // compares the category together with the id.
    switch (k) {
        case Kind::MouseButton:
            return 1;
        case Kind::TouchDown:
        case Kind::TouchMove:
        case Kind::TouchUp:
        case Kind::TouchCancel:
            return 2;
        case Kind::Key:
            return 3;
        default:
            return 0;
    }
}

// Returns null without a running application, which lets Input answer with neutral values. Current
// goes straight to the application instead.
InputSystem* InputSystem::Find() {
    return Application::HasCurrent() ? Application::Current().FindExtension<InputSystem>()
                                     : nullptr;
}

InputSystem& InputSystem::Current() { return Application::Current().GetExtension<InputSystem>(); }

// The Inject methods just append to queue_; nothing a getter reports changes until the next Update
// applies the event.
void InputSystem::InjectMouseMove(glm::vec2 p) {
    queue_.push_back({Kind::MouseMove, 0, false, p, true, {}});
}
// Without a position the event leaves the mouse where it is; hasPosition tells that apart from a
// real (0, 0).
void InputSystem::InjectMouseButton(int button, bool down, std::optional<glm::vec2> position) {
    queue_.push_back({Kind::MouseButton,
                      button,
                      down,
                      position.value_or(glm::vec2(0)),
                      position.has_value(),
                      {}});
}
void InputSystem::InjectMouseWheel(glm::vec2 d) {
    queue_.push_back({Kind::MouseWheel, 0, false, d, false, {}});
}
void InputSystem::InjectTouchDown(int id, glm::vec2 p) {
    queue_.push_back({Kind::TouchDown, id, true, p, true, {}});
}
void InputSystem::InjectTouchMove(int id, glm::vec2 p) {
    queue_.push_back({Kind::TouchMove, id, true, p, true, {}});
}
void InputSystem::InjectTouchUp(int id, glm::vec2 p) {
    queue_.push_back({Kind::TouchUp, id, false, p, true, {}});
}
void InputSystem::InjectTouchCancel(int id) {
    queue_.push_back({Kind::TouchCancel, id, false, {}, false, {}});
}
void InputSystem::InjectKey(KeyCode key, bool down) {
    queue_.push_back({Kind::Key, static_cast<int>(key), down, {}, false, {}});
}
void InputSystem::InjectText(std::string utf8) {
    queue_.push_back({Kind::Text, 0, false, {}, false, std::move(utf8)});
}

// The range test comes first because shifting a 32-bit value by 32 or more, or by a negative
// count, is undefined.
bool InputSystem::GetMouseButton(int b) const { return b >= 0 && b < 32 && (mouseHeld_ >> b & 1u); }
bool InputSystem::GetMouseButtonDown(int b) const {
    return b >= 0 && b < 32 && (mouseDown_ >> b & 1u);
}
bool InputSystem::GetMouseButtonUp(int b) const { return b >= 0 && b < 32 && (mouseUp_ >> b & 1u); }

// The pointer leads into fingers_, so it is valid until a finger is added or erased.
InputSystem::Finger* InputSystem::FindFinger(int id) {
    for (auto& f : fingers_)
        if (f.touch.fingerId == id) return &f;
    return nullptr;
}

void InputSystem::PumpSdl() {
    // Without SDL's video subsystem there is nothing to poll, and injected events still work.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    // SDL finger ids are large and arbitrary; the game sees small ids, reused once a finger lifts.
    auto& ids = sdlFingerIds_;
    auto idOf = [&](SDL_FingerID f, bool create) {
        if (auto it = ids.find(f); it != ids.end()) return it->second;
        if (!create) return -1;
        int next = 0;
        // Looks for the smallest id not in use. With 0 and 1 taken, next steps to 2 and the break
        // leaves it there. If finger 0 then lifts, the next new finger gets 0 again.
        for (bool taken = true; taken; ++next) {
            taken = false;
            for (auto& [k, v] : ids) taken = taken || v == next;
            if (!taken) break;
        }
        ids[f] = next;
        return next;
    };
    // SDL reports window points from the top-left; the game reads pixels of its picture from the
    // bottom-left, and the picture may sit between bars (Screen).
    const auto mouseAt = [](Uint32 windowId, int x, int y) {
        // Window points and pixels differ on high-density displays. For a window of 800x600 points
        // with 1600x1200 pixels, perPoint is 2, so point (100, 50) becomes pixel (200, 1100)
        // counted from the bottom. An unknown window or a zero size keeps the factor at 1.
        glm::vec2 perPoint{1.0f};
        if (SDL_Window* win = SDL_GetWindowFromID(windowId)) {
            int pw = 0, ph = 0;
            SDL_GetWindowSize(win, &pw, &ph);
            if (pw > 0 && ph > 0)
                perPoint = {static_cast<float>(Screen::windowWidth) / static_cast<float>(pw),
                            static_cast<float>(Screen::windowHeight) / static_cast<float>(ph)};
        }
        return Screen::WindowToScreenPoint(
            {static_cast<float>(x) * perPoint.x,
             static_cast<float>(Screen::windowHeight) - static_cast<float>(y) * perPoint.y});
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                app_.Quit();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    // At once, so this frame's points already map into the new picture.
                    int pw = e.window.data1, ph = e.window.data2;
                    // The event carries the size in window points, so the pixel size is asked for;
                    // the event's numbers remain as a fallback if the window is not found.
                    if (SDL_Window* win = SDL_GetWindowFromID(e.window.windowID))
                        SDL_GetWindowSizeInPixels(win, &pw, &ph);
                    Screen::SetWindowSize(pw, ph);
                } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                    app_.Quit();
                }
                break;
            case SDL_MOUSEMOTION:
                // SDL also makes mouse events out of touches, marked with SDL_TOUCH_MOUSEID. They
                // are dropped here and below because Update does its own mouse simulation, and a
                // touch would otherwise count twice.
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    InjectMouseMove(mouseAt(e.motion.windowID, e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID)
                    InjectMouseButton(FromSdlButton(e.button.button), e.type == SDL_MOUSEBUTTONDOWN,
                                      mouseAt(e.button.windowID, e.button.x, e.button.y));
                break;
            case SDL_MOUSEWHEEL:
                if (e.wheel.which != SDL_TOUCH_MOUSEID)
                    InjectMouseWheel({e.wheel.preciseX, e.wheel.preciseY});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger points are fractions of the window.
                const glm::vec2 p = Screen::WindowToScreenPoint(
                    {e.tfinger.x * static_cast<float>(Screen::windowWidth),
                     (1.0f - e.tfinger.y) * static_cast<float>(Screen::windowHeight)});
                const int id = idOf(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
                // A move or lift of a finger whose press was not seen has no id and is ignored.
                if (id < 0) break;
                if (e.type == SDL_FINGERDOWN) InjectTouchDown(id, p);
                else if (e.type == SDL_FINGERMOTION) InjectTouchMove(id, p);
                else {
                    InjectTouchUp(id, p);
                    // Frees the id at once. If a new finger takes it within the same frame, Apply
                    // defers that touch until the old one has gone.
                    ids.erase(e.tfinger.fingerId);
                }
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Auto-repeat is not a new press. Typed characters arrive separately as
                // SDL_TEXTINPUT.
                if (e.key.repeat == 0) {
                    const KeyCode k = FromSdlKey(e.key.keysym.sym);
                    if (k != KeyCode::None) InjectKey(k, e.type == SDL_KEYDOWN);
                }
                break;
            case SDL_TEXTINPUT:
                InjectText(e.text.text);
                break;
            default:
                break;
        }
    }
}

// Press and release in one frame stay visible as two steps: the press sets mouseDown_ and
// mouseHeld_, the release finds the bit in mouseDown_ and is deferred, and the next frame reports
// it in mouseUp_.
void InputSystem::SetMouseButton(int button, bool down, std::vector<RawEvent>& deferred,
                                 const RawEvent& e) {
    if (button < 0 || button >= 32) return;
    const unsigned bit = 1u << button;
    // A second change of the same button in one frame waits for the next frame.
    if ((mouseDown_ | mouseUp_) & bit) {
        deferred.push_back(e);
        return;
    }
    const bool held = mouseHeld_ & bit;
    // Pressing a held button or releasing a free one changes nothing, so no edge is reported.
    if (down == held) return;
    if (down) {
        mouseDown_ |= bit;
        mouseHeld_ |= bit;
    } else {
        mouseUp_ |= bit;
        mouseHeld_ &= ~bit;
    }
}

void InputSystem::Apply(const RawEvent& e, std::vector<RawEvent>& deferred) {
    // Later events of a finger, button or key that is already waiting keep their order behind it.
    if (e.kind != Kind::MouseMove && e.kind != Kind::MouseWheel && e.kind != Kind::Text)
        for (const auto& d : deferred)
            if (d.id == e.id && Category(d.kind) == Category(e.kind)) {
                // Suppose down, up, down of one key arrive together. The first is applied, the up
                // is deferred, and the second down must queue behind it; applied now it would be
                // ignored, as the key is still held.
                deferred.push_back(e);
                return;
            }
    switch (e.kind) {
        case Kind::MouseMove:
            mousePosition_ = e.value;
            mousePresent_ = true;
            break;
        case Kind::MouseButton:
            if (e.hasPosition) {
                mousePosition_ = e.value;
                mousePresent_ = true;
            }
            SetMouseButton(e.id, e.down, deferred, e);
            break;
        case Kind::MouseWheel:
            // Several wheel events in one frame add up.
            scrollDelta_ += e.value;
            break;
        case Kind::TouchDown: {
            Finger* f = FindFinger(e.id);
            if (f && f->touch.phase != TouchPhase::Ended &&
                f->touch.phase != TouchPhase::Canceled) {
                // A finger cannot go down twice; treat it as a move.
                f->touch.position = e.value;
                f->movedThisFrame = true;
                break;
            }
            if (f) {  // ended this frame and down again: the new touch starts next frame
                deferred.push_back(e);
                break;
            }
            Finger nf;
            nf.touch.fingerId = e.id;
            nf.touch.phase = TouchPhase::Began;
            nf.touch.position = nf.touch.rawPosition = e.value;
            nf.beganThisFrame = true;
            // Starting point for deltaTime, which Update measures from the finger's last change.
            nf.lastChange = Time::unscaledTime;
            fingers_.push_back(nf);
            break;
        }
        case Kind::TouchMove:
            if (Finger* f = FindFinger(e.id); f && f->touch.phase != TouchPhase::Ended &&
                                              f->touch.phase != TouchPhase::Canceled) {
                f->touch.position = e.value;
                f->movedThisFrame = true;
            }
            break;
        case Kind::TouchUp:
        case Kind::TouchCancel:
            if (Finger* f = FindFinger(e.id)) {
                if (f->touch.phase == TouchPhase::Ended || f->touch.phase == TouchPhase::Canceled)
                    break;
                // A tap shorter than a frame still shows Began for one frame; its end follows in
                // the next.
                if (f->beganThisFrame) {
                    deferred.push_back(e);
                    break;
                }
                // A cancel carries no position, so the finger keeps its last one.
                if (e.hasPosition) f->touch.position = e.value;
                f->touch.phase = e.kind == Kind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
            }
            break;
        case Kind::Key: {
            const auto k = static_cast<KeyCode>(e.id);
            // As with mouse buttons, a repeated state is dropped, and a change opposite to one
            // already reported this frame waits. keys_ holds what is down, while keysDown_ and
            // keysUp_ hold this frame's edges.
            if (e.down && !keys_.count(k)) {
                if (keysUp_.count(k)) {
                    deferred.push_back(e);
                    break;
                }
                keys_.insert(k);
                keysDown_.insert(k);
            } else if (!e.down && keys_.count(k)) {
                if (keysDown_.count(k)) {
                    deferred.push_back(e);
                    break;
                }
                keys_.erase(k);
                keysUp_.insert(k);
            }
            break;
        }
        case Kind::Text:
            inputString_ += e.text;
            break;
    }
}

void InputSystem::Update() {
    // Pumped before queue_ is taken below, so SDL events of this moment count for this frame.
    if (pumpSdl_) PumpSdl();

    mouseDown_ = mouseUp_ = 0;
    scrollDelta_ = {0, 0};
    keysDown_.clear();
    keysUp_.clear();
    inputString_.clear();
    // Touches that ended last frame are gone now.
    std::erase_if(fingers_, [](const Finger& f) {
        return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
    });
    // Positions before this frame's events. Apply adds fingers at the end and removes none, so
    // previous[i] keeps matching fingers_[i] for every i below known.
    std::vector<glm::vec2> previous;
    previous.reserve(fingers_.size());
    for (auto& f : fingers_) {
        f.beganThisFrame = false;
        f.movedThisFrame = false;
        f.touch.phase = TouchPhase::Stationary;
        previous.push_back(f.touch.position);
    }
    const size_t known = fingers_.size();

    std::vector<RawEvent> events;
    // Takes the whole queue, leaving queue_ empty to collect what comes in next.
    events.swap(queue_);
    std::vector<RawEvent> deferred;
    for (const auto& e : events) Apply(e, deferred);
    // Whatever waits goes first next frame, before anything injected meanwhile.
    deferred.insert(deferred.end(), std::make_move_iterator(queue_.begin()),
                    std::make_move_iterator(queue_.end()));
    queue_ = std::move(deferred);

    const float now = Time::unscaledTime;
    for (size_t i = 0; i < fingers_.size(); ++i) {
        Finger& f = fingers_[i];
        Touch& t = f.touch;
        t.rawPosition = t.position;
        if (i >= known) {
            t.deltaPosition = {0, 0};
            t.deltaTime = 0;
            continue;
        }
        // Measured over the whole frame: from (10, 10), moves to (12, 10) and then (15, 14) give a
        // delta of (5, 4). A finger that returns to where it started counts as Stationary.
        t.deltaPosition = t.position - previous[i];
        const bool moved = t.deltaPosition != glm::vec2(0.0f);
        if (t.phase == TouchPhase::Stationary && moved) t.phase = TouchPhase::Moved;
        // A resting finger keeps its old deltaTime and lastChange, so its next move reports the
        // full time since the previous change.
        if (moved || t.phase != TouchPhase::Stationary) {
            t.deltaTime = now - f.lastChange;
            f.lastChange = now;
        }
    }

    touches_.clear();
    // Fingers that ended this frame are still included, so the game sees their last phase once.
    for (auto& f : fingers_) touches_.push_back(f.touch);

    if (simulateMouseWithTouches) {
        // The finger leaves fingers_ one frame after it ended, so the mouse-up below has been
        // reported by then. If a new touch already reuses the id, it simply carries on as the
        // primary finger.
        if (primaryFinger_ >= 0 && !FindFinger(primaryFinger_)) primaryFinger_ = -1;
        if (primaryFinger_ < 0)
            for (auto& f : fingers_)
                if (f.touch.phase == TouchPhase::Began) {
                    primaryFinger_ = f.touch.fingerId;
                    break;
                }
        if (Finger* p = primaryFinger_ >= 0 ? FindFinger(primaryFinger_) : nullptr) {
            // Runs after the events, so the primary finger overrides a position from a real mouse.
            // Bit 0 in the masks below is the left button.
            mousePosition_ = p->touch.position;
            mousePresent_ = true;
            if (p->touch.phase == TouchPhase::Began) {
                mouseDown_ |= 1u;
                mouseHeld_ |= 1u;
            } else if (p->touch.phase == TouchPhase::Ended ||
                       p->touch.phase == TouchPhase::Canceled) {
                mouseUp_ |= 1u;
                mouseHeld_ &= ~1u;
            }
        }
    }
}

}  // namespace engine
