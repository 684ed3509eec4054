#pragma once
// A one-line text entry. A click focuses it; typed characters (filtered by the content type) go in,
// Backspace takes the last one out, Return or a press elsewhere ends the edit.
#include <string>

#include "engine/ui/Selectable.h"

namespace engine {

class Text;

class InputField : public Selectable, public IPointerClickHandler, public IDeselectHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber };

    const std::string& text() const { return text_; }
    // Filtered by the content type and the character limit; raises onValueChanged when it changed.
    void SetText(std::string t);
    void SetTextWithoutNotify(std::string t);
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType c);
    int characterLimit() const { return limit_; }
    void SetCharacterLimit(int n);

    Text* textComponent() const { return textComponent_.get(); }
    void SetTextComponent(Text* t);
    Component* placeholder() const { return placeholder_.get(); }
    void SetPlaceholder(Component* p);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    UiEvent<const std::string&> onSubmit;

    void OnPointerClick(PointerEventData& e) override;
    void OnDeselect() override { DeactivateInputField(); }

    // What the content type lets through (tests and the debug panel).
    static std::string Filter(const std::string& text, ContentType type, int limit);

protected:
    void Update() override;

private:
    void Show();
    std::string text_;
    ContentType contentType_ = ContentType::Standard;
    int limit_ = 0;
    bool focused_ = false;
    Ref<Text> textComponent_;
    Ref<Component> placeholder_;
};

}  // namespace engine
