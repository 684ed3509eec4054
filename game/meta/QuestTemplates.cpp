/*
 * Builds the object trees of a quest row and of the screen that lists quests, and registers both
 * builders as templates. Each builder makes the visible parts first, then adds the view component
 * and hands it references to them. The row's own texts, icon and colours are filled in later by
 * QuestItemView::UpdateView, and the screen refers to the row by its registered name.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "game/meta/MetaLayout.h"
#include "game/meta/MetaTemplates.h"
#include "game/meta/QuestItemView.h"
#include "game/meta/QuestsView.h"
#include "game/ui/UiBuilder.h"

namespace game {
namespace {

using namespace ui;

// Shared by the rectangle, the layout element and the claimed overlay, which have to agree for the
// overlay to cover the row exactly.
constexpr float kRowHeight = 150.0f;

engine::GameObject& BuildQuestItem(engine::Transform* parent) {
    auto& go = UiObject("QuestItemView", parent);
    Place(go, {0.5f, 1.0f}, {0.0f, 0.0f}, {660.0f, kRowHeight});
    go.AddComponent<engine::LayoutElement>().preferredHeight = kRowHeight;
    auto& back = go.AddComponent<engine::Image>();
    back.SetSprite("UISprite");
    // Only the claim button takes taps; a press elsewhere on the row reaches the scroll view.
    back.SetRaycastTarget(false);
    engine::Transform& t = go.transform();

    engine::Text& description = TextAt("Description", t, {0.0f, 1.0f}, {20.0f, -14.0f},
                                       {440.0f, 50.0f}, "", 30.0f, colors::Text);
    description.SetAlignment(engine::TextAlignment::Left);
    engine::Image& bar = Box("ProgressBar", t, {0.0f, 0.0f}, {20.0f, 24.0f}, {440.0f, 44.0f},
                             "UISprite", {0.06f, 0.08f, 0.14f, 1.0f});
    // A child of the bar with the same 440 by 44 size, so a fill amount of 1 covers the bar and
    // 0.25 shows 110 units of it.
    engine::Image& fill = Box("Fill", bar.transform(), {0.0f, 0.5f}, {0.0f, 0.0f}, {440.0f, 44.0f},
                              "UISprite", colors::Green);
    // The fill amount that QuestItemView sets and tweens has an effect only with this type.
    fill.SetType(engine::Image::Type::Filled);
    fill.SetFillMethod(engine::Image::FillMethod::Horizontal);
    engine::Text& progress = Label("ProgressText", bar.transform(), "", 28.0f, colors::Text);

    engine::Image& rewardIcon = Box("RewardIcon", t, {1.0f, 1.0f}, {-140.0f, -20.0f},
                                    {44.0f, 44.0f}, "", engine::Colors::white);
    engine::Text& reward = TextAt("RewardAmount", t, {1.0f, 1.0f}, {-20.0f, -16.0f},
                                  {110.0f, 50.0f}, "", 34.0f, colors::Gold);
    reward.SetAlignment(engine::TextAlignment::Left);
    engine::Button& claim = MakeButton("ClaimButton", t, {1.0f, 0.0f}, {-20.0f, 20.0f},
                                       {160.0f, 64.0f}, colors::Green, "Claim", 32.0f);
    engine::Image& overlay = Box("ClaimedOverlay", t, {0.5f, 0.5f}, {0.0f, 0.0f},
                                 {660.0f, kRowHeight}, "UISprite", {0.0f, 0.0f, 0.0f, 0.45f});
    // Shares the bottom right corner with the claim button: UpdateView hides the button and shows
    // this once the quest is claimed.
    engine::Image& check = Box("Checkmark", t, {1.0f, 0.0f}, {-60.0f, 16.0f}, {72.0f, 72.0f},
                               "Checkmark", colors::Green);

    auto& item = go.AddComponent<QuestItemView>();
    item._progressAnimationDuration = 0.5f;
    item._defaultColor = {0.2f, 0.25f, 0.4f, 1.0f};
    item._readyToClaimColor = {0.22f, 0.46f, 0.3f, 1.0f};
    item._descriptionText = &description;
    item._sliderProgressText = &progress;
    item._rewardAmountText = &reward;
    item._backgroundImage = &back;
    item._sliderFillMaskImage = &fill;
    item._rewardIconImage = &rewardIcon;
    item._checkmarkImage = &check;
    item._claimedOverlayImage = &overlay;
    // Has to be set before Awake, the only place that attaches the tap handler.
    item._claimButton = &claim;
    return go;
}

engine::GameObject& BuildSampleQuestsView(engine::Transform* parent) {
    auto& root = Backdrop("SampleQuestsView", parent, meta_layout::kBack);
    // Lifts the bottom edge by the tab bar's height, so the screen ends above the bar.
    Rect(root).SetOffsetMin({0.0f, meta_layout::kTabBarHeight});
    engine::Transform& t = root.transform();
    // Offsets run down from the top edge: the title at 24 is 80 high, so the refresh time starts
    // at 104; that is 50 high and ends at 154, leaving 16 before the list at 170.
    TextAt("Title", t, {0.5f, 1.0f}, {0.0f, -24.0f}, {640.0f, 80.0f}, "Quests", 56.0f,
           colors::Gold);
    engine::Text& refresh = TextAt("RefreshTime", t, {0.5f, 1.0f}, {0.0f, -104.0f}, {640.0f, 50.0f},
                                   "", 30.0f, colors::Text, false);
    meta_layout::ScrollList list = meta_layout::MakeScrollList(
        "List", t, {0.5f, 1.0f}, {0.0f, -170.0f}, {690.0f, 930.0f}, 10.0f);

    auto& view = root.AddComponent<SampleQuestsView>();
    view._refreshTimeText = &refresh;
    view._scrollRect = list.scroll;
    view._questsContainer = &list.content->transform();
    // Has to match the name registered for BuildQuestItem below.
    view._questItemViewPrefab = "QuestItemView";
    return root;
}

}  // namespace

void RegisterQuestTemplates() {
    engine::Templates::Register("QuestItemView", BuildQuestItem);
    engine::Templates::Register("SampleQuestsView", BuildSampleQuestsView);
}

}  // namespace game
