#pragma once
// What the render system needs of a backend. Coordinates in the draw lists are pixels of the
// picture with the origin at its bottom-left; the backend flips them for SDL and puts the picture
// at its place in the window (`area`, Screen), with black bars around it.
#include <filesystem>
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Screen.h"
#include "engine/render/Color.h"
#include "engine/render/DrawList.h"

namespace engine {
class RenderTexture;
}

namespace engine::render {

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual glm::ivec2 Size() = 0;
    virtual void DrawToTexture(const RenderTexture& target, const Color& clear, bool clearColor,
                               const DrawList& list) = 0;
    virtual void DrawFrame(const Color& clear, const DrawList& list, const PixelRect& area) = 0;
    // The frame drawn last (a window draws it again, unshown, to read it back).
    virtual bool SavePng(const std::filesystem::path& path, const Color& clear,
                         const DrawList& last, const PixelRect& area) = 0;
    virtual std::optional<Color32> ReadPixel(int x, int y, const Color& clear, const DrawList& last,
                                             const PixelRect& area) = 0;
};

class NullBackend : public RenderBackend {
public:
    explicit NullBackend(glm::ivec2 size) : size_(size) {}
    glm::ivec2 Size() override { return size_; }
    void DrawToTexture(const RenderTexture&, const Color&, bool, const DrawList&) override {}
    void DrawFrame(const Color&, const DrawList&, const PixelRect&) override {}
    bool SavePng(const std::filesystem::path&, const Color&, const DrawList&,
                 const PixelRect&) override {
        return false;
    }
    std::optional<Color32> ReadPixel(int, int, const Color&, const DrawList&,
                                     const PixelRect&) override {
        return std::nullopt;
    }

private:
    glm::ivec2 size_;
};

}  // namespace engine::render
