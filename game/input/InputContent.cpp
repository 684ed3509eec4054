/*
 * Builds the input objects in code and registers their builders by name, along with the two
 * settings types. Each builder creates an object, adds its components, then fills their public
 * fields with Refs to the parts just made, so the handler and the window get their parts directly.
 */
#include "game/input/InputContent.h"

#include "engine/core/GameObject.h"
#include "engine/render/VirtualCamera.h"
#include "engine/resources/AssetTypes.h"
#include "engine/resources/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/input/CameraConfig.h"
#include "game/input/CameraHandler.h"
#include "game/input/JoystickConfig.h"
#include "game/input/JoystickWindow.h"
#include "game/ui/WindowTemplates.h"

namespace game {
namespace {

// The cast is unchecked, so the object must have been made with a RectTransform, as the callers
// here do through CreateWith.
engine::RectTransform& Rect(engine::GameObject& go) {
    return static_cast<engine::RectTransform&>(go.transform());
}

// Looks straight down on the board from above its centre.
engine::GameObject& BuildMainCameraHandler(engine::Transform* parent) {
    auto& go = engine::GameObject::Create("MainCameraHandler", parent);
    go.transform().SetPosition({0.0f, 20.0f, 0.0f});
    go.transform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    auto& camera = go.AddComponent<engine::VirtualCamera>();
    camera.Lens.OrthographicSize = 4.55f;
    // CameraService::ShakeCamera looks for this component and passes over a camera without it.
    go.AddComponent<engine::CameraNoise>();
    auto& handler = go.AddComponent<CameraHandler>();
    handler._placement = CameraPlacement::Main;
    handler._camera = engine::Ref<engine::VirtualCamera>(camera);
    return go;
}

// A full-screen window whose joystick (a ring with a knob) shows where the press began.
engine::GameObject& BuildJoystickWindow(engine::Transform* parent) {
    auto& go = engine::GameObject::CreateWith<engine::RectTransform>("JoystickWindow", parent);
    Rect(go).StretchToParent();
    auto& window = go.AddComponent<JoystickWindow>();
    window._canvasRect = engine::Ref<engine::RectTransform>(Rect(go));
    auto& joystick =
        engine::GameObject::CreateWith<engine::RectTransform>("Joystick", &go.transform());
    auto& jr = Rect(joystick);
    // Both anchors share one point, so the joystick keeps its 200 by 200 size however large the
    // window is.
    jr.SetAnchorMin({0.0f, 0.0f});
    jr.SetAnchorMax({0.0f, 0.0f});
    jr.SetSizeDelta({200.0f, 200.0f});
    auto& ring = joystick.AddComponent<engine::Image>();
    ring.SetSprite("Ring");
    ring.SetColor({1.0f, 1.0f, 1.0f, 0.55f});
    // Neither the ring nor the knob is a raycast target, so the pictures do not catch the presses
    // meant for the window.
    ring.SetRaycastTarget(false);
    auto& knob =
        engine::GameObject::CreateWith<engine::RectTransform>("Handle", &joystick.transform());
    // The knob is a child of the ring, so it moves and hides together with it.
    Rect(knob).SetSizeDelta({90.0f, 90.0f});
    auto& knobImage = knob.AddComponent<engine::Image>();
    knobImage.SetSprite("Knob");
    knobImage.SetColor({1.0f, 1.0f, 1.0f, 0.85f});
    knobImage.SetRaycastTarget(false);
    window._joystickParent = engine::Ref<engine::GameObject>(joystick);
    window._joystickHandle = engine::Ref<engine::RectTransform>(Rect(knob));
    // The joystick starts hidden, but the window object itself stays active.
    joystick.SetActive(false);
    return go;
}

}  // namespace

void RegisterInputAssetTypes() {
    engine::AssetTypes::Register<CameraConfig>("CameraConfig");
    engine::AssetTypes::Register<JoystickConfig>("JoystickConfig");
}

void RegisterInputTemplates() {
    engine::Templates::Register("MainCameraHandler", BuildMainCameraHandler);
    // The window is registered with its class as well as its name, since JoystickService asks for
    // it by class alone.
    WindowTemplates::Register<JoystickWindow>("JoystickWindow", "JoystickWindow", false,
                                              BuildJoystickWindow);
}

}  // namespace game
