#pragma once
// A choice among options. A click opens a list of the options over everything (under the root
// canvas, with a full-screen blocker that closes it); picking one sets the value.
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"

namespace engine {

class Text;
class GameObject;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::string image;  // a sprite name, may be empty
    };

    const std::vector<OptionData>& options() const { return options_; }
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);

    int value() const { return value_; }
    // Clamped to the options; raises onValueChanged when it changed.
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    void RefreshShownValue();

    Text* captionText() const { return caption_.get(); }
    void SetCaptionText(Text* t);

    bool isExpanded() const { return static_cast<bool>(list_); }
    void Show();
    void Hide();

    UiEvent<int> onValueChanged;

    void OnPointerClick(PointerEventData& e) override;

protected:
    void OnDisable() override;

private:
    std::vector<OptionData> options_;
    int value_ = 0;
    Ref<Text> caption_;
    Ref<GameObject> list_;
};

}  // namespace engine
