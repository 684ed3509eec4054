#pragma once
// Text metrics for layout, from DejaVu Sans (regular and bold) through SDL_ttf. It needs no display
// and no renderer; when the font cannot be opened it answers an approximate metric, so layouts and
// raycasts still work.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/core/Application.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontLibrary : public ApplicationExtension {
public:
    struct LineMetrics {
        float ascent = 0;    // above the baseline
        float descent = 0;   // below the baseline, positive
        float lineSkip = 0;  // baseline to baseline
    };

    explicit FontLibrary(Application& app);
    ~FontLibrary() override;
    void OnShutdown() override;

    // The library of the running application; without one, a fallback that only approximates.
    static FontLibrary& Current();

    float Advance(char32_t cp, float size, bool bold);
    LineMetrics Line(float size, bool bold);
    bool hasFont() const { return fonts_[0] != nullptr; }

    static const char* FontPath(bool bold);

private:
    explicit FontLibrary(std::nullptr_t) {}
    void Close();

    static constexpr int kReferenceSize = 64;
    bool ttfStarted_ = false;
    TTF_Font* fonts_[2] = {nullptr, nullptr};
    LineMetrics reference_[2];
    std::unordered_map<uint64_t, float> advances_;  // at the reference size
};

}  // namespace engine
