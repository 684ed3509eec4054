/*
 * Keeps one line of text in step with its display and its listeners. Text set by code or typed
 * passes through Filter before it is stored, and Show then updates the text component and the
 * placeholder. A click gives focus and selects the object in the event system; only while focused
 * does Update take in keys.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace engine {

// The limit counts code points, not bytes, and 0 means none. Rejected characters are dropped one
// by one: as a decimal, "-1.2.3" becomes "-1.23".
std::string InputField::Filter(const std::string& text, ContentType type, int limit) {
    std::string out;
    int count = 0;
    bool dot = false;
    for (char32_t c : DecodeUtf8(text)) {
        if (limit > 0 && count >= limit) break;
        if (type != ContentType::Standard) {
            const bool digit = c >= '0' && c <= '9';
            const bool sign = c == '-' && out.empty();
            const bool point = type == ContentType::DecimalNumber && c == '.' && !dot;
            if (!digit && !sign && !point) continue;
            dot = dot || point;
        } else if (c == '\n' || c == '\r') {
            continue;
        }
        AppendUtf8(out, c);
        ++count;
    }
    return out;
}

void InputField::Show() {
    if (auto* t = textComponent_.get()) t->SetText(text_);
    if (auto* p = placeholder_.get()) p->gameObject().SetActive(text_.empty());
}

void InputField::SetTextWithoutNotify(std::string t) {
    text_ = Filter(t, contentType_, limit_);
    Show();
}

void InputField::SetText(std::string t) {
    std::string filtered = Filter(t, contentType_, limit_);
    // Compared after filtering, so a rejected keystroke raises no event.
    if (filtered == text_) return;
    text_ = std::move(filtered);
    Show();
    onValueChanged.Invoke(text_);
}

void InputField::SetContentType(ContentType c) {
    contentType_ = c;
    SetText(text_);
}

void InputField::SetCharacterLimit(int n) {
    limit_ = n < 0 ? 0 : n;
    // Filters the current text again: a limit of 3 cuts "12345" to "123" and raises
    // onValueChanged.
    SetText(text_);
}

void InputField::SetTextComponent(Text* t) {
    textComponent_ = t;
    Show();
}

void InputField::SetPlaceholder(Component* p) {
    placeholder_ = p;
    Show();
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    focused_ = true;
    if (auto* es = EventSystem::current()) es->SetSelectedGameObject(&gameObject());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the selection, so an OnDeselect that leads back here returns at the guard and
    // onEndEdit is raised once.
    focused_ = false;
    if (auto* es = EventSystem::current(); es && es->currentSelectedGameObject() == &gameObject())
        es->SetSelectedGameObject(nullptr);
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button == 0) ActivateInputField();
}

void InputField::Update() {
    if (!focused_) return;
    std::string next = text_;
    next += Input::inputString();
    if (Input::GetKeyDown(KeyCode::Backspace) && !next.empty()) {
        // Decoded first so that a whole character goes, not one byte of it.
        std::u32string u = DecodeUtf8(next);
        u.pop_back();
        next.clear();
        for (char32_t c : u) AppendUtf8(next, c);
    }
    // Stored before Return is checked, so onSubmit includes this frame's typing.
    SetText(next);
    if (Input::GetKeyDown(KeyCode::Return)) {
        onSubmit.Invoke(text_);
        DeactivateInputField();
    }
}

}  // namespace engine
