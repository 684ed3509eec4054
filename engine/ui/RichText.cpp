/*
 * Parsing is one pass over decoded code points. At a '<', the text up to the next '>' goes to
 * ApplyTag, which pushes or pops a style in State, appends a sprite character, or refuses the tag,
 * and a refused '<' is output as an ordinary character. Characters are stamped with the style in
 * force at that moment, so a tag affects only what follows it. Tag text is encoded back to UTF-8
 * before it is matched.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace engine {

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start
        // one, such as a stray continuation byte. For example 0xE2 >> 4 is 0xE, so three bytes.
        int len = c < 0x80           ? 1
                  : (c >> 5) == 0x6  ? 2
                  : (c >> 4) == 0xE  ? 3
                  : (c >> 3) == 0x1E ? 4
                                     : 0;
        // The length check keeps the loop below from reading past the end. A sequence cut short
        // there yields U+FFFD for its lead byte, and the bytes after it are then tried one by one.
        if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1Fu) : len == 3 ? (c & 0x0Fu) : (c & 0x07u);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((cc >> 6) != 0x2) ok = false;
            // Each continuation byte adds six bits: E2 82 AC builds 0x2, then 0x82, then 0x20AC.
            cp = (cp << 6) | (cc & 0x3Fu);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(len);
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

namespace {

// Lowers ASCII letters only, so the lowered and the plain copy of a tag have equal byte lengths
// and an offset found in one is valid in the other.
std::string Utf8(std::u32string_view s, bool lower) {
    std::string out;
    for (char32_t c : s)
        AppendUtf8(out,
                   lower && c < 128 ? static_cast<char32_t>(std::tolower(static_cast<int>(c))) : c);
    return out;
}

std::string Unquote(std::string v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

std::optional<float> Number(const std::string& s) {
    float v = 0;
    const char* b = s.data();
    const char* e = s.data() + s.size();
    auto [p, ec] = std::from_chars(b, e, v);
    // The whole string must be consumed: 12 is a number, while 12a and an empty string are not.
    if (ec != std::errc() || p != e) return std::nullopt;
    return v;
}

// The tags open at this point, by kind. The last entry of a vector is in force and an empty vector
// means the base style; the kinds are independent, so tags of different kinds may close in any
// order.
struct State {
    std::vector<Color> colors;
    std::vector<float> sizes;
    std::vector<float> alphas;
    int bold = 0, italic = 0;
};

// Applies one tag; false when it is not one of ours (it then stays as text).
// Tag names and attribute names are case-blind; values (sprite names) keep their case.
bool ApplyTag(const std::string& tag, const std::string& lowered, State& st,
              const RichTextStyle& base, std::vector<RichChar>& out, const RichChar& proto) {
    const bool closing = !tag.empty() && tag[0] == '/';
    const std::string body = closing ? tag.substr(1) : tag;
    const std::string lbody = closing ? lowered.substr(1) : lowered;
    const size_t eq = body.find('=');
    const size_t sp = body.find(' ');
    // The name ends at the first '=' or space. npos is the largest value, so a missing one loses
    // the min, and with neither present the whole body is the name.
    const std::string name = lbody.substr(0, std::min(eq, sp));
    const std::string value = eq == std::string::npos ? "" : Unquote(body.substr(eq + 1));
    if (closing) {
        // A closing tag of ours is taken out even when nothing of its kind is open.
        if (name == "color") {
            if (!st.colors.empty()) st.colors.pop_back();
        } else if (name == "size") {
            if (!st.sizes.empty()) st.sizes.pop_back();
        } else if (name == "alpha") {
            if (!st.alphas.empty()) st.alphas.pop_back();
        } else if (name == "b") st.bold = std::max(0, st.bold - 1);
        else if (name == "i") st.italic = std::max(0, st.italic - 1);
        else if (name == "sprite") {
        } else return false;
        return true;
    }
    if (name == "b" && lbody == "b") {
        ++st.bold;
    } else if (name == "i" && lbody == "i") {
        ++st.italic;
    } else if (name == "color" && eq != std::string::npos) {
        auto c = ColorUtility::TryParseHtmlString(value);
        if (!c) return false;
        st.colors.push_back(*c);
    } else if (name == "size" && eq != std::string::npos) {
        std::string v = value;
        const float current = st.sizes.empty() ? base.size : st.sizes.back();
        if (!v.empty() && v.back() == '%') {
            v.pop_back();
            auto n = Number(v);
            if (!n) return false;
            // A percentage is of the base size, not the enclosing one, so nesting does not
            // compound: with base 36, 50% gives 18 at any depth.
            st.sizes.push_back(base.size * *n / 100.0f);
        } else {
            if (v.size() > 2 && v.substr(v.size() - 2) == "px") v.resize(v.size() - 2);
            auto n = Number(v);
            if (!n) return false;
            // A leading minus makes the size relative to the one in force: 36 with -4 gives 32.
            st.sizes.push_back((v[0] == '+' || v[0] == '-') ? current + *n : *n);
        }
    } else if (name == "alpha" && eq != std::string::npos) {
        if (!value.empty() && value[0] == '#') {
            // Two hex digits are read by appending them to black and keeping only the alpha: #80
            // becomes #00000080, alpha 128/255.
            auto c = value.size() == 3
                         ? ColorUtility::TryParseHtmlString("#000000" + value.substr(1))
                         : std::nullopt;
            if (!c) return false;
            st.alphas.push_back(c->a);
        } else {
            auto n = Number(value);
            if (!n) return false;
            st.alphas.push_back(std::clamp(*n, 0.0f, 1.0f));
        }
    } else if (name == "sprite") {
        // <sprite name="x">, <sprite name=x>, <sprite="x" name="y">: the name attribute wins.
        std::string spriteName;
        const size_t np = lbody.find("name=");
        if (np != std::string::npos) {
            std::string rest = body.substr(np + 5);
            if (!rest.empty() && (rest[0] == '"' || rest[0] == '\'')) {
                const size_t close = rest.find(rest[0], 1);
                spriteName =
                    rest.substr(1, close == std::string::npos ? std::string::npos : close - 1);
            } else {
                spriteName = rest.substr(0, rest.find(' '));
            }
        } else if (eq != std::string::npos) {
            spriteName = value;
        }
        if (spriteName.empty()) return false;
        RichChar c = proto;
        c.codepoint = 0;
        c.sprite = spriteName;
        out.push_back(std::move(c));
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::vector<RichChar> RichText::Parse(std::string_view text, const RichTextStyle& base, bool rich) {
    const std::u32string s = DecodeUtf8(text);
    std::vector<RichChar> out;
    out.reserve(s.size());
    State st;
    auto proto = [&] {
        RichChar c;
        c.color = st.colors.empty() ? base.color : st.colors.back();
        c.hasColor = !st.colors.empty();
        // An open alpha tag overrides the colour's own alpha, whether the colour came from a tag
        // or the base.
        if (!st.alphas.empty()) c.color.a = st.alphas.back();
        c.size = st.sizes.empty() ? base.size : st.sizes.back();
        c.bold = base.bold || st.bold > 0;
        c.italic = base.italic || st.italic > 0;
        return c;
    };
    for (size_t i = 0; i < s.size(); ++i) {
        if (rich && s[i] == '<') {
            const size_t close = s.find('>', i + 1);
            if (close != std::u32string::npos && close > i + 1) {
                const std::u32string_view raw = std::u32string_view(s).substr(i + 1, close - i - 1);
                // proto() is taken before the tag acts, so a sprite carries the style around it.
                // On refusal only the '<' is output and scanning resumes right after it, so a real
                // tag inside the refused span is still found.
                if (ApplyTag(Utf8(raw, false), Utf8(raw, true), st, base, out, proto())) {
                    i = close;
                    continue;
                }
            }
        }
        RichChar c = proto();
        c.codepoint = s[i];
        out.push_back(std::move(c));
    }
    return out;
}

std::string RichText::Plain(const std::vector<RichChar>& chars) {
    std::string out;
    for (const auto& c : chars) AppendUtf8(out, c.isSprite() ? U'\uFFFC' : c.codepoint);
    return out;
}

}  // namespace engine
