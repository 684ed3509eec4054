#pragma once
// A lesson pop-up with a playing clip: a title, a text and the clip's frames drawn into a render
// texture the size of the clip, closed by its button.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/VideoClip.h"
#include "engine/render/VideoPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/tutorial/TutorialLessonData.h"
#include "game/ui/Window.h"

namespace game {

class VideoTutorialWindow : public Window {
public:
    VideoTutorialWindow() { destroyOnClose = true; }

    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::RawImage> videoImage;
    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::RectTransform> videoFrame;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> descriptionText;

    void Init(const VideoTutorialData& tutorialData);
    const std::shared_ptr<engine::RenderTexture>& VideoRenderTexture() const {
        return _videoRenderTexture;
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<engine::RenderTexture> _videoRenderTexture;
    std::shared_ptr<engine::VideoClip> videoClip;
};

}  // namespace game
