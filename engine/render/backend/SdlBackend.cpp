/*
 * Draws finished draw lists with SDL, either into a window or into an offscreen surface. A frame
 * passes from DrawFrame through DrawPicture, which lays out bars and background, to Submit, which
 * flips the vertices to SDL's top-left origin and runs the commands in list order. Text takes a
 * detour through a glyph cache, where glyphs are rendered once into atlas pages and then drawn as
 * textured quads. Render textures must be filled by DrawToTexture before a list can show them,
 * because Submit finds them by id. State holds the SDL objects and caches that all of this shares.
 */
#include "engine/render/backend/SdlBackend.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/backend/SoftwareFill.h"

namespace engine::render {
namespace {

constexpr int kAtlasSize = 1024;

SDL_Color ToSdl(Color32 c) { return {c.r, c.g, c.b, c.a}; }

// Where one rendered glyph lies in the atlas. It is handed around by value, because wiping a page
// erases entries from the glyph map and a reference into the map could dangle.
struct GlyphEntry {
    int page = -1;  // -1: nothing to draw (a space)
    SDL_Rect src{};
    // Pixel rows from the top of the glyph's image down to the baseline; DrawGlyphs subtracts it
    // from the pen's height.
    int ascent = 0;
};

}  // namespace

// Owns every SDL object of the backend. The started flags and null pointers record how far
// creation got, so a State dropped halfway through CreateWindow or CreateOffscreen releases just
// what exists.
struct SdlBackend::State {
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;  // offscreen only
    SDL_Renderer* renderer = nullptr;
    bool videoStarted = false;
    bool ttfStarted = false;
    bool imgStarted = false;
    bool ownFill = false;  // offscreen: untextured triangles filled by SoftwareFill

    struct OpenFont {
        TTF_Font* font = nullptr;
        // Value of fontClock at the last request; the smallest one marks the font to close.
        uint64_t lastUsed = 0;
    };
    // Failed opens are kept too, as a null font, so a missing file is not tried again for each
    // glyph.
    std::map<std::tuple<int, int, int>, OpenFont> fonts;  // (bold, italic, px)
    uint64_t fontClock = 0;
    std::unordered_map<uint64_t, GlyphEntry> glyphs;
    std::vector<SDL_Texture*> pages;
    int shelfPage = -1;  // the page being filled
    // Where the next glyph goes: shelfX and shelfY are its top-left corner on the page, and shelfH
    // is the height of the row so far, gap included.
    int shelfX = 0, shelfY = 0, shelfH = 0;

    struct Target {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        int lastUsed = 0;
    };
    // Textures by RenderTexture id. Both drawing into a target and showing it renew lastUsed,
    // which PruneTargets compares with the frame count.
    std::unordered_map<uint64_t, Target> targets;

    // Scratch buffers for Submit, kept between calls so that their memory is reused.
    std::vector<SDL_Vertex> verts;
    std::vector<int> idx;
    std::vector<SDL_Vertex> glyphVerts;  // queued for pendingPage
    std::vector<int> glyphIdx;
    int pendingPage = -1;

    // The order matters: textures belong to the renderer and go before it, the software renderer
    // draws into the surface and goes before that, and fonts must be closed before TTF_Quit.
    ~State() {
        for (auto& [k, t] : targets) SDL_DestroyTexture(t.texture);
        for (auto* p : pages) SDL_DestroyTexture(p);
        for (auto& [k, f] : fonts)
            if (f.font) TTF_CloseFont(f.font);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        if (window) SDL_DestroyWindow(window);
        if (ttfStarted) TTF_Quit();
        if (imgStarted) IMG_Quit();
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    // Texts that grow or shrink smoothly (window fades, pops, a zooming board) ask for a new pixel
    // size nearly every frame, so fonts and the atlas are kept bounded: the least recently used
    // font is closed, and when every page is full the oldest page is wiped and filled again.
    TTF_Font* Font(bool bold, bool italic, int px) {
        // Without SDL_ttf there is no font, so Glyph caches entries with nothing to draw and text
        // is left out while the rest of the picture still appears.
        if (!ttfStarted) return nullptr;
        px = ClampPixels(px);
        const auto key = std::make_tuple(bold ? 1 : 0, italic ? 1 : 0, px);
        // Counts requests, not time, so two fonts used in the same frame still have an order.
        ++fontClock;
        if (auto it = fonts.find(key); it != fonts.end()) {
            it->second.lastUsed = fontClock;
            return it->second.font;
        }
        // Makes room before opening, so the map never holds more than kMaxFonts entries. The
        // closed font may be one handed out earlier, so a returned pointer is good only until the
        // next call of Font.
        if (fonts.size() >= static_cast<size_t>(SdlBackend::kMaxFonts)) {
            auto oldest = std::min_element(
                fonts.begin(), fonts.end(),
                [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
            if (oldest->second.font) TTF_CloseFont(oldest->second.font);
            fonts.erase(oldest);
        }
        TTF_Font* f = TTF_OpenFont(FontLibrary::FontPath(bold), px);
        if (f && italic) TTF_SetFontStyle(f, TTF_STYLE_ITALIC);
        fonts[key] = {f, fontClock};
        return f;
    }

    static int ClampPixels(int px) { return std::clamp(px, 1, 512); }

    // Finds a glyph in the cache or renders it into the atlas. A miss may call NextPage, which can
    // send out queued glyphs and drop the entries of the page it wipes.
    GlyphEntry Glyph(const GlyphQuad& g) {
        // Sizes past the largest font share its glyphs.
        const int px = ClampPixels(g.pixelSize);
        // Bit 0 is bold, bit 1 italic, the pixel size starts at bit 2 and the codepoint at bit 24.
        // The size is at most 512 and so ends at bit 11, clear of the codepoint. Bold 'A' (65) at
        // 20 pixels gives 65 << 24 plus 80 plus 1.
        const uint64_t key = (static_cast<uint64_t>(g.codepoint) << 24) |
                             (static_cast<uint64_t>(px) << 2) | (g.bold ? 1u : 0u) |
                             (g.italic ? 2u : 0u);
        if (auto it = glyphs.find(key); it != glyphs.end()) return it->second;
        GlyphEntry e;
        TTF_Font* font = Font(g.bold, g.italic, px);
        // Codepoints up to 32 are the space and control characters, which have no picture.
        if (font && g.codepoint > 32) {
            e.ascent = TTF_FontAscent(font);
            // Rendered in white so that the vertex colour alone decides the text colour, and one
            // cached glyph serves all colours.
            SDL_Surface* raw = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(g.codepoint),
                                                         SDL_Color{255, 255, 255, 255});
            // The pages are ARGB8888 and SDL_UpdateTexture copies pixels without converting them,
            // so the glyph must have that format first.
            SDL_Surface* s =
                raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
            if (raw) SDL_FreeSurface(raw);
            if (s && s->w > 0 && s->h > 0 && s->w <= kAtlasSize && s->h <= kAtlasSize) {
                // Starts a new row when the glyph does not fit in the rest of this one: at shelfX
                // 1000 a glyph 30 wide would end at 1030, past 1024.
                if (shelfPage < 0 || shelfX + s->w > kAtlasSize) {
                    shelfX = 0;
                    shelfY += shelfH;
                    shelfH = 0;
                }
                // Tested after the row change, since moving down a row may be what pushes the
                // glyph over the page's bottom edge. NextPage sets the shelf back to the top-left
                // corner.
                if (shelfPage < 0 || shelfY + s->h > kAtlasSize) NextPage();
                if (SDL_Texture* page = pages[static_cast<size_t>(shelfPage)]) {
                    e.page = shelfPage;
                    e.src = {shelfX, shelfY, s->w, s->h};
                    SDL_UpdateTexture(page, &e.src, s->pixels, s->pitch);
                    // The extra pixel keeps a gap between neighbours, so sampling at a glyph's
                    // edge does not pick up the next one.
                    shelfX += s->w + 1;
                    shelfH = std::max(shelfH, s->h + 1);
                }
            }
            if (s) SDL_FreeSurface(s);
        }
        // Stored even when nothing was rendered, so a space or a failed glyph costs one lookup
        // next time.
        glyphs.emplace(key, e);
        return e;
    }

    // The page new glyphs go to: a new one while there is room, else the oldest, emptied.
    void NextPage() {
        if (pages.size() < static_cast<size_t>(SdlBackend::kMaxAtlasPages)) {
            SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                               SDL_TEXTUREACCESS_STATIC, kAtlasSize, kAtlasSize);
            if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            pages.push_back(t);
            shelfPage = static_cast<int>(pages.size()) - 1;
        } else {
            // Glyphs queued from the page go out before it is overwritten.
            if (pendingPage == (shelfPage + 1) % static_cast<int>(pages.size())) FlushGlyphs();
            // Pages are filled in turn, so the one after the current page is the oldest. With four
            // pages, page 3 is followed by (3 + 1) % 4 = 0.
            shelfPage = (shelfPage + 1) % static_cast<int>(pages.size());
            // Entries on the wiped page would point at other glyphs' pixels; once erased, they are
            // rendered again when next asked for.
            std::erase_if(glyphs, [this](const auto& kv) { return kv.second.page == shelfPage; });
        }
        if (SDL_Texture* t = pages[static_cast<size_t>(shelfPage)]) {
            // Clears the page to transparent: a new texture's content is undefined, and a reused
            // one still holds old glyphs that would show in the gaps.
            std::vector<uint32_t> zero(static_cast<size_t>(kAtlasSize) * kAtlasSize, 0u);
            SDL_UpdateTexture(t, nullptr, zero.data(), kAtlasSize * 4);
        }
        shelfX = shelfY = shelfH = 0;
    }

    // Returns the texture for a render texture, made on first use and made anew when its size
    // changed, which loses the old picture. A failed creation leaves null in the entry and is
    // tried again on the next call.
    SDL_Texture* TargetTexture(const RenderTexture& rt) {
        Target& t = targets[rt.id()];
        if (!t.texture || t.width != rt.width() || t.height != rt.height()) {
            if (t.texture) SDL_DestroyTexture(t.texture);
            t.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_TARGET, rt.width(), rt.height());
            if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
            t.width = rt.width();
            t.height = rt.height();
        }
        t.lastUsed = Time::frameCount;
        return t.texture;
    }

    // `view`: where the list lands in the offscreen image when SoftwareFill draws its triangles
    // (null: SDL draws everything).
    void Submit(const DrawList& list, int height, const SoftwareFill::Box* view = nullptr) {
        const float h = static_cast<float>(height);
        std::optional<SoftwareFill> fill;
        if (view) {
            // SoftwareFill counts a row in pixels, the surface's pitch is in bytes, and a pixel
            // takes 4 of them. It writes straight into the image and knows nothing of SDL's
            // viewport, so the picture's corner is passed as its origin.
            fill.emplace(static_cast<uint32_t*>(surface->pixels), surface->pitch / 4, surface->w,
                         surface->h);
            fill->SetOrigin(view->x0, view->y0);
            fill->SetClip(*view);
        }
        verts.resize(list.vertices().size());
        for (size_t i = 0; i < verts.size(); ++i) {
            const Vertex& v = list.vertices()[i];
            verts[i] =
                SDL_Vertex{{v.position.x, h - v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}};
        }
        idx.assign(list.indices().begin(), list.indices().end());
        bool clipping = false;
        for (const auto& cmd : list.commands()) {
            if (cmd.clipped) {
                // Whole pixels: a row's edge falls on the same pixel on every backend.
                const int x0 = static_cast<int>(std::floor(cmd.clip.xMin()));
                const int x1 = static_cast<int>(std::ceil(cmd.clip.xMax()));
                const int top = static_cast<int>(std::floor(h - cmd.clip.yMax()));
                const int bottom = static_cast<int>(std::ceil(h - cmd.clip.yMin()));
                const SDL_Rect r{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
                // Skipping leaves the earlier clip and the flag as they were, which is fine
                // because the next command sets or removes the clip itself.
                if (r.w == 0 || r.h == 0) continue;  // nothing of it shows
                SDL_RenderSetClipRect(renderer, &r);
                clipping = true;
                // SDL's clip is relative to the viewport, SoftwareFill's to the whole image. The
                // corner is therefore added, and the result is cut to the view so that triangles
                // stay off the bars.
                if (fill)
                    fill->SetClip({std::max(view->x0, view->x0 + r.x),
                                   std::max(view->y0, view->y0 + r.y),
                                   std::min(view->x1, view->x0 + r.x + r.w),
                                   std::min(view->y1, view->y0 + r.y + r.h)});
            } else if (clipping) {
                SDL_RenderSetClipRect(renderer, nullptr);
                clipping = false;
                if (fill) fill->SetClip(*view);
            }
            switch (cmd.kind) {
                case DrawList::Kind::Triangles:
                    if (fill) {
                        SDL_RenderFlush(renderer);  // what SDL queued lies below
                        fill->DrawTriangles(verts.data(), idx.data() + cmd.first,
                                            static_cast<int>(cmd.count));
                    } else {
                        // The command's indices refer to the whole vertex array, so all vertices
                        // are passed and only the index range moves.
                        SDL_RenderGeometry(renderer, nullptr, verts.data(),
                                           static_cast<int>(verts.size()), idx.data() + cmd.first,
                                           static_cast<int>(cmd.count));
                    }
                    break;
                case DrawList::Kind::Texture: {
                    auto it = targets.find(cmd.texture);
                    // A render texture that was not drawn into yet, or whose texture could not be
                    // made, shows nothing.
                    if (it == targets.end() || !it->second.texture) break;
                    it->second.lastUsed = Time::frameCount;
                    SDL_RenderGeometry(renderer, it->second.texture, verts.data(),
                                       static_cast<int>(verts.size()), idx.data() + cmd.first,
                                       static_cast<int>(cmd.count));
                    break;
                }
                case DrawList::Kind::Glyphs:
                    DrawGlyphs(list, cmd, h);
                    break;
            }
        }
        if (clipping) SDL_RenderSetClipRect(renderer, nullptr);
    }

    // Draws the queued quads in one call and empties the queue. It uses the clip in force now, so
    // the queue must not outlive its command.
    void FlushGlyphs() {
        if (pendingPage >= 0 && !glyphIdx.empty() && pages[static_cast<size_t>(pendingPage)])
            SDL_RenderGeometry(renderer, pages[static_cast<size_t>(pendingPage)], glyphVerts.data(),
                               static_cast<int>(glyphVerts.size()), glyphIdx.data(),
                               static_cast<int>(glyphIdx.size()));
        glyphVerts.clear();
        glyphIdx.clear();
        pendingPage = -1;
    }

    // Turns a command's glyphs into quads, gathered as long as they lie on the same atlas page.
    // Here cmd.first and cmd.count select glyphs of the list, not indices.
    void DrawGlyphs(const DrawList& list, const DrawList::Command& cmd, float h) {
        const float inv = 1.0f / kAtlasSize;
        for (uint32_t i = cmd.first; i < cmd.first + cmd.count; ++i) {
            const GlyphQuad& g = list.glyphs()[i];
            // Must come before this glyph's vertices are queued, since it may flush the queue and
            // reset pendingPage.
            const GlyphEntry e = Glyph(g);
            if (e.page < 0) continue;
            if (e.page != pendingPage) {
                FlushGlyphs();
                pendingPage = e.page;
            }
            // Whole pixels keep glyphs crisp in the software renderer.
            const float x0 = std::round(g.pen.x),
                        y0 = std::round(h - g.pen.y) - static_cast<float>(e.ascent);
            const float x1 = x0 + static_cast<float>(e.src.w),
                        y1 = y0 + static_cast<float>(e.src.h);
            const float u0 = static_cast<float>(e.src.x) * inv,
                        v0 = static_cast<float>(e.src.y) * inv;
            const float u1 = static_cast<float>(e.src.x + e.src.w) * inv,
                        v1 = static_cast<float>(e.src.y + e.src.h) * inv;
            const SDL_Color c = ToSdl(g.color);
            const int base = static_cast<int>(glyphVerts.size());
            glyphVerts.push_back({{x0, y0}, c, {u0, v0}});
            glyphVerts.push_back({{x1, y0}, c, {u1, v0}});
            glyphVerts.push_back({{x1, y1}, c, {u1, v1}});
            glyphVerts.push_back({{x0, y1}, c, {u0, v1}});
            glyphIdx.insert(glyphIdx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        // The next command may have another clip or must lie on top of this text, so nothing stays
        // queued.
        FlushGlyphs();
    }

    // The frame: black bars where the window is wider or taller than the picture, the picture's
    // background and the list inside its area (SDL's viewport offsets and clips the geometry).
    void DrawPicture(const Color& clear, const DrawList& list, const PixelRect& area, int outerH) {
        const bool whole = area.x == 0 && area.y == 0 && area.height == outerH;
        // Drawn without a viewport, the list may reach over the whole image, as SDL lets it.
        const int top = outerH - area.y - area.height;
        const SoftwareFill::Box picture =
            whole && surface
                ? SoftwareFill::Box{0, 0, surface->w, surface->h}
                : SoftwareFill::Box{area.x, top, area.x + area.width, top + area.height};
        // Null for a window or when SDL fills the triangles itself; Submit then leaves everything
        // to SDL.
        const SoftwareFill::Box* own = ownFill && surface ? &picture : nullptr;
        if (whole) {
            Clear(clear);
            Submit(list, area.height, own);
            return;
        }
        // SDL_RenderClear ignores the viewport and paints the whole target, so it makes the bars
        // here. The picture's own background needs a filled rectangle, which does keep to the
        // viewport.
        Clear(Color(0, 0, 0, 1));
        const SDL_Rect view{area.x, outerH - area.y - area.height, area.width, area.height};
        SDL_RenderSetViewport(renderer, &view);
        const Color32 b = ToColor32(clear);
        // Without blending the background's alpha is written as it is, not mixed with the black
        // below. Blending is switched back on for the list.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, b.r, b.g, b.b, b.a);
        SDL_RenderFillRect(renderer, nullptr);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        Submit(list, area.height, own);
        SDL_RenderSetViewport(renderer, nullptr);
    }

    void Clear(const Color& c) {
        const Color32 b = ToColor32(c);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, b.r, b.g, b.b, b.a);
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }

    void PruneTargets() {
        // A render texture nobody drew or showed for a while has been dropped by its owner.
        for (auto it = targets.begin(); it != targets.end();) {
            // A target last used in frame 100 is still kept in frame 700 and destroyed in frame
            // 701. If it is drawn into again later, TargetTexture makes a new one.
            if (Time::frameCount - it->second.lastUsed > 600) {
                SDL_DestroyTexture(it->second.texture);
                it = targets.erase(it);
            } else {
                ++it;
            }
        }
    }
};

namespace {

// Where a window of shape shapeW:shapeH goes on the display: the largest that fits the usable
// area (the desktop without its panels) less the window's frame, centred in it. False when the
// display does not say.
bool FitToDisplay(int display, int shapeW, int shapeH, const SDL_Rect& frame, SDL_Rect& out) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        Debug::LogWarning(std::string("The display's usable area is unknown: ") + SDL_GetError());
        return false;
    }
    // frame: x left, y top, w right, h bottom.
    const int roomW = usable.w - frame.x - frame.w, roomH = usable.h - frame.y - frame.h;
    const PixelRect fit = Screen::Fit(roomW, roomH, shapeW, shapeH);
    out = {usable.x + frame.x + (roomW - fit.width) / 2,
           usable.y + frame.y + (roomH - fit.height) / 2, fit.width, fit.height};
    return true;
}

}  // namespace

SdlBackend::SdlBackend(std::unique_ptr<State> s) : s_(std::move(s)) {}
// Defined here because State is complete only in this file, and the unique_ptr needs the complete
// type to delete it.
SdlBackend::~SdlBackend() = default;

std::unique_ptr<SdlBackend> SdlBackend::CreateWindow(int width, int height,
                                                     const std::string& title, bool fitToDisplay) {
    auto s = std::make_unique<State>();
    // Touches are our own; SDL's synthetic mouse-from-touch and touch-from-mouse would double them.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Debug::LogWarning(std::string("No window: SDL video did not start: ") + SDL_GetError());
        return nullptr;
    }
    s->videoStarted = true;
    SDL_Rect place{static_cast<int>(SDL_WINDOWPOS_CENTERED),
                   static_cast<int>(SDL_WINDOWPOS_CENTERED), width, height};
    // The first fit assumes no frame, as its size cannot be asked before the window exists. If it
    // fails, `place` keeps the centred position and the requested size.
    const bool fitted = fitToDisplay && FitToDisplay(0, width, height, SDL_Rect{}, place);
    s->window = SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!s->window) {
        Debug::LogWarning(std::string("No window: ") + SDL_GetError());
        return nullptr;
    }
    // Small enough to stay usable, never so small that the picture vanishes.
    SDL_SetWindowMinimumSize(s->window, 90, 160);
    // A window manager's frame (known once the window exists) must fit on the display too.
    SDL_Rect frame{};
    if (fitted &&
        SDL_GetWindowBordersSize(s->window, &frame.y, &frame.x, &frame.h, &frame.w) == 0 &&
        (frame.x || frame.y || frame.w || frame.h)) {
        const int display = std::max(SDL_GetWindowDisplayIndex(s->window), 0);
        if (FitToDisplay(display, width, height, frame, place)) {
            SDL_SetWindowSize(s->window, place.w, place.h);
            SDL_SetWindowPosition(s->window, place.x, place.y);
        }
    }
    // Render targets are needed for DrawToTexture, and vsync makes presenting wait for the
    // display. If no such renderer can be made, SDL's software renderer takes over.
    s->renderer =
        SDL_CreateRenderer(s->window, -1, SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
    if (!s->renderer) s->renderer = SDL_CreateRenderer(s->window, -1, SDL_RENDERER_SOFTWARE);
    if (!s->renderer) {
        Debug::LogWarning(std::string("No window renderer: ") + SDL_GetError());
        return nullptr;
    }
    // A failure here is not fatal: the backend still draws, only without text.
    s->ttfStarted = TTF_Init() == 0;
    s->imgStarted = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    SDL_SetRenderDrawBlendMode(s->renderer, SDL_BLENDMODE_BLEND);
    return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(s)));
}

// Needs no window and does not start SDL's video subsystem, since the software renderer draws
// straight into the surface. Sizes below 1 are raised to 1.
std::unique_ptr<SdlBackend> SdlBackend::CreateOffscreen(int width, int height, Fill fill) {
    auto s = std::make_unique<State>();
    s->ownFill = fill == Fill::Own;
    s->surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                SDL_PIXELFORMAT_ARGB8888);
    if (!s->surface) {
        Debug::LogWarning(std::string("No offscreen image: ") + SDL_GetError());
        return nullptr;
    }
    s->renderer = SDL_CreateSoftwareRenderer(s->surface);
    if (!s->renderer) {
        Debug::LogWarning(std::string("No software renderer: ") + SDL_GetError());
        return nullptr;
    }
    s->ttfStarted = TTF_Init() == 0;
    s->imgStarted = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    SDL_SetRenderDrawBlendMode(s->renderer, SDL_BLENDMODE_BLEND);
    return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(s)));
}

SdlBackend::GlyphCacheSizes SdlBackend::glyphCacheSizes() const {
    return {s_->glyphs.size(), s_->pages.size(), s_->fonts.size()};
}

glm::ivec2 SdlBackend::Size() {
    if (s_->surface) return {s_->surface->w, s_->surface->h};
    // Asked anew on each call, because the user can resize the window.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(s_->renderer, &w, &h);
    return {w, h};
}

// With clearColor false the list is drawn over what the texture already holds. No view is passed
// to Submit, because SoftwareFill writes into the offscreen surface and would miss the texture.
void SdlBackend::DrawToTexture(const RenderTexture& target, const Color& clear, bool clearColor,
                               const DrawList& list) {
    SDL_Texture* t = s_->TargetTexture(target);
    if (!t || SDL_SetRenderTarget(s_->renderer, t) != 0) return;
    if (clearColor) s_->Clear(clear);
    s_->Submit(list, target.height());
    // Back to the window or surface, or the next frame would land in this texture.
    SDL_SetRenderTarget(s_->renderer, nullptr);
}

void SdlBackend::DrawFrame(const Color& clear, const DrawList& list, const PixelRect& area) {
    s_->DrawPicture(clear, list, area, Size().y);
    if (s_->window) SDL_RenderPresent(s_->renderer);
    else SDL_RenderFlush(s_->renderer);
    // Runs after drawing, so targets shown in this frame have already renewed their lastUsed.
    s_->PruneTargets();
}

bool SdlBackend::SavePng(const std::filesystem::path& path, const Color& clear,
                         const DrawList& last, const PixelRect& area) {
    SDL_Surface* shot = s_->surface;
    SDL_Surface* owned = nullptr;
    // An offscreen surface still holds the last frame and is saved as it is. After a present, a
    // window's back buffer can no longer be relied on, so the frame is drawn again into it and
    // read before any new present.
    if (!shot) {
        const glm::ivec2 sz = Size();
        owned = SDL_CreateRGBSurfaceWithFormat(0, sz.x, sz.y, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!owned) return false;
        s_->DrawPicture(clear, last, area, sz.y);
        SDL_RenderReadPixels(s_->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, owned->pixels,
                             owned->pitch);
        shot = owned;
    }
    const bool ok = IMG_SavePNG(shot, path.string().c_str()) == 0;
    if (!ok) Debug::LogError("Cannot save the screenshot " + path.string() + ": " + IMG_GetError());
    if (owned) SDL_FreeSurface(owned);
    return ok;
}

std::optional<Color32> SdlBackend::ReadPixel(int x, int y, const Color& clear, const DrawList& last,
                                             const PixelRect& area) {
    const glm::ivec2 sz = Size();
    if (x < 0 || y < 0 || x >= sz.x || y >= sz.y) return std::nullopt;
    // y counts from the bottom and rows from the top: in an image 100 high, y = 0 is row 99.
    const int row = sz.y - 1 - y;
    uint32_t px = 0;
    if (s_->surface) {
        SDL_RenderFlush(s_->renderer);
        const auto* p =
            static_cast<const uint8_t*>(s_->surface->pixels) + row * s_->surface->pitch + x * 4;
        // Copied as a whole 32-bit value, because ARGB8888 is defined by the value and not by byte
        // order; the shifts below then hold on any machine.
        std::memcpy(&px, p, 4);
    } else {
        s_->DrawPicture(clear, last, area, sz.y);
        SDL_Rect r{x, row, 1, 1};
        if (SDL_RenderReadPixels(s_->renderer, &r, SDL_PIXELFORMAT_ARGB8888, &px, 4) != 0)
            return std::nullopt;
    }
    // The value 0xFF204060 gives red 0x20, green 0x40, blue 0x60 and alpha 0xFF.
    return Color32{static_cast<uint8_t>(px >> 16), static_cast<uint8_t>(px >> 8),
                   static_cast<uint8_t>(px), static_cast<uint8_t>(px >> 24)};
}

}  // namespace engine::render
