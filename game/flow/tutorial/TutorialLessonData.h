#pragma once
// The lessons that tutorial steps open as pop-ups: a title, a text and a picture (a sprite of the
// sprite table) or a clip of frames drawn from shapes.
#include <memory>
#include <string>

#include "engine/render/VideoClip.h"
#include "engine/resources/AssetReader.h"
#include "game/flow/tutorial/TutorialEnums.h"

namespace game {

struct VideoTutorialData {
    VideoTutorialName Name = VideoTutorialName::Tutorial1;
    std::string Title;
    std::string Description;
    std::shared_ptr<engine::VideoClip> VideoClip;

    void Read(const engine::AssetReader& r);
};

struct ImageTutorialData {
    ImageTutorialName Name = ImageTutorialName::WinConditions;
    std::string Title;
    std::string Description;
    std::string Image;  // sprite name

    void Read(const engine::AssetReader& r);
};

}  // namespace game
