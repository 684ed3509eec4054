#include "game/ui/UiTemplates.h"

#include "engine/resources/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/FeedbackTemplates.h"
#include "game/ui/HealthBarTemplates.h"

namespace game {

void RegisterUiTemplates() {
    // One layer canvas: screen space, scaled, with the canvas group the tutorial locks a layer
    // through.
    engine::Templates::Register(
        "WindowCanvas", [](engine::Transform* parent) -> engine::GameObject& {
            auto& go =
                engine::GameObject::CreateWith<engine::RectTransform>("WindowCanvas", parent);
            go.AddComponent<engine::Canvas>();
            // Every screen is laid out on a 720 x 1280 portrait phone and scaled from there.
            go.AddComponent<engine::CanvasScaler>().referenceResolution = {720.0f, 1280.0f};
            go.AddComponent<engine::CanvasGroup>();
            return go;
        });
    RegisterFeedbackTemplates();
    RegisterHealthBarTemplates();
}

}  // namespace game
