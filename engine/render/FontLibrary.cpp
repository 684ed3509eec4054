/*
 * Measures glyph advances and line heights for text layout. Both font weights are opened at one
 * reference size, and results are scaled linearly to the size asked for. A weight whose font did
 * not open uses fixed proportions of the size instead, independently of the other weight.
 */
#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr float kFallbackAdvance = 0.6f, kFallbackAscent = 0.76f, kFallbackDescent = 0.24f,
                kFallbackSkip = 1.17f;
}

const char* FontLibrary::FontPath(bool bold) {
    return bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

FontLibrary::FontLibrary(Application&) {
    if (TTF_Init() != 0) {
        Debug::LogWarning(
            std::string("Text metrics are approximate: the font engine did not start: ") +
            TTF_GetError());
        // Leaves both font pointers null, which is what sends Advance() and Line() to the fallback
        // figures.
        return;
    }
    ttfStarted_ = true;
    for (int b = 0; b < 2; ++b) {
        fonts_[b] = TTF_OpenFont(FontPath(b == 1), kReferenceSize);
        if (!fonts_[b]) {
            Debug::LogWarning(std::string("Text metrics are approximate: cannot open ") +
                              FontPath(b == 1));
            continue;
        }
        reference_[b] = {static_cast<float>(TTF_FontAscent(fonts_[b])),
                         static_cast<float>(-TTF_FontDescent(fonts_[b])),
                         static_cast<float>(TTF_FontLineSkip(fonts_[b]))};
    }
}

FontLibrary::~FontLibrary() { Close(); }
void FontLibrary::OnShutdown() { Close(); }

// Runs from both OnShutdown() and the destructor, so it resets what it releases and a second call
// does nothing. Fonts must be closed before TTF_Quit().
void FontLibrary::Close() {
    for (auto*& f : fonts_) {
        if (f) TTF_CloseFont(f);
        f = nullptr;
    }
    if (ttfStarted_) TTF_Quit();
    ttfStarted_ = false;
}

FontLibrary& FontLibrary::Current() {
    if (Application::HasCurrent()) return Application::Current().GetExtension<FontLibrary>();
    // Built on first use without starting SDL_ttf, so it has no fonts to close.
    static FontLibrary fallback(nullptr);
    return fallback;
}

float FontLibrary::Advance(char32_t cp, float size, bool bold) {
    const int b = bold ? 1 : 0;
    if (cp == '\n') return 0.0f;
    if (!fonts_[b]) return size * kFallbackAdvance;
    // The lowest bit holds the weight, so both share one map: 'A' (65) is 130 in regular and 131
    // in bold.
    const uint64_t key = (static_cast<uint64_t>(cp) << 1) | static_cast<uint64_t>(b);
    auto it = advances_.find(key);
    if (it == advances_.end()) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
        // Kept when the glyph has no metrics, and cached like a real advance: 64 * 0.6 = 38.4.
        float a = kReferenceSize * kFallbackAdvance;
        if (TTF_GlyphMetrics32(fonts_[b], static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy,
                               &adv) == 0)
            a = static_cast<float>(adv);
        it = advances_.emplace(key, a).first;
    }
    // A cached advance of 40 at reference size 64 gives 40 * 32 / 64 = 20 at size 32.
    return it->second * size / kReferenceSize;
}

FontLibrary::LineMetrics FontLibrary::Line(float size, bool bold) {
    const int b = bold ? 1 : 0;
    if (!fonts_[b]) return {size * kFallbackAscent, size * kFallbackDescent, size * kFallbackSkip};
    const float k = size / kReferenceSize;
    return {reference_[b].ascent * k, reference_[b].descent * k, reference_[b].lineSkip * k};
}

}  // namespace engine
