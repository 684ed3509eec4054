#pragma once
// The SDL backend: an SDL renderer over a window, or SDL's software renderer over a surface (no
// display needed). Shapes go out as batched triangle lists; text comes from a glyph atlas that
// keeps each glyph rendered once per font size, in a bounded number of pages and open fonts.
#include <memory>
#include <string>

#include "engine/render/backend/RenderBackend.h"

namespace engine::render {

class SdlBackend : public RenderBackend {
public:
    // Null (with the reason in the log) when the window or the surface cannot be made. With
    // `fitToDisplay` the window takes the largest size of width:height's shape that fits the
    // display's usable area (title bar included), centred in it; else width x height, centred.
    static std::unique_ptr<SdlBackend> CreateWindow(int width, int height, const std::string& title,
                                                    bool fitToDisplay = false);
    // Who fills the offscreen image's untextured triangles: our own rows (SoftwareFill, the same
    // pixels at a fraction of the cost) or SDL's software renderer, which they are checked against.
    enum class Fill { Own, Sdl };
    static std::unique_ptr<SdlBackend> CreateOffscreen(int width, int height,
                                                       Fill fill = Fill::Own);
    ~SdlBackend() override;

    glm::ivec2 Size() override;
    void DrawToTexture(const RenderTexture& target, const Color& clear, bool clearColor,
                       const DrawList& list) override;
    void DrawFrame(const Color& clear, const DrawList& list, const PixelRect& area) override;
    bool SavePng(const std::filesystem::path& path, const Color& clear, const DrawList& last,
                 const PixelRect& area) override;
    std::optional<Color32> ReadPixel(int x, int y, const Color& clear, const DrawList& last,
                                     const PixelRect& area) override;

    static constexpr int kMaxAtlasPages = 4;  // of 1024x1024 pixels
    static constexpr int kMaxFonts = 16;      // open at once, one per style and pixel size

    struct GlyphCacheSizes {
        size_t glyphs = 0, pages = 0, fonts = 0;
    };
    GlyphCacheSizes glyphCacheSizes() const;

    struct State;

private:
    explicit SdlBackend(std::unique_ptr<State> s);
    std::unique_ptr<State> s_;
};

}  // namespace engine::render
