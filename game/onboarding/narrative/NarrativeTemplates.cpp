/*
 * Builds the dialog overlay, the portraits and a spark effect in code and registers each under a
 * name, from which the engine's templates make copies on demand. BuildView puts the overlay
 * together from back to front, because later siblings are drawn over earlier ones: backdrop, two
 * speaker slots, bubble, flash. It then hands these parts to the NarrativeView component, which
 * works them from there. Portraits and sparks are separate templates, created later under a parent
 * the caller chooses.
 */
#include "game/onboarding/narrative/NarrativeTemplates.h"

#include <string>

#include "engine/resources/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/onboarding/narrative/NarrativeView.h"
#include "game/ui/UIAnimation.h"
#include "game/ui/UiBuilder.h"

namespace game {
namespace {

// Above every window layer, the tutorial's overlay included: a dialog is always read first.
constexpr int kDialogSortingOrder = 20;
// Shared by both marks and the portrait holder. The shapes in BuildPortrait have fixed sizes, up
// to 260 wide for the name plate, so they do not scale when this changes.
constexpr glm::vec2 kPortraitSize{300.0f, 400.0f};

using engine::Color;

// A portrait drawn from shapes: a body, a head, a headdress and a name plate.
struct PortraitLook {
    // Printed on the plate and also the end of the template name, as in Portrait_Warden, so
    // renaming a speaker means renaming it wherever that template is used. Only the pointer is
    // stored, so the text must live for the whole run, as a literal does.
    const char* name;
    Color body;
    Color skin;
    // Colours the badge on the chest as well.
    Color hat;
    const char* hatSprite;
    // Colours the mouth as well.
    Color eyes;
};

// The root fills its parent, and the shapes are placed from the middle of its bottom edge. Their
// order matters: the head must come before the eyes and mouth, or it would cover them.
engine::GameObject& BuildPortrait(const PortraitLook& look, engine::Transform* parent) {
    auto& root = ui::UiObject(std::string("Portrait_") + look.name, parent);
    ui::Rect(root).StretchToParent();
    auto& t = root.transform();
    ui::Box("Body", t, {0.5f, 0.0f}, {0.0f, 60.0f}, {250.0f, 190.0f}, "UISprite", look.body);
    ui::Box("Head", t, {0.5f, 0.0f}, {0.0f, 215.0f}, {150.0f, 150.0f}, "Circle", look.skin);
    ui::Box("EyeLeft", t, {0.5f, 0.0f}, {-30.0f, 290.0f}, {22.0f, 22.0f}, "Circle", look.eyes);
    ui::Box("EyeRight", t, {0.5f, 0.0f}, {30.0f, 290.0f}, {22.0f, 22.0f}, "Circle", look.eyes);
    ui::Box("Mouth", t, {0.5f, 0.0f}, {0.0f, 245.0f}, {50.0f, 10.0f}, "UISprite", look.eyes);
    ui::Box("Hat", t, {0.5f, 0.0f}, {0.0f, 340.0f}, {170.0f, 70.0f}, look.hatSprite, look.hat);
    ui::Box("Badge", t, {0.5f, 0.0f}, {0.0f, 150.0f}, {46.0f, 46.0f}, "Circle", look.hat);
    auto& plate = ui::Box("NamePlate", t, {0.5f, 0.0f}, {0.0f, 0.0f}, {260.0f, 56.0f}, "UISprite",
                          {0.1f, 0.1f, 0.14f, 0.92f});
    ui::Label("Name", plate.transform(), look.name, 32.0f, ui::colors::Text);
    return root;
}

// One speaker slot: the hidden mark off the screen's edge, the shown mark inside it, and the
// moving parent of the portrait.
NarrativeCharacterView& BuildSlot(const char* name, engine::Transform& parent, bool right) {
    // The anchor is the bottom corner on the speaker's side, and the sign of side points from that
    // corner into the screen, so one set of offsets serves both slots.
    const glm::vec2 anchor{right ? 1.0f : 0.0f, 0.0f};
    const float side = right ? -1.0f : 1.0f;
    auto& slot = ui::UiObject(name, &parent);
    ui::Rect(slot).StretchToParent();
    auto& start = ui::UiObject("SlideStart", &slot.transform());
    // On the left this gives x = -(300 + 40) = -340 for the hidden mark and 20 for the shown one;
    // on the right the two are 340 and -20.
    ui::Place(start, anchor, {-side * (kPortraitSize.x + 40.0f), 0.0f}, kPortraitSize);
    auto& end = ui::UiObject("SlideEnd", &slot.transform());
    ui::Place(end, anchor, {side * 20.0f, 0.0f}, kPortraitSize);
    // The holder starts on the hidden mark. It shares parent, anchor and size with both marks,
    // which is what lets a slide take over a mark's local position unchanged.
    auto& holder = ui::UiObject("PrefabParent", &slot.transform());
    ui::Place(holder, anchor, {-side * (kPortraitSize.x + 40.0f), 0.0f}, kPortraitSize);

    auto& view = slot.AddComponent<NarrativeCharacterView>();
    view.SlideStart = &ui::Rect(start);
    view.SlideEnd = &ui::Rect(end);
    view.PrefabParent = &ui::Rect(holder);
    return view;
}

NarrativeTextView& BuildBubble(engine::Transform& parent) {
    engine::Image& bubble = ui::Box("TextView", parent, {0.5f, 0.0f}, {0.0f, 430.0f},
                                    {660.0f, 250.0f}, "UISprite", {0.98f, 0.96f, 0.9f, 1.0f});
    auto& t = bubble.transform();
    // The tails point down towards the speaker's side.
    auto tail = [&](const char* name, glm::vec2 anchor, float x) -> engine::GameObject& {
        // Takes the bubble's own colour, so bubble and tail read as one shape.
        engine::Image& arrow =
            ui::Box(name, t, anchor, {x, -14.0f}, {60.0f, 40.0f}, "Triangle", bubble.color());
        // The pivot is centred before the half turn, so the triangle flips in place instead of
        // swinging around an edge.
        arrow.rectTransform()->SetPivot({0.5f, 0.5f});
        arrow.transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
        return arrow.gameObject();
    };
    engine::GameObject& left = tail("LeftArrow", {0.0f, 0.0f}, 150.0f);
    engine::GameObject& right = tail("RightArrow", {1.0f, 0.0f}, -150.0f);

    auto& textGo = ui::Stretched("Text", &t);
    // The larger bottom inset keeps the lines clear of the tap hint. Of the 660 by 250 bubble, 596
    // by 166 is left for text.
    ui::Rect(textGo).SetOffsetMin({32.0f, 56.0f});
    ui::Rect(textGo).SetOffsetMax({-32.0f, -28.0f});
    auto& text = textGo.AddComponent<engine::Text>();
    text.SetFontSize(34.0f);
    text.SetColor(ui::colors::DarkText);
    text.SetAlignment(engine::TextAlignment::TopLeft);
    text.SetEnableWordWrapping(true);
    // The text itself must not catch taps, which are meant for the button on the backdrop.
    text.SetRaycastTarget(false);

    // The hint rides on the bubble, below its lines: anywhere else on the screen it would lie over
    // whatever the dialog plays over (a level's title, the board's price tags).
    ui::TextAt("TapHint", t, {0.5f, 0.0f}, {0.0f, 14.0f}, {320.0f, 34.0f}, "Tap to continue", 24.0f,
               {0.42f, 0.42f, 0.48f, 1.0f}, false);

    auto& view = bubble.gameObject().AddComponent<NarrativeTextView>();
    view.Text = &text;
    view.LeftArrow = &left;
    view.RightArrow = &right;
    return view;
}

// A white flash over the whole dialog that fades out each time it is switched on.
engine::GameObject& BuildFlash(engine::Transform& parent) {
    // Starts fully transparent, so no white shows until the animation sets the alpha.
    auto& flash = ui::Backdrop("Flash", &parent, {1.0f, 1.0f, 1.0f, 0.0f}, false);
    auto& animation = flash.AddComponent<UIAnimation>();
    animation.Duration = 0.35f;
    // The flash has to fade even while the game's time is stopped, or the white would stay over
    // the dialog.
    animation.IgnoreTimeScale = true;
    AnimatedProperties fade;
    fade.AnimationType = AnimationType::Fade;
    // OutQuad drops quickly at first: halfway through the 0.35 seconds the alpha has gone from
    // 0.85 to about 0.21.
    fade.EaseType = engine::Ease::OutQuad;
    fade.fadeStart = 0.85f;
    fade.fadeEnd = 0.0f;
    animation.Animations.push_back(fade);
    return flash;
}

engine::GameObject& BuildView(engine::Transform* parent) {
    auto& root = engine::GameObject::CreateWith<engine::RectTransform>("NarrativeView", parent);
    auto& canvas = ui::PhoneCanvas(root);
    canvas.SetSortingOrder(kDialogSortingOrder);
    root.AddComponent<engine::CanvasGroup>();
    auto& t = root.transform();

    // The whole screen is the tap target: a tap anywhere finishes the line or shows the next.
    auto& dim = ui::Backdrop("Dim", &t, {0.0f, 0.0f, 0.0f, 0.55f});
    auto& button = dim.AddComponent<engine::Button>();
    button.SetTargetGraphic(dim.GetComponent<engine::Image>());

    NarrativeCharacterView& left = BuildSlot("CharacterLeft", t, false);
    NarrativeCharacterView& right = BuildSlot("CharacterRight", t, true);
    NarrativeTextView& bubble = BuildBubble(t);
    // Built last so that it covers the speakers and the bubble too.
    engine::GameObject& flash = BuildFlash(t);

    auto& view = root.AddComponent<NarrativeView>();
    view.CharacterLeft = &left;
    view.CharacterRight = &right;
    view.TextView = &bubble;
    view.FlashObject = &flash;
    // The listener keeps a checked reference instead of a raw pointer, so a tap that comes after
    // the view is destroyed does nothing.
    engine::Ref<NarrativeView> handle(&view);
    button.onClick.AddListener([handle] {
        if (handle) handle->OnClick();
    });
    return root;
}

// A burst of sparks around a speaker.
engine::GameObject& BuildSparks(engine::Transform* parent, const Color& color) {
    auto& root = ui::UiObject("Fx_Sparks", parent);
    ui::Rect(root).SetSizeDelta({10.0f, 10.0f});
    for (int i = 0; i < 6; ++i) {
        // Six sparks, 60 degrees apart, on a circle of radius 150 whose centre lies 200 above the
        // root. The first sits at (150, 200), the second at about (75, 330).
        const float angle = glm::radians(60.0f * static_cast<float>(i));
        engine::Image& spark =
            ui::Box("Spark", root.transform(), {0.5f, 0.5f},
                    {150.0f * std::cos(angle), 200.0f + 150.0f * std::sin(angle)}, {40.0f, 40.0f},
                    "Diamond", color);
        // The pop lasts half a second and nothing here removes the sparks afterwards; whoever
        // plays the effect has to destroy the root, and not before the pop is over.
        auto& pop = spark.gameObject().AddComponent<UIAnimation>();
        pop.Duration = 0.5f;
        pop.IgnoreTimeScale = true;
        AnimatedProperties grow;
        grow.AnimationType = AnimationType::PunchScale;
        grow.punchScaleStart = glm::vec3(1.0f);
        grow.punchScaleEnd = glm::vec3(0.8f);
        pop.Animations.push_back(grow);
    }
    return root;
}

}  // namespace

// Has to run before any of these names is instantiated; the narrative service already builds its
// overlay from a template in its constructor.
void RegisterNarrativeTemplates() {
    engine::Templates::Register("NarrativeView", BuildView);
    const PortraitLook looks[] = {
        {"Warden",
         {0.2f, 0.45f, 0.85f, 1.0f},
         {0.96f, 0.8f, 0.66f, 1.0f},
         {0.4f, 0.9f, 1.0f, 1.0f},
         "Triangle",
         {0.15f, 0.12f, 0.12f, 1.0f}},
        {"Scout",
         {0.2f, 0.62f, 0.3f, 1.0f},
         {0.85f, 0.65f, 0.5f, 1.0f},
         {0.55f, 0.35f, 0.2f, 1.0f},
         "UISprite",
         {0.15f, 0.12f, 0.12f, 1.0f}},
        {"Warlord",
         {0.55f, 0.15f, 0.15f, 1.0f},
         {0.55f, 0.7f, 0.45f, 1.0f},
         {0.25f, 0.25f, 0.28f, 1.0f},
         "Triangle",
         {0.95f, 0.85f, 0.2f, 1.0f}},
    };
    // Each builder captures its look by value, because the array is gone once this function
    // returns while the builders are called later.
    for (const PortraitLook& look : looks)
        engine::Templates::Register(std::string("Portrait_") + look.name,
                                    [look](engine::Transform* parent) -> engine::GameObject& {
                                        return BuildPortrait(look, parent);
                                    });
    engine::Templates::Register("Fx_DialogSparks",
                                [](engine::Transform* parent) -> engine::GameObject& {
                                    // A builder receives only the parent, so the colour is fixed
                                    // here; another colour needs its own template name.
                                    return BuildSparks(parent, ui::colors::Gold);
                                });
}

}  // namespace game
