#pragma once
// What the render system needs of a backend. Coordinates in the draw lists are pixels with the
// origin at the bottom-left; the backend flips them for SDL.
#include <filesystem>
#include <optional>

#include <glm/glm.hpp>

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
    virtual void DrawFrame(const Color& clear, const DrawList& list) = 0;
    // The frame drawn last (a window draws it again, unshown, to read it back).
    virtual bool SavePng(const std::filesystem::path& path, const Color& clear,
                         const DrawList& last) = 0;
    virtual std::optional<Color32> ReadPixel(int x, int y, const Color& clear,
                                             const DrawList& last) = 0;
};

class NullBackend : public RenderBackend {
public:
    explicit NullBackend(glm::ivec2 size) : size_(size) {}
    glm::ivec2 Size() override { return size_; }
    void DrawToTexture(const RenderTexture&, const Color&, bool, const DrawList&) override {}
    void DrawFrame(const Color&, const DrawList&) override {}
    bool SavePng(const std::filesystem::path&, const Color&, const DrawList&) override {
        return false;
    }
    std::optional<Color32> ReadPixel(int, int, const Color&, const DrawList&) override {
        return std::nullopt;
    }

private:
    glm::ivec2 size_;
};

}  // namespace engine::render
