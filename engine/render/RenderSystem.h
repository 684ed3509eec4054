#pragma once
// The drawing of every frame, at Stage::Render: the world through each camera (cameras with a
// render texture first, into their textures), then the overlay passes (the UI canvases, by sorting
// order), into one of three backends: a resizable SDL window, an offscreen image drawn by SDL's
// software renderer (no display needed; saved as PNG), or nothing at all.
//
//   auto& r = engine::render::RenderSystem::Install(app, {.backend = Backend::Offscreen});
//   app.StepFrames(10);
//   r.SaveScreenshot("shot.png");
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Application.h"
#include "engine/core/Event.h"
#include "engine/render/Color.h"
#include "engine/render/DrawList.h"

namespace engine {
class Camera;
class RenderTexture;
class Renderer;
}  // namespace engine

namespace engine::render {

enum class Backend { Window, Offscreen, Null };

const char* ToString(Backend b);

struct RendererOptions {
    Backend backend = Backend::Null;
    int width = 720;  // a portrait phone
    int height = 1280;
    std::string title;  // empty: the application's name
    // The shape the picture keeps in a window (or image) of another shape, with bars beside it
    // (Screen); 0:0 fills it whole.
    int aspectWidth = 0;
    int aspectHeight = 0;
    // A window opens at the largest size of width:height's shape that fits the display's usable
    // area, instead of width x height.
    bool fitToDisplay = false;
};

class RenderBackend;

class RenderSystem : public ApplicationExtension {
public:
    explicit RenderSystem(Application& app);  // starts with the null backend
    ~RenderSystem() override;
    void OnShutdown() override;

    // The running application's render system, made (with the null backend) when missing, and
    // switched to the asked backend. A window that cannot open falls back to the null backend with
    // a warning; an offscreen image that cannot be made, too.
    static RenderSystem& Install(Application& app, const RendererOptions& options);
    static RenderSystem* Find();

    // The window when a display exists, offscreen for a screenshot, otherwise (or headless) null.
    static Backend ChooseBackend(bool headless, bool screenshot);
    // "WxH" (say "540x960") as a size in pixels; none for anything else or a side outside
    // 90..16384.
    static std::optional<glm::ivec2> ParseSize(std::string_view text);
    static bool HasDisplay();

    Backend backend() const { return backend_; }
    glm::ivec2 size() const;

    // Texture passes draw into render textures before the world (a video player's frame), each
    // through DrawToTexture.
    EventHandle AddTexturePass(std::function<void()> pass);
    void RemoveTexturePass(EventHandle handle);
    // Draws a list (in the texture's pixels) into a render texture, cleared to `clear` first.
    void DrawToTexture(const RenderTexture& target, const Color& clear, const DrawList& list);

    // Overlay passes draw after the world, in the order added (the UI adds one).
    EventHandle AddOverlayPass(std::function<void(DrawList&)> pass);
    void RemoveOverlayPass(EventHandle handle);

    // Draws the frame now (Stage::Render calls it; tests may call it between frames).
    void RenderFrame();
    // The two halves of a frame's screen, for benchmarks: the draw list every backend shares
    // (world cameras, then the overlays), and the backend drawing it.
    void BuildScreenList();
    void DrawScreenList();
    // The last frame as PNG. False (with an error in the log) on the null backend or a write
    // failure.
    bool SaveScreenshot(const std::filesystem::path& path);
    // A pixel of the last frame, origin at the bottom-left of the whole window or image (bars
    // included); none on the null backend or outside.
    std::optional<Color32> ReadPixel(int x, int y);

    // What the last frame drew on the screen (counts for benchmarks and tests).
    const DrawList& lastDrawList() const { return screenList_; }

private:
    bool Open(const RendererOptions& options);
    void DrawWorld(const Camera& camera, DrawList& list);

    Application& app_;
    EventHandle hook_;
    Backend backend_ = Backend::Null;
    RendererOptions options_;
    std::unique_ptr<RenderBackend> impl_;
    Event<> texturePasses_;
    Event<DrawList&> overlays_;
    DrawList screenList_;
    DrawList textureList_;
    Color clearColor_{0, 0, 0, 1};
    struct WorldItem {
        const Renderer* r;
        uint64_t key;  // sorting order, then far to near, as one number
        uint32_t seq;
    };
    std::vector<WorldItem> worldItems_;
    std::vector<Camera*> cameras_;  // the frame's cameras, in drawing order
};

}  // namespace engine::render
