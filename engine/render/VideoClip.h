#pragma once
// A clip for lesson pop-ups: frames drawn from sprite-table shapes at a frame rate, instead of a
// decoded video. Each track is one shape with keyframes; between two keys it moves, grows and
// changes colour linearly, and it shows only from its first key to its last.
//   {"$type": "VideoClip", "Width": 640, "Height": 360, "FrameRate": 12, "FrameCount": 36,
//    "Tracks": [{"Sprite": "Hex", "Keys": [{"Frame": 0, "Position": [100, 180]}, ...]}]}
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/resources/Asset.h"
#include "engine/resources/AssetReader.h"

namespace engine {

struct VideoKey {
    int Frame = 0;
    glm::vec2 Position{0.0f};  // the shape's centre, clip pixels from the bottom-left
    glm::vec2 Size{100.0f, 100.0f};
    engine::Color Color{1, 1, 1, 1};  // multiplies the sprite's own colour
    float Rotation = 0.0f;            // degrees, counter-clockwise

    void Read(const AssetReader& r);
};

struct VideoTrack {
    std::string Sprite;
    std::vector<VideoKey> Keys;  // by frame

    void Read(const AssetReader& r);
};

class VideoClip : public ScriptableObject {
public:
    int Width = 640;
    int Height = 360;
    float FrameRate = 12.0f;
    int FrameCount = 1;
    Color BackgroundColor{0, 0, 0, 1};
    std::vector<VideoTrack> Tracks;

    static void RegisterAssetType();
    // Seconds the clip lasts (FrameCount frames at FrameRate; 0 for an empty or rateless clip).
    float length() const;
    // Draws frame `frame` (clamped to the clip) into `list`, in clip pixels.
    void DrawFrame(int frame, DrawList& list) const;

    void Read(const AssetReader& r);
};

}  // namespace engine
