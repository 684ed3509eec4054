/*
 * Builds the debug menu's templates in code: a root canvas, a page and one row for each kind of
 * element. RegisterDebugContent files the builders under names, and the menu's objects are then
 * instantiated by name through the config. A row builder makes a root of the common size, puts the
 * element's component on it and points the component's fields at the parts it creates. Texts that
 * depend on the caller stay empty until the element is created. The small helpers are shared, so a
 * change to one shows in several kinds of row.
 */
#include "game/debug/DebugContent.h"

#include <string>

#include "engine/resources/AssetTypes.h"
#include "engine/resources/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/debug/DDMButton.h"
#include "game/debug/DDMCheckbox.h"
#include "game/debug/DDMCheckboxSave.h"
#include "game/debug/DDMDropdown.h"
#include "game/debug/DDMDropdownSave.h"
#include "game/debug/DDMInput.h"
#include "game/debug/DDMInputButton.h"
#include "game/debug/DDMLabel.h"
#include "game/debug/DDMMain.h"
#include "game/debug/DDMPage.h"
#include "game/debug/DDMSlider.h"
#include "game/debug/DDMSubmenu.h"
#include "game/debug/DebugItemsConfig.h"
#include "game/ui/UiBuilder.h"

namespace game {
namespace {

using namespace ui;

// Above the window layers (the highest, Overlay, sorts at 3) and below the console's panel.
constexpr int kMenuSortingOrder = 100;
// The widths and offsets inside the rows below add up to this 620, so a change here needs those
// changed too.
constexpr float kElementWidth = 620.0f;
constexpr float kElementHeight = 84.0f;
constexpr float kTextSize = 30.0f;
constexpr engine::Color kField{0.93f, 0.94f, 0.97f, 1.0f};
constexpr engine::Color kSubmenu{0.32f, 0.38f, 0.58f, 1.0f};
constexpr engine::Color kSwitch{0.3f, 0.33f, 0.42f, 1.0f};

// An element's root: one row of the page, as tall as the layout gives every row.
engine::GameObject& Row(const std::string& name, engine::Transform* parent) {
    auto& go = UiObject(name, parent);
    Rect(go).SetSizeDelta({kElementWidth, kElementHeight});
    // The size is given to the layout element as well as to the rect, because the rows are placed
    // by the page's vertical layout group.
    auto& layout = go.AddComponent<engine::LayoutElement>();
    layout.preferredWidth = kElementWidth;
    layout.preferredHeight = kElementHeight;
    return go;
}

engine::Text& RowLabel(engine::GameObject& row, float width, float x = 0.0f) {
    // Anchored at the row's left edge, with x as the distance from it; the width is the share of
    // the row the builder leaves to the label.
    engine::Text& label = TextAt("Label", row.transform(), {0.0f, 0.5f}, {x, 0.0f},
                                 {width, kElementHeight}, "", kTextSize, colors::Text, false);
    label.SetAlignment(engine::TextAlignment::Left);
    return label;
}

// The anchor chooses the side x is measured from: BuildInput passes the right edge,
// BuildInputButton the left.
engine::InputField& Field(engine::GameObject& row, glm::vec2 anchor, float x, float width) {
    engine::Image& back = Box("Input", row.transform(), anchor, {x, 0.0f}, {width, kElementHeight},
                              "UISprite", kField);
    back.SetRaycastTarget(true);
    auto& textGo = Stretched("Text", &back.transform());
    // The text keeps 16 free at the left and the right, so a box 330 wide leaves 298 for it.
    Rect(textGo).SetOffsetMin({16.0f, 0.0f});
    Rect(textGo).SetOffsetMax({-16.0f, 0.0f});
    auto& text = textGo.AddComponent<engine::Text>();
    text.SetFontSize(34.0f);
    text.SetColor(colors::DarkText);
    text.SetAlignment(engine::TextAlignment::Left);
    text.SetEnableWordWrapping(false);
    // Typed tags are shown as text instead of changing its look.
    text.SetRichText(false);
    // The box behind takes the presses, as the input field sits on that object.
    text.SetRaycastTarget(false);
    auto& field = back.gameObject().AddComponent<engine::InputField>();
    field.SetTargetGraphic(&back);
    field.SetTextComponent(&text);
    return field;
}

// A square as wide as the row is high, measured from the row's right edge, so x is zero or
// negative.
engine::Toggle& Switch(const std::string& name, engine::GameObject& row, float x) {
    engine::Image& back = Box(name, row.transform(), {1.0f, 0.5f}, {x, 0.0f},
                              {kElementHeight, kElementHeight}, "UISprite", kSwitch);
    back.SetRaycastTarget(true);
    // The box is the part that takes presses, while this smaller image is handed to the toggle as
    // the mark for its state.
    engine::Image& check = Box("Checkmark", back.transform(), {0.5f, 0.5f}, {0.0f, 0.0f},
                               {52.0f, 52.0f}, "UISprite", colors::Green);
    auto& toggle = back.gameObject().AddComponent<engine::Toggle>();
    toggle.SetTargetGraphic(&back);
    toggle.SetGraphic(&check);
    return toggle;
}

engine::Dropdown& Choice(engine::GameObject& row, float x, float width) {
    engine::Image& back = Box("Dropdown", row.transform(), {1.0f, 0.5f}, {x, 0.0f},
                              {width, kElementHeight}, "UISprite", kField);
    back.SetRaycastTarget(true);
    // The caption is 80 narrower than the box: 16 at the left and 64 at the right for the arrow.
    // In a box 340 wide it is 260 wide and runs from 16 to 276.
    engine::Text& caption =
        TextAt("Label", back.transform(), {0.0f, 0.5f}, {16.0f, 0.0f},
               {width - 80.0f, kElementHeight}, "", kTextSize, colors::DarkText, false);
    caption.SetAlignment(engine::TextAlignment::Left);
    engine::Image& arrow = Box("Arrow", back.transform(), {1.0f, 0.5f}, {-36.0f, 0.0f},
                               {32.0f, 24.0f}, "Triangle", colors::DarkText);
    arrow.rectTransform()->SetPivot({0.5f, 0.5f});  // turned about its centre to point down
    arrow.transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    auto& dropdown = back.gameObject().AddComponent<engine::Dropdown>();
    dropdown.SetTargetGraphic(&back);
    dropdown.SetCaptionText(&caption);
    return dropdown;
}

engine::GameObject& BuildMenu(engine::Transform* parent) {
    auto& root = UiObject("DebugMenu", parent);
    PhoneCanvas(root).SetSortingOrder(kMenuSortingOrder);
    // DebugService looks for this component on the instantiated root and destroys the object if it
    // isn't there.
    root.AddComponent<DDMMain>();
    return root;
}

engine::GameObject& BuildPage(engine::Transform* parent) {
    auto& root = Backdrop("DebugPage", parent, colors::Dim);
    // 660 wide, so the 620 wide rows have 20 free on either side.
    engine::Image& panel = Box("Panel", root.transform(), {0.5f, 0.5f}, {0.0f, 0.0f},
                               {660.0f, 1180.0f}, "Background", colors::Panel);
    auto& t = panel.transform();
    engine::Text& header =
        TextAt("Header", t, {0.5f, 1.0f}, {0.0f, -20.0f}, {380.0f, 84.0f}, "", 44.0f, colors::Text);
    engine::Button& back = MakeButton("BackButton", t, {0.0f, 1.0f}, {20.0f, -20.0f},
                                      {120.0f, 84.0f}, colors::Blue, "Back", 30.0f);
    engine::Button& close = MakeButton("CloseButton", t, {1.0f, 1.0f}, {-20.0f, -20.0f},
                                       {120.0f, 84.0f}, colors::Red, "Close", 30.0f);
    // The content starts 128 below the panel's top, clear of the buttons, which end at 20 + 84 =
    // 104. It ends at 128 + 1030 = 1158, inside the panel's 1180.
    auto& content = UiObject("Content", &t);
    Place(content, {0.5f, 1.0f}, {0.0f, -128.0f}, {kElementWidth, 1030.0f});
    auto& layout = content.AddComponent<engine::VerticalLayoutGroup>();
    // Ten rows of 84 with nine gaps of 14 take 840 + 126 = 966 and fit into the 1030; an eleventh
    // brings it to 1064.
    layout.spacing = 14.0f;
    layout.childAlignment = engine::TextAnchor::UpperCenter;

    auto& page = root.AddComponent<DDMPage>();
    // The template just links its parts; the header's text and the two actions are given to
    // DDMPage::Create.
    page._header = &header;
    page._backButton = &back;
    page._closeButton = &close;
    page._contentParent = &content.transform();
    return root;
}

// A row holding one wide labelled button: a command, or the way into a submenu.
template <typename Element>
engine::GameObject& ButtonRow(const char* name, engine::Transform* parent,
                              const engine::Color& colour) {
    auto& row = Row(name, parent);
    // MakeButton hands back its text through the last argument, so the element can set the caption
    // later. Element can be any component with matching _button and _label fields.
    engine::Text* label = nullptr;
    engine::Button& button = MakeButton("Button", row.transform(), {0.5f, 0.5f}, {0.0f, 0.0f},
                                        {kElementWidth, kElementHeight}, colour, "", 34.0f, &label);
    auto& element = row.AddComponent<Element>();
    element._button = &button;
    element._label = label;
    return row;
}

engine::GameObject& BuildButton(engine::Transform* parent) {
    return ButtonRow<DDMButton>("DebugButton", parent, colors::Blue);
}

engine::GameObject& BuildSubmenu(engine::Transform* parent) {
    return ButtonRow<DDMSubmenu>("DebugSubmenu", parent, kSubmenu);
}

engine::GameObject& BuildLabel(engine::Transform* parent) {
    auto& row = Row("DebugLabel", parent);
    auto& element = row.AddComponent<DDMLabel>();
    element._label = &RowLabel(row, kElementWidth);
    return row;
}

engine::GameObject& BuildInput(engine::Transform* parent) {
    auto& row = Row("DebugInput", parent);
    auto& element = row.AddComponent<DDMInput>();
    // The label takes 280 and the field the last 330, which leaves a gap of 10 in the 620.
    element._label = &RowLabel(row, 280.0f);
    element._input = &Field(row, {1.0f, 0.5f}, 0.0f, 330.0f);
    return row;
}

engine::GameObject& BuildInputButton(engine::Transform* parent) {
    auto& row = Row("DebugInputButton", parent);
    auto& element = row.AddComponent<DDMInputButton>();
    // From the left: label 0 to 180, field 190 to 450, button 460 to 620. The button is placed
    // from the right edge, so a wider one grows towards the field.
    element._label = &RowLabel(row, 180.0f);
    element._input = &Field(row, {0.0f, 0.5f}, 190.0f, 260.0f);
    engine::Text* buttonLabel = nullptr;
    element._button = &MakeButton("Button", row.transform(), {1.0f, 0.5f}, {0.0f, 0.0f},
                                  {160.0f, kElementHeight}, colors::Green, "", 32.0f, &buttonLabel);
    element._buttonLabel = buttonLabel;
    return row;
}

engine::GameObject& BuildCheckbox(engine::Transform* parent) {
    auto& row = Row("DebugCheckbox", parent);
    auto& element = row.AddComponent<DDMCheckbox>();
    element._label = &RowLabel(row, 500.0f);
    element._toggle = &Switch("Toggle", row, 0.0f);
    return row;
}

engine::GameObject& BuildCheckboxSave(engine::Transform* parent) {
    auto& row = Row("DebugCheckboxSave", parent);
    auto& element = row.AddComponent<DDMCheckboxSave>();
    // The label ends at 330. The other parts are placed from the right edge: the toggle from 336
    // to 420, the word "Save" from 434 to 524 and its switch from 536 to 620.
    element._label = &RowLabel(row, 330.0f);
    element._toggle = &Switch("Toggle", row, -200.0f);
    TextAt("SaveLabel", row.transform(), {1.0f, 0.5f}, {-96.0f, 0.0f}, {90.0f, kElementHeight},
           "Save", 26.0f, colors::Text, false);
    element._toggleSave = &Switch("SaveToggle", row, 0.0f);
    return row;
}

engine::GameObject& BuildDropdown(engine::Transform* parent) {
    auto& row = Row("DebugDropdown", parent);
    auto& element = row.AddComponent<DDMDropdown>();
    element._label = &RowLabel(row, 260.0f);
    element._dropdown = &Choice(row, 0.0f, 340.0f);
    return row;
}

engine::GameObject& BuildDropdownSave(engine::Transform* parent) {
    auto& row = Row("DebugDropdownSave", parent);
    auto& element = row.AddComponent<DDMDropdownSave>();
    element._label = &RowLabel(row, 220.0f);
    // The offset of -100 clears the 84 wide save switch with 16 to spare. The box then runs from
    // 230 to 520, which is 10 after the label's end.
    element._dropdown = &Choice(row, -100.0f, 290.0f);
    element._toggle = &Switch("SaveToggle", row, 0.0f);
    return row;
}

engine::GameObject& BuildSlider(engine::Transform* parent) {
    auto& row = Row("DebugSlider", parent);
    auto& element = row.AddComponent<DDMSlider>();
    // Makes the three number texts alike and returns a pointer for the component's fields. From
    // the left, the row holds the minimum from 0 to 70, the slider from 80 to 440, the maximum
    // from 450 to 530 and the current value from 540 to 620.
    auto number = [&row](const char* name, float x, float width) {
        return &TextAt(name, row.transform(), {0.0f, 0.5f}, {x, 0.0f}, {width, kElementHeight}, "",
                       28.0f, colors::Text, false);
    };
    element._minValue = number("Min", 0.0f, 70.0f);
    // The whole strip takes presses; the fill and the handle follow the value along the track.
    engine::Image& area = Box("Slider", row.transform(), {0.0f, 0.5f}, {80.0f, 0.0f},
                              {360.0f, kElementHeight}, "White", engine::Colors::clear);
    area.SetRaycastTarget(true);
    // The visible track is 16 high inside a strip of 84, so a press needn't hit it exactly. It is
    // 30 shorter than the strip, which leaves 15 at either end for part of the handle.
    engine::Image& track = Box("Track", area.transform(), {0.5f, 0.5f}, {0.0f, 0.0f},
                               {330.0f, 16.0f}, "UISprite", kSwitch);
    auto& fill = UiObject("Fill", &track.transform());
    Rect(fill).StretchToParent();
    auto& fillImage = fill.AddComponent<engine::Image>();
    fillImage.SetSprite("UISprite");
    fillImage.SetColor(colors::Green);
    // The fill lies over the strip, and the slider component is on the strip, so presses are left
    // to the strip.
    fillImage.SetRaycastTarget(false);
    engine::Image& handle = Box("Handle", track.transform(), {0.0f, 0.5f}, {0.0f, 0.0f},
                                {44.0f, 44.0f}, "Circle", engine::Colors::white);
    // Box was given the left edge as anchor; the centre pivot puts the handle's middle, not its
    // side, on the value's place.
    handle.rectTransform()->SetPivot({0.5f, 0.5f});
    auto& slider = area.gameObject().AddComponent<engine::Slider>();
    slider.SetTargetGraphic(&area);
    slider.SetFillRect(&Rect(fill));
    slider.SetHandleRect(handle.rectTransform());
    element._slider = &slider;
    element._maxValue = number("Max", 450.0f, 80.0f);
    element._currentValue = number("Value", 540.0f, 80.0f);
    return row;
}

}  // namespace

// Has to run before the config is loaded or a template is instantiated, since both depend on what
// is registered here. The names must match the ones the config holds: a template renamed here
// alone is no longer found.
void RegisterDebugContent() {
    engine::AssetTypes::Register<DebugItemsConfig>("DebugItemsConfig");
    engine::Templates::Register("DebugMenu", BuildMenu);
    engine::Templates::Register("DebugPage", BuildPage);
    engine::Templates::Register("DebugSubmenu", BuildSubmenu);
    engine::Templates::Register("DebugLabel", BuildLabel);
    engine::Templates::Register("DebugCheckbox", BuildCheckbox);
    engine::Templates::Register("DebugInput", BuildInput);
    engine::Templates::Register("DebugDropdown", BuildDropdown);
    engine::Templates::Register("DebugDropdownSave", BuildDropdownSave);
    engine::Templates::Register("DebugButton", BuildButton);
    engine::Templates::Register("DebugInputButton", BuildInputButton);
    engine::Templates::Register("DebugCheckboxSave", BuildCheckboxSave);
    engine::Templates::Register("DebugSlider", BuildSlider);
}

}  // namespace game
