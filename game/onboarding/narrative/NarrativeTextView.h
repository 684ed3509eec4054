#pragma once
// The speech bubble: pops in towards the speaking side and types its line out letter by letter in
// unscaled time, so it goes on while the game is paused.
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace game {

class NarrativeTextView : public engine::Component {
public:
    static constexpr const char* ALPHA_BALISE = "<alpha=#00>";

    engine::Ref<engine::Text> Text;
    float DelayBetweenLetters = 0.1f;  // seconds per letter
    engine::Ref<engine::GameObject> LeftArrow;
    engine::Ref<engine::GameObject> RightArrow;

    bool IsPlaying() const { return _isPlaying; }
    int visibleCharCount() const { return _visibleCharCount; }
    float timeSinceLastLetter() const { return _timeSinceLastLetter; }

    // The bubble shrunk to nothing.
    void Init();
    void Show(float duration, bool rightIsTalking);
    void Hide(float duration);
    // Starts typing `input` from its first letter.
    void PlayText(const std::string& input);
    // Shows the whole line at once.
    void FinishText();

    // The typewriter's step for `seconds` of unscaled time: several letters can appear at once.
    void AdvanceTypewriter(float seconds);

    // A reveal by rich-text tags, kept beside the typewriter; nothing calls it.
    std::string PreprocessText(const std::string& input);
    std::string BuildRevealedText(int visibleCharCount);

protected:
    void Update() override;

private:
    void CompleteTween();

    float _timeSinceLastLetter = 0.0f;
    bool _isPlaying = false;
    std::string _strippedText;
    std::map<int, std::string> _charStyles;
    int _visibleCharCount = 0;
    std::string _rawText;
    engine::Tween _currentTween;
    // Declared with the bubble and read by nothing.
    std::string _text;
    int _baliseIndex = 0;
    std::string _typedText;
};

}  // namespace game
