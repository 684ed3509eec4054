#pragma once
// A lesson pop-up: a title, a text and a picture, closed by its button.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/tutorial/TutorialLessonData.h"
#include "game/ui/Window.h"

namespace game {

class ImageTutorialWindow : public Window {
public:
    ImageTutorialWindow() { destroyOnClose = true; }

    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::RectTransform> imageFrame;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> descriptionText;

    void Init(const ImageTutorialData& tutorialData);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
