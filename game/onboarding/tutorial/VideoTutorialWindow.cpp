/*
 * Fills the pop-up from one lesson's data and lets go of the video again when the window is
 * destroyed. Init makes one render texture and gives it to both the player, which draws into it,
 * and the image, which shows it. OnDestroy cuts both links before it drops the window's own share.
 */
#include "game/onboarding/tutorial/VideoTutorialWindow.h"

namespace game {

void VideoTutorialWindow::Awake() {
    Window::Awake();
    if (engine::Button* b = closeButton.get()) b->onClick.AddListener([this] { Close(); }, this);
}

void VideoTutorialWindow::OnDestroy() {
    // The click listener captures this window, so it must not outlast it; the owner passed in
    // Awake is the key that removes it.
    if (engine::Button* b = closeButton.get()) b->onClick.RemoveOwner(this);
    if (engine::VideoPlayer* player = videoPlayer.get()) {
        player->Stop();
        player->targetTexture = nullptr;
    }
    if (engine::RawImage* raw = videoImage.get()) raw->SetTexture(nullptr);
    _videoRenderTexture.reset();
    Window::OnDestroy();
}

void VideoTutorialWindow::Init(const VideoTutorialData& tutorialData) {
    if (engine::Text* t = titleText.get()) t->SetText(tutorialData.Title);
    if (engine::Text* t = descriptionText.get()) t->SetText(tutorialData.Description);
    videoClip = tutorialData.VideoClip;
    // A lesson without a clip still gets its title and text, but no texture, resizing or playback.
    if (!videoClip) return;
    const glm::vec2 size(static_cast<float>(videoClip->Width),
                         static_cast<float>(videoClip->Height));
    _videoRenderTexture =
        std::make_shared<engine::RenderTexture>(videoClip->Width, videoClip->Height, 24);
    if (engine::RawImage* raw = videoImage.get()) {
        raw->SetTexture(_videoRenderTexture);
        if (auto* rt = raw->gameObject().GetComponent<engine::RectTransform>())
            rt->SetSizeDelta(size);
    }
    // Frame and image take the clip's pixel size, so a 640 by 360 clip gets a 640 by 360 frame and
    // is not stretched.
    if (engine::RectTransform* frame = videoFrame.get()) frame->SetSizeDelta(size);
    if (engine::VideoPlayer* player = videoPlayer.get()) {
        player->targetTexture = _videoRenderTexture;
        player->clip = videoClip;
        player->Prepare();
        player->Play();
    }
}

}  // namespace game
