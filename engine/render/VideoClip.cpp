/*
 * Reads clips and draws a single frame of them by interpolating keyframes. Read puts the values in
 * range and the keys in frame order; DrawFrame depends on both. It keeps no playing state, so
 * frames can be drawn in any order.
 */
#include "engine/render/VideoClip.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ShapeDraw.h"
#include "engine/render/Sprite.h"
#include "engine/resources/AssetTypes.h"

namespace engine {
namespace {

// Alpha is mixed like the other channels, so a shape can fade between keys.
Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

}  // namespace

void VideoKey::Read(const AssetReader& r) {
    r.Field("Frame", Frame);
    r.Field("Position", Position);
    r.Field("Size", Size);
    r.Field("Color", Color);
    r.Field("Rotation", Rotation);
}

void VideoTrack::Read(const AssetReader& r) {
    r.Field("Sprite", Sprite);
    r.Field("Keys", Keys);
    // Keys on the same frame keep their file order. DrawFrame takes the last of them, so two keys
    // on frame 10 make a jump there.
    std::stable_sort(Keys.begin(), Keys.end(),
                     [](const VideoKey& a, const VideoKey& b) { return a.Frame < b.Frame; });
}

void VideoClip::RegisterAssetType() {
    if (!AssetTypes::IsRegistered("VideoClip")) AssetTypes::Register<VideoClip>("VideoClip");
}

float VideoClip::length() const {
    return FrameRate > 0.0f && FrameCount > 0 ? static_cast<float>(FrameCount) / FrameRate : 0.0f;
}

void VideoClip::DrawFrame(int frame, DrawList& list) const {
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    frame = std::clamp(frame, 0, std::max(0, FrameCount - 1));
    for (const VideoTrack& track : Tracks) {
        if (track.Keys.empty()) continue;
        if (frame < track.Keys.front().Frame || frame > track.Keys.back().Frame) continue;
        // The key at or before the frame and the one after it.
        size_t i = 0;
        while (i + 1 < track.Keys.size() && track.Keys[i + 1].Frame <= frame) ++i;
        const VideoKey& a = track.Keys[i];
        const VideoKey& b = i + 1 < track.Keys.size() ? track.Keys[i + 1] : a;
        const float span = static_cast<float>(b.Frame - a.Frame);
        // With keys at frames 0 and 12, frame 3 gives 0.25. On the last key b is a, the span is 0
        // and t stays 0.
        const float t = span > 0.0f ? static_cast<float>(frame - a.Frame) / span : 0.0f;
        const glm::vec2 pos = a.Position + (b.Position - a.Position) * t;
        const glm::vec2 size = a.Size + (b.Size - a.Size) * t;
        // Angles are mixed as plain numbers: from 350 to 10 the shape turns back through 340
        // degrees, not on through 20.
        const float turn = glm::radians(a.Rotation + (b.Rotation - a.Rotation) * t);
        const Sprite* s =
            track.Sprite.empty() ? nullptr : SpriteLibrary::Current().Find(track.Sprite);
        Color c = (s ? s->color : Colors::white) * Mix(a.Color, b.Color, t);
        // This also keeps the aspect below from dividing by zero.
        if (c.a <= 0.0f || size.x <= 0.0f || size.y <= 0.0f) continue;
        const glm::vec2 ax{std::cos(turn) * size.x, std::sin(turn) * size.x};
        const glm::vec2 ay{-std::sin(turn) * size.y, std::cos(turn) * size.y};
        // The track's turn is in the axes; the sprite's own rotation is applied inside that box.
        DrawSpriteShape(list, s ? s->shape : ShapeKind::Rect, s ? s->param : 0.0f, size.x / size.y,
                        s ? s->rotation : 0.0f, ShapePlacement{pos, ax, ay}, ToColor32(c), {});
    }
}

void VideoClip::Read(const AssetReader& r) {
    r.Field("Width", Width);
    r.Field("Height", Height);
    r.Field("FrameRate", FrameRate);
    r.Field("FrameCount", FrameCount);
    r.Field("BackgroundColor", BackgroundColor);
    r.Field("Tracks", Tracks);
    // A clip is outside input: keep it drawable whatever the file says.
    Width = std::clamp(Width, 1, 4096);
    Height = std::clamp(Height, 1, 4096);
    FrameCount = std::max(1, FrameCount);
    // Written as a negation so that NaN is replaced too.
    if (!(FrameRate > 0.0f)) FrameRate = 12.0f;
}

}  // namespace engine
