/*
 * Fills a lesson pop-up from its data and closes it by its button. Each widget reference is
 * optional and is tested before use.
 */
#include "game/onboarding/tutorial/ImageTutorialWindow.h"

#include "engine/render/Sprite.h"

namespace game {

void ImageTutorialWindow::Awake() {
    Window::Awake();
    if (engine::Button* b = closeButton.get()) b->onClick.AddListener([this] { Close(); }, this);
}

void ImageTutorialWindow::OnDestroy() {
    if (engine::Button* b = closeButton.get()) b->onClick.RemoveOwner(this);
    Window::OnDestroy();
}

void ImageTutorialWindow::Init(const ImageTutorialData& tutorialData) {
    if (engine::Text* t = titleText.get()) t->SetText(tutorialData.Title);
    if (engine::Text* t = descriptionText.get()) t->SetText(tutorialData.Description);
    engine::Image* picture = image.get();
    if (!picture) return;
    picture->SetSprite(tutorialData.Image);
    // The sprite is looked up only for its size; an empty name skips the lookup.
    const engine::Sprite* sprite = tutorialData.Image.empty()
                                       ? nullptr
                                       : engine::SpriteLibrary::Current().Find(tutorialData.Image);
    // With no sprite the picture and its frame keep their sizes; otherwise both take the sprite's
    // own size, so the picture is not stretched.
    if (!sprite) return;
    if (auto* rt = picture->gameObject().GetComponent<engine::RectTransform>())
        rt->SetSizeDelta(sprite->size);
    if (engine::RectTransform* frame = imageFrame.get()) frame->SetSizeDelta(sprite->size);
}

}  // namespace game
