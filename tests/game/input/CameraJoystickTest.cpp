/*
 * Runs the camera and joystick services in a stepped app, with camera handlers made from their
 * template and touches injected into the input system. The camera test follows one placement
 * through the loss of its handler and reads the result off the main camera. The joystick test
 * sends drags through press, move and release, and compares the direction, turned by the camera's
 * yaw, with the knob, which stays in screen terms. Input takes effect when a frame runs, so each
 * injected touch is followed by one before anything is read.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "game/economy/WalletService.h"
#include "game/flow/LevelService.h"
#include "game/input/CameraService.h"
#include "game/input/JoystickConfig.h"
#include "game/input/JoystickService.h"
#include "game/ui/UIService.h"
#include "tests/game/GameFixture.h"

using namespace game;

namespace {

class CameraServiceTest : public hexpulse::test::GameFixture {
protected:
    // The main camera is created after the service and known by its tag, so the service has to
    // find it later than its own construction.
    CameraServiceTest() {
        cameras = &Add<CameraService>();
        auto& go = engine::GameObject::Create("Main Camera");
        go.SetTag("MainCamera");
        mainCamera = &go.AddComponent<engine::Camera>();
    }
    // Each handler gets its own position and lens size, so the values on the main camera tell
    // which handler drives it.
    CameraHandler& Handler(const char* name, glm::vec3 at, float size) {
        auto go = engine::Instantiate("MainCameraHandler");
        go->SetName(name);
        go->transform().SetPosition(at);
        CameraHandler* h = go->GetComponent<CameraHandler>();
        h->Camera()->Lens.OrthographicSize = size;
        return *h;
    }
    CameraService* cameras = nullptr;
    engine::Camera* mainCamera = nullptr;
};

TEST_F(CameraServiceTest, ALivePlacementKeepsItsHandlerAndADeadOneIsReplaced) {
    EXPECT_EQ(cameras->Camera(), mainCamera);
    cameras->EnableCamera(CameraPlacement::Main);
    EXPECT_FALSE(cameras->CurrentCameraHandler) << "no handler: nothing changes";

    CameraHandler& first = Handler("First", {0, 20, 0}, 6.0f);
    CameraHandler& second = Handler("Second", {3, 20, 0}, 9.0f);
    // With two handlers for the same placement, the first one made holds it.
    EXPECT_EQ(cameras->GetCamera(CameraPlacement::Main), &first);

    cameras->EnableCamera(CameraPlacement::Main);
    EXPECT_EQ(cameras->CurrentCameraHandler.get(), &first);
    // With the second switched off, the first has the one live virtual camera, and its size of 6
    // must reach the main camera in the next step.
    second.gameObject().SetActive(false);
    app.Step();
    // The live virtual camera drives the main camera.
    EXPECT_FLOAT_EQ(mainCamera->orthographicSize(), 6.0f);
    EXPECT_EQ(mainCamera->transform().position(), glm::vec3(0, 20, 0));

    engine::DestroyImmediate(&first.gameObject());
    CameraHandler& third = Handler("Third", {5, 20, 1}, 7.5f);
    // The first is destroyed and the second inactive, so the placement goes to the third.
    EXPECT_EQ(cameras->GetCamera(CameraPlacement::Main), &third);
    cameras->EnableCamera(CameraPlacement::Main);
    EXPECT_EQ(cameras->CurrentCameraHandler.get(), &third);
    app.Step();
    EXPECT_FLOAT_EQ(mainCamera->orthographicSize(), 7.5f);
    EXPECT_EQ(mainCamera->transform().position(), glm::vec3(5, 20, 1));
}

class JoystickServiceTest : public hexpulse::test::GameFixture {
protected:
    JoystickServiceTest()
        : GameFixture([] {
              // A straight curve, so strengths read as drag fractions.
              auto config = std::make_shared<JoystickConfig>();
              config->JoystickRadius = 200.0f;
              engine::Resources::Inject(ConfigPath::Joystick, config);
          }) {
        Add<WalletService>();
        Add<UIService>();
        level = &Add<LevelService>();
        cameras = &Add<CameraService>();
        joystick = &Add<JoystickService>();
        auto& go = engine::GameObject::Create("Main Camera");
        go.SetTag("MainCamera");
        go.AddComponent<engine::Camera>();
    }
    // The app steps first, so an injected touch has been taken in by the time the joystick is
    // updated.
    void Frame() {
        app.Step();
        joystick->OnUpdate();
    }
    LevelService* level = nullptr;
    CameraService* cameras = nullptr;
    JoystickService* joystick = nullptr;
    engine::InputSystem& in = engine::InputSystem::Current();
};

TEST_F(JoystickServiceTest, TheDragGivesADirectionTurnedByTheCameraYaw) {
    int firstTouches = 0;
    joystick->OnJoystickFirstTouch.Add([&] { ++firstTouches; });
    joystick->EnableJoystick();
    // Fetched after enabling, which is what makes the window available.
    JoystickWindow* window = joystick->Window();
    ASSERT_TRUE(window);

    struct Case {
        glm::vec2 drag;
        float yaw;
        glm::vec2 direction;
        glm::vec2 knob;
    };
    // The strength is the drag over the radius, capped at 1: 100 / 200 = 0.5 and 300 / 200 gives
    // 1. The knob moves by the strength times 80, so 40 and 80. The yaw turns the direction, so up
    // becomes right at 90 degrees, but leaves the knob where the finger pulls it.
    const Case cases[] = {
        {{0, 100}, 0.0f, {0, 0.5f}, {0, 40}},   // half the radius: half strength
        {{300, 0}, 0.0f, {1, 0}, {80, 0}},      // beyond the radius: full strength, knob at 80
        {{0, 100}, 90.0f, {0.5f, 0}, {0, 40}},  // up on screen with the camera turned 90 degrees
    };
    for (const Case& c : cases) {
        cameras->Camera()->transform().SetLocalEulerAngles({0.0f, c.yaw, 0.0f});
        const glm::vec2 start{300, 400};
        in.InjectTouchDown(0, start);
        // This frame fixes the point from which the drag is measured; press and move in one frame
        // would leave the check below nothing to see.
        Frame();
        EXPECT_EQ(joystick->JoystickDirection, glm::vec2(0.0f))
            << "the press itself gives no direction";
        in.InjectTouchMove(0, start + c.drag);
        Frame();
        EXPECT_NEAR(joystick->JoystickDirection.x, c.direction.x, 1e-4f)
            << c.drag.x << "," << c.drag.y;
        EXPECT_NEAR(joystick->JoystickDirection.y, c.direction.y, 1e-4f)
            << c.drag.x << "," << c.drag.y;
        EXPECT_NEAR(window->_joystickHandle->anchoredPosition().x, c.knob.x, 1e-3f);
        EXPECT_NEAR(window->_joystickHandle->anchoredPosition().y, c.knob.y, 1e-3f);
        EXPECT_TRUE(joystick->IsPressed());
        in.InjectTouchUp(0, start + c.drag);
        // The release is let through before the next case, which has to begin with a fresh press
        // and the knob in the middle.
        Frame();
        Frame();
        EXPECT_FALSE(joystick->IsPressed());
        EXPECT_EQ(window->_joystickHandle->anchoredPosition(), glm::vec2(0.0f));
    }
    // Three presses were made while enabled, but the event came once.
    EXPECT_EQ(firstTouches, 1) << "only the first press after enabling";

    joystick->DisableJoystick();
    // A press after disabling gives no direction, and the joystick's parent object stays hidden.
    in.InjectTouchDown(0, {10, 10});
    Frame();
    EXPECT_EQ(joystick->JoystickDirection, glm::vec2(0.0f));
    EXPECT_FALSE(window->_joystickParent->activeSelf());
}

}  // namespace
