#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/backend/SdlBackend.h"

namespace engine::render {
namespace {

// The sorting order in the high half, the depth (far first) in the low: comparing the numbers
// compares the pairs, so a frame's thousand renderers sort on one comparison each.
uint64_t SortKey(int order, float depth) {
    const uint32_t high = static_cast<uint32_t>(order) ^ 0x80000000u;
    uint32_t bits = std::bit_cast<uint32_t>(depth + 0.0f);  // -0 and 0 are one depth
    // Floats' bits ordered as their values: negative ones reversed below positive ones.
    bits = (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
    return static_cast<uint64_t>(high) << 32 | static_cast<uint64_t>(~bits);
}

}  // namespace

const char* ToString(Backend b) {
    switch (b) {
        case Backend::Window:
            return "window";
        case Backend::Offscreen:
            return "offscreen";
        case Backend::Null:
            return "null";
    }
    return "?";
}

RenderSystem::RenderSystem(Application& app) : app_(app) {
    // From here on impl_ holds a backend outside of Open, which is why size and ReadPixel use it
    // without a check.
    impl_ = std::make_unique<NullBackend>(glm::ivec2(options_.width, options_.height));
    hook_ = app_.AddStageCallback(Stage::Render, [this] { RenderFrame(); });
}

RenderSystem::~RenderSystem() {
    // The callback captures this object, so it must be gone before the members are.
    app_.RemoveStageCallback(Stage::Render, hook_);
    impl_.reset();
}

void RenderSystem::OnShutdown() {
    // No object holds backend resources, so the window and SDL can go with the first call.
    impl_ = std::make_unique<NullBackend>(glm::ivec2(options_.width, options_.height));
    // The stage callback stays registered after shutdown; this value makes RenderFrame return at
    // once.
    backend_ = Backend::Null;
}

RenderSystem& RenderSystem::Install(Application& app, const RendererOptions& options) {
    RenderSystem& r = app.GetExtension<RenderSystem>();
    r.Open(options);
    return r;
}

RenderSystem* RenderSystem::Find() {
    return Application::HasCurrent() ? Application::Current().FindExtension<RenderSystem>()
                                     : nullptr;
}

bool RenderSystem::HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (x && *x) || (w && *w);
}

Backend RenderSystem::ChooseBackend(bool headless, bool screenshot) {
    // The screenshot comes first because offscreen drawing needs no display, so it works on a
    // headless run too.
    if (screenshot) return Backend::Offscreen;
    if (headless || !HasDisplay()) return Backend::Null;
    return Backend::Window;
}

std::optional<glm::ivec2> RenderSystem::ParseSize(std::string_view text) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    const auto side = [](std::string_view digits) -> std::optional<int> {
        int v = 0;
        const auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
        // The whole side must be digits that fit an int. In "540x960x2" the second side is
        // "960x2", where parsing stops at the x, so the result is none; "540x" fails on its empty
        // side.
        if (err != std::errc() || end != digits.data() + digits.size() || digits.empty())
            return std::nullopt;
        if (v < 90 || v > 16384) return std::nullopt;
        return v;
    };
    const auto w = side(text.substr(0, x));
    const auto h = side(text.substr(x + 1));
    if (!w || !h) return std::nullopt;
    return glm::ivec2(*w, *h);
}

bool RenderSystem::Open(const RendererOptions& options) {
    options_ = options;
    // The old backend is released before the new one is created, so the two never exist together.
    impl_.reset();
    std::unique_ptr<RenderBackend> b;
    const std::string& title = options.title.empty() ? app_.options().name : options.title;
    if (options.backend == Backend::Window)
        b = SdlBackend::CreateWindow(options.width, options.height, title, options.fitToDisplay);
    else if (options.backend == Backend::Offscreen)
        b = SdlBackend::CreateOffscreen(options.width, options.height);
    // A failed creation is recorded as Null, so the drawing calls below skip their work instead of
    // relying on the backend that was asked for.
    backend_ = b ? options.backend : Backend::Null;
    if (!b) {
        if (options.backend != Backend::Null)
            Debug::LogWarning(std::string("Drawing nothing: the ") + ToString(options.backend) +
                              " backend could not start.");
        b = std::make_unique<NullBackend>(glm::ivec2(options.width, options.height));
    }
    impl_ = std::move(b);
    // A real backend is asked for its size, since a window fitted to the display can differ from
    // the requested width and height.
    const glm::ivec2 sz =
        backend_ == Backend::Null ? glm::ivec2(options.width, options.height) : impl_->Size();
    Screen::aspectWidth = options.aspectWidth;
    Screen::aspectHeight = options.aspectHeight;
    Screen::SetWindowSize(sz.x, sz.y);
    Application::isHeadless = backend_ != Backend::Window;
    // False means the fallback is in use; the system still works and Install returns it either
    // way.
    return backend_ == options.backend;
}

glm::ivec2 RenderSystem::size() const { return impl_->Size(); }

EventHandle RenderSystem::AddOverlayPass(std::function<void(DrawList&)> pass) {
    return overlays_.Add(std::move(pass));
}
void RenderSystem::RemoveOverlayPass(EventHandle h) { overlays_.Remove(h); }

EventHandle RenderSystem::AddTexturePass(std::function<void()> pass) {
    return texturePasses_.Add(std::move(pass));
}
void RenderSystem::RemoveTexturePass(EventHandle h) { texturePasses_.Remove(h); }

void RenderSystem::DrawToTexture(const RenderTexture& target, const Color& clear,
                                 const DrawList& list) {
    if (backend_ != Backend::Null) impl_->DrawToTexture(target, clear, true, list);
}

void RenderSystem::DrawWorld(const Camera& camera, DrawList& list) {
    std::vector<WorldItem>& items = worldItems_;  // kept between frames
    items.clear();
    WorldDrawContext ctx{list, camera};
    uint32_t seq = 0;
    const std::vector<Renderer*>& all = Renderer::All();
    // The renderers lie all over the heap: fetching the next ones while this one is worked on
    // hides much of the wait for memory, which is most of the cost of a renderer here.
    // In steps: the renderer, then its object, then its transform (each read from the one before).
    constexpr size_t kAhead = 4;
    for (size_t i = 0; i < all.size(); ++i) {
        if (i + 3 * kAhead < all.size()) __builtin_prefetch(all[i + 3 * kAhead]);
        if (i + 2 * kAhead < all.size()) __builtin_prefetch(&all[i + 2 * kAhead]->gameObject());
        if (i + kAhead < all.size()) __builtin_prefetch(&all[i + kAhead]->transform());
        const Renderer* r = all[i];
        if (!r->isActiveAndEnabled()) continue;
        const int layer = r->gameObject().layer();
        if (layer >= 0 && layer < 32 && !(camera.cullingMask() >> layer & 1u)) continue;
        const float z = ctx.view.ToViewport(r->transform().position()).z;
        if (z < camera.nearClipPlane() - 1e-4f || z > camera.farClipPlane()) continue;
        items.push_back({r, SortKey(r->sortingOrder(), z), seq++});
    }
    // Sorting order first, then far to near; equal ones keep the order they were enabled in
    // (which the sequence number says, so the sort needs no buffer as a stable one does).
    std::sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
        return a.key != b.key ? a.key < b.key : a.seq < b.seq;
    });
    for (size_t i = 0; i < items.size(); ++i) {
        if (i + kAhead < items.size()) {
            // A renderer's look parameters and sprite lie a few lines into it.
            const char* next = reinterpret_cast<const char*>(items[i + kAhead].r);
            for (size_t line = 0; line < sizeof(SpriteRenderer); line += 64)
                __builtin_prefetch(next + line);
        }
        items[i].r->Draw(ctx);
    }
}

void RenderSystem::RenderFrame() {
    if (backend_ == Backend::Null)
        return;  // draws nothing, costs nothing; the screen size stays as set
    // The window may have been resized since the last frame: the picture follows it.
    const glm::ivec2 sz = impl_->Size();
    Screen::SetWindowSize(sz.x, sz.y);

    texturePasses_.Invoke();
    Camera::AllCameras(cameras_);
    for (Camera* c : cameras_) {
        if (!c->targetTexture()) continue;
        // One list serves every texture camera, so each must be drawn before the next one clears
        // it.
        textureList_.Clear();
        DrawWorld(*c, textureList_);
        impl_->DrawToTexture(*c->targetTexture(), c->backgroundColor(), c->clearsColor(),
                             textureList_);
    }
    BuildScreenList();
    DrawScreenList();
}

void RenderSystem::BuildScreenList() {
    screenList_.Clear();
    clearColor_ = Color(0, 0, 0, 1);
    bool first = true;
    // Fetched again because this method can also be called on its own, without RenderFrame.
    Camera::AllCameras(cameras_);
    for (Camera* c : cameras_) {
        if (c->targetTexture()) continue;
        // Only the first screen camera can set the clear colour. If it does not clear, the colour
        // stays black even when a later camera does.
        if (first && c->clearsColor()) clearColor_ = c->backgroundColor();
        first = false;
        DrawWorld(*c, screenList_);
    }
    // Overlays append to the same list after the world, which puts them on top.
    overlays_.Invoke(screenList_);
}

void RenderSystem::DrawScreenList() {
    if (backend_ == Backend::Null) return;
    impl_->DrawFrame(clearColor_, screenList_, Screen::area());
}

bool RenderSystem::SaveScreenshot(const std::filesystem::path& path) {
    if (backend_ == Backend::Null) {
        Debug::LogError("Cannot save a screenshot: nothing is drawn with the null backend.");
        return false;
    }
    // This passes on the stored list without running the cameras again, so changes made since the
    // last frame do not show.
    return impl_->SavePng(path, clearColor_, screenList_, Screen::area());
}

std::optional<Color32> RenderSystem::ReadPixel(int x, int y) {
    return impl_->ReadPixel(x, y, clearColor_, screenList_, Screen::area());
}

}  // namespace engine::render
