// The screen walk's judge on small screens made for each fault it must see, and for the layouts it
// must let pass: a pop-up's panel over the texts under it, a list cut by its mask.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/UiBuilder.h"
#include "tests/game/screens/ScreensFixture.h"

using namespace game;

namespace {

// Builds small screens in code, runs one frame and hands the drawn graphics to LayoutFaults, then
// compares the reported faults with those the layout was made to have. The helpers place words and
// panels by their lower left corner, so a case's numbers can be added up by hand. One test goes
// through a table of layouts, the other judges the same scrolled list with and without a mask. A
// screen is destroyed before the next is built, so that one layout is judged at a time.
class LayoutFaultsTest : public hexpulse::test::ScreensFixture {
protected:
    engine::Transform& Screen() {
        auto& root = engine::GameObject::CreateWith<engine::RectTransform>("Screen");
        ui::PhoneCanvas(root);
        return root.transform();
    }
    static engine::Text& Word(engine::Transform& parent, const std::string& name, glm::vec2 at,
                              const std::string& text = "Word") {
        return ui::TextAt(name, parent, {0.0f, 0.0f}, at, {200.0f, 60.0f}, text, 40.0f,
                          ui::colors::Text);
    }
    static engine::Image& Panel(engine::Transform& parent, const std::string& name, glm::vec2 at,
                                glm::vec2 size, float alpha = 1.0f) {
        return ui::Box(name, parent, {0.0f, 0.0f}, at, size, "UISprite", {0.2f, 0.2f, 0.3f, alpha});
    }
};

struct Case {
    const char* name;
    std::function<void(engine::Transform&)> build;
    const char* fault;  // a part of the one fault expected, or null for none
};

TEST_F(LayoutFaultsTest, SeesEachFaultAndPassesSoundLayouts) {
    const Case cases[] = {
        {"two words apart",
         [](auto& s) {
             Word(s, "A", {100, 600});
             Word(s, "B", {400, 600});
         },
         nullptr},
        {"two words over one another",
         [](auto& s) {
             Word(s, "A", {100, 600});
             Word(s, "B", {150, 610});
         },
         "overlap"},
        {"a pop-up's panel between them",
         [](auto& s) {
             Word(s, "Under", {100, 600});
             // The panel is opaque and built after Under, so it hides that word. Over lands at (50
             // + 60, 500 + 110) = (110, 610), right across Under's box from (100, 600), and still
             // no fault is due.
             auto& popUp = Panel(s, "PopUp", {50, 500}, {500, 300});
             Word(popUp.transform(), "Over", {60, 110});
         },
         nullptr},
        {"a word out of its panel",
         [](auto& s) {
             auto& plate = Panel(s, "Plate", {100, 600}, {80, 60});
             Word(plate.transform(), "Long", {0, 0}, "A long label");
         },
         "sticks out of its panel"},
        {"a word partly under a later bar",
         [](auto& s) {
             Word(s, "Title", {100, 600});
             // The bar spans 630 to 730 and the title's box 600 to 660, so only the upper part is
             // crossed. An alpha of 0.45 must not excuse it.
             Panel(s, "Bar", {0, 630}, {720, 100}, 0.45f);
         },
         "lies partly under"},
        {"an image past the screen's edge",
         [](auto& s) {
             // The right edge comes to 650 + 200 = 850 on a screen 720 wide.
             Panel(s, "Off", {650, 600}, {200, 60});
         },
         "leaves the screen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Transform& screen = Screen();
        c.build(screen);
        app.Step(1);
        const std::vector<std::string> faults =
            hexpulse::test::LayoutFaults(hexpulse::test::DrawnGraphics());
        if (!c.fault) {
            // The message is built only when the check fails, so front() is not called on an empty
            // list.
            EXPECT_TRUE(faults.empty()) << faults.front();
        } else {
            // Exactly one fault may come, so a layout can't set off a second rule unnoticed. The
            // assert also keeps front() below from an empty list.
            ASSERT_EQ(faults.size(), 1u) << (faults.empty() ? "none" : faults.back());
            EXPECT_NE(faults.front().find(c.fault), std::string::npos) << faults.front();
        }
        engine::DestroyImmediate(&screen.gameObject());
    }
}

// A row scrolled past its list shows over the rest of the screen unless the list's mask cuts it.
TEST_F(LayoutFaultsTest, ARowScrolledPastItsListIsAFaultUnlessTheListCutsIt) {
    for (const bool masked : {false, true}) {
        SCOPED_TRACE(masked ? "masked" : "unmasked");
        engine::Transform& screen = Screen();
        auto& view = Panel(screen, "List", {100, 400}, {400, 300});
        if (masked) view.gameObject().AddComponent<engine::RectMask2D>();
        auto& scroll = view.gameObject().AddComponent<engine::ScrollRect>();
        auto& content = ui::UiObject("Content", &view.transform());
        // The content hangs from the list's top at 700 down to 100, while the list ends at 400.
        // Row1 then covers 550 to 630, inside the list, and Row2 200 to 280, below it.
        ui::Place(content, {0.0f, 1.0f}, {0.0f, 0.0f}, {400.0f, 600.0f});
        scroll.SetContent(&ui::Rect(content));
        // The second row lies below the list's bottom edge.
        Panel(content.transform(), "Row1", {10, 450}, {380, 80});
        Panel(content.transform(), "Row2", {10, 100}, {380, 80});
        app.Step(1);
        const std::vector<std::string> faults =
            hexpulse::test::LayoutFaults(hexpulse::test::DrawnGraphics());
        if (masked) {
            EXPECT_TRUE(faults.empty()) << faults.front();
        } else {
            // Only the first fault is looked at here; more may follow it.
            ASSERT_FALSE(faults.empty());
            EXPECT_NE(faults.front().find("Row2 shows outside its scroll view"), std::string::npos)
                << faults.front();
        }
        engine::DestroyImmediate(&screen.gameObject());
    }
}

}  // namespace
