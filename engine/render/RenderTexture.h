#pragma once
// An offscreen picture a camera renders into (the hero preview) and a raw image shows.
#include <atomic>
#include <cstdint>

namespace engine {

class RenderTexture {
public:
    RenderTexture(int width, int height, int depth = 24)
        : width_(width > 0 ? width : 1),
          height_(height > 0 ? height : 1),
          depth_(depth),
          id_(NextId()) {}
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    int depth() const { return depth_; }
    uint64_t id() const { return id_; }

private:
    static uint64_t NextId() {
        static std::atomic<uint64_t> next{1};
        return next++;
    }
    int width_, height_, depth_;
    uint64_t id_;
};

}  // namespace engine
