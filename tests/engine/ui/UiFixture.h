/*
 * Gives each UI test a running application, a fixed screen and an event system, then builds
 * canvases and boxes with plain pixel coordinates. The box helpers stack: ButtonBox adds a click
 * counter to an ImageBox, which adds an image to a Box, and a Box hangs under any transform,
 * usually that of a canvas. Tests build their objects, step the app and then query the event
 * system or drive input through the UI driver.
 */
#pragma once
// A stepped application with a 400 x 800 screen, an event system and helpers to build UI quickly.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/TestApp.h"
#include "tests/support/UiTestHelpers.h"

namespace hexpulse::test {

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        engine::Screen::width = 400;
        engine::Screen::height = 800;
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    }

    static engine::RectTransform& Rt(engine::GameObject& go) {
        // Works only for objects created with a RectTransform; for a plain Transform the reference
        // cast throws std::bad_cast.
        return dynamic_cast<engine::RectTransform&>(go.transform());
    }

    engine::Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        auto& go = engine::GameObject::CreateWith<engine::RectTransform>(name);
        auto& c = go.AddComponent<engine::Canvas>();
        c.SetSortingOrder(sortingOrder);
        c.SyncToScreen();
        return c;
    }

    // A rectangle at a position (of its centre, from the parent's bottom-left) and size.
    engine::GameObject& Box(const std::string& name, engine::Transform& parent, glm::vec2 centre,
                            glm::vec2 size) {
        auto& go = engine::GameObject::CreateWith<engine::RectTransform>(name, &parent);
        auto& rt = Rt(go);
        // Both anchors sit on the parent's bottom-left corner, so the size delta is the full size
        // and the position is measured from that corner. Centre {200, 400} with size {100, 100}
        // covers x 150..250 and y 350..450.
        rt.SetAnchorMin({0, 0});
        rt.SetAnchorMax({0, 0});
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(centre);
        return go;
    }

    engine::Image& ImageBox(const std::string& name, engine::Transform& parent, glm::vec2 centre,
                            glm::vec2 size, engine::Color color = {1, 1, 1, 1}) {
        auto& img = Box(name, parent, centre, size).AddComponent<engine::Image>();
        img.SetColor(color);
        return img;
    }

    engine::Button& ButtonBox(const std::string& name, engine::Transform& parent, glm::vec2 centre,
                              glm::vec2 size, int* clicks) {
        auto& img = ImageBox(name, parent, centre, size);
        auto& b = img.gameObject().AddComponent<engine::Button>();
        // The listener keeps the pointer, so the counter must outlive any click on the button.
        b.onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }

    // Members are built before the constructor body runs, so the app exists before the event
    // system is created. The driver takes the app and must stay below it.
    TestApp app;
    UiDriver ui{app.app()};
};

}  // namespace hexpulse::test
