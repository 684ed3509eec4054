/*
 * Pops the speech bubble in and out by its scale and reveals a line by raising the text's limit of
 * visible characters. Show and Hide share one tween and complete it before they start another, so
 * two tweens don't pull at the scale at once. PlayText hands over the whole line and resets the
 * counters; Update then feeds time to AdvanceTypewriter, which calls FinishText once the last
 * letter is out. NarrativeView asks IsPlaying whether a tap should finish the line or bring the
 * next.
 */
#include "game/onboarding/narrative/NarrativeTextView.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"

namespace game {
namespace {

// Compares the squared distance, so the limit of 1e-10 means that the two points lie less than
// 0.00001 apart.
bool Approximately(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

// The byte length of the UTF-8 character starting with `lead`, so a letter is never cut apart.
size_t CharLength(unsigned char lead) {
    // Tested from the longest down: 0xC3 gives 2 and 0xE2 gives 3. ASCII and a stray continuation
    // byte both count as 1, so the length is never 0 and a loop over the text moves on.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

std::vector<std::string> SplitCharacters(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        const size_t n = std::min(CharLength(static_cast<unsigned char>(s[i])), s.size() - i);
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

}  // namespace

void NarrativeTextView::CompleteTween() {
    // Jumps to the tween's end value, so the scale checks in Show and Hide look at a settled
    // bubble and not at one caught halfway.
    if (_currentTween.IsActive()) _currentTween.Complete();
}

void NarrativeTextView::Init() { transform().SetLocalScale(glm::vec3(0.0f)); }

void NarrativeTextView::Show(float duration, bool rightIsTalking) {
    CompleteTween();
    if (LeftArrow) LeftArrow->SetActive(!rightIsTalking);
    if (RightArrow) RightArrow->SetActive(rightIsTalking);
    // A bubble already at full size gets no tween and so does not pop a second time.
    if (!Approximately(transform().localScale(), glm::vec3(1.0f)))
        _currentTween = engine::DOScale(transform(), 1.0f, duration)
                            .SetEase(engine::Ease::OutBack)
                            .SetUpdate(true);
    // The line before must not show while the bubble grows. Because of this, Show has to be called
    // before PlayText, or it would wipe the new line.
    if (Text) Text->SetText("");
}

void NarrativeTextView::Hide(float duration) {
    CompleteTween();
    if (!Approximately(transform().localScale(), glm::vec3(0.0f)))
        _currentTween = engine::DOScale(transform(), 0.0f, duration)
                            .SetEase(engine::Ease::InBack)
                            .SetUpdate(true);
}

void NarrativeTextView::PlayText(const std::string& input) {
    _rawText = input;
    _isPlaying = true;
    _timeSinceLastLetter = 0.0f;
    _visibleCharCount = 0;
    if (Text) {
        // The whole line is set at once and only its visibility is limited, so a word does not
        // jump to the next row while it is being typed.
        Text->SetText(input);
        Text->SetMaxVisibleCharacters(0);
    }
    // The negated comparison also catches NaN, which a plain "<= 0" would let through.
    if (!(DelayBetweenLetters > 0.0f)) {
        // The catch-up loop of the typewriter would never end: the line shows whole instead.
        engine::Debug::LogWarning(
            "NarrativeTextView: DelayBetweenLetters must be above 0; the "
            "line is shown at once");
        FinishText();
    }
}

void NarrativeTextView::FinishText() {
    _isPlaying = false;
    if (Text) {
        _visibleCharCount = Text->characterCount();
        Text->SetMaxVisibleCharacters(_visibleCharCount);
    }
}

void NarrativeTextView::Update() { AdvanceTypewriter(engine::Time::unscaledDeltaTime); }

void NarrativeTextView::AdvanceTypewriter(float seconds) {
    if (!_isPlaying) return;
    // Checked again here because the field is public and can change while a line is being typed.
    if (!(DelayBetweenLetters > 0.0f)) {
        FinishText();
        return;
    }
    _timeSinceLastLetter += seconds;
    // Time left over is kept for the next call: with a delay of 0.1, a frame of 0.25 seconds adds
    // two letters and carries 0.05 on.
    while (_timeSinceLastLetter >= DelayBetweenLetters) {
        _timeSinceLastLetter -= DelayBetweenLetters;
        ++_visibleCharCount;
    }
    // The text's own count of visible characters: rich-text tags are never typed out.
    const int total = Text ? Text->characterCount() : 0;
    if (Text) Text->SetMaxVisibleCharacters(std::min(_visibleCharCount, total));
    // An empty line, or a view without a text object, has a total of 0 and is finished on the
    // first call.
    if (_visibleCharCount >= total) FinishText();
}

std::string NarrativeTextView::PreprocessText(const std::string& input) {
    _charStyles = {};
    _strippedText.clear();
    std::vector<std::string> open;
    std::string output;
    for (size_t i = 0; i < input.size();) {
        if (input[i] == '<') {
            const size_t close = input.find('>', i);
            if (close == std::string::npos) break;
            std::string tag = input.substr(i, close - i + 1);
            if (tag.rfind("</", 0) == 0) {
                if (!open.empty()) open.pop_back();
            } else {
                open.push_back(tag);
            }
            output += tag;
            i = close + 1;
            continue;
        }
        const size_t n =
            std::min(CharLength(static_cast<unsigned char>(input[i])), input.size() - i);
        const std::string ch = input.substr(i, n);
        _strippedText += ch;
        for (const auto& tag : open) output += tag;
        output += ch;
        for (auto it = open.rbegin(); it != open.rend(); ++it) output += "</" + it->substr(1);
        i += n;
    }
    return output;
}

std::string NarrativeTextView::BuildRevealedText(int visibleCharCount) {
    const std::vector<std::string> chars = SplitCharacters(_strippedText);
    const int length = static_cast<int>(chars.size());
    // A count below 0 shows nothing and one past the end shows everything.
    visibleCharCount = std::clamp(visibleCharCount, 0, length);
    auto styleAt = [this](int i) {
        auto it = _charStyles.find(i);
        return it == _charStyles.end() ? std::string() : it->second;
    };
    auto appendRun = [](std::string& out, const std::string& style, const std::string& run) {
        if (style.empty()) {
            out += run;
        } else {
            out += style + run + "</color>";
        }
    };
    std::string visible;
    std::string hidden = ALPHA_BALISE;
    for (int start = 0; start < length;) {
        // Neighbouring characters of one style form a run, which is split at the visible count.
        // Without styles, "abcd" and a count of 2 give "ab" in front and "cd" inside the
        // transparent tag.
        const std::string style = styleAt(start);
        int end = start + 1;
        while (end < length && styleAt(end) == style) ++end;
        std::string shown, unseen;
        for (int i = start; i < end; ++i) (i < visibleCharCount ? shown : unseen) += chars[i];
        if (!shown.empty()) appendRun(visible, style, shown);
        if (!unseen.empty()) {
            const int unseenStart = std::max(start, visibleCharCount);
            // A lone last letter still hidden keeps its room as a blank.
            if (unseenStart == length - 1 && end == length) unseen = " ";
            appendRun(hidden, style, unseen);
        }
        start = end;
    }
    // `hidden` starts out holding the opening tag, so only a longer string means that some
    // characters are really hidden.
    if (hidden.size() > std::strlen(ALPHA_BALISE)) return visible + hidden + "</alpha>";
    return visible;
}

}  // namespace game
