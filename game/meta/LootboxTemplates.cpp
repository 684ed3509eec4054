/*
 * Builds the lootbox row, its slots, the content pop-up and the results window in code, and
 * registers each builder by name. A builder makes the objects and links them to the component that
 * fills them later; texts and icons that depend on a box start empty. Parents name their
 * children's templates by string: LootboxesView uses LootboxSlotView, which uses
 * WinStreakPointView, and the results window uses LootboxRewardResultView. These names must match
 * the ones in RegisterLootboxTemplates, which has to run before they are used.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "game/meta/LootboxContentPopup.h"
#include "game/meta/LootboxRewardResultsWindow.h"
#include "game/meta/LootboxSlotView.h"
#include "game/meta/LootboxesView.h"
#include "game/meta/MetaLayout.h"
#include "game/meta/MetaTemplates.h"
#include "game/meta/SlotStateView.h"
#include "game/meta/TimerView.h"
#include "game/meta/WinStreakIndicatorsView.h"
#include "game/ui/UiBuilder.h"
#include "game/ui/WindowTemplates.h"

namespace game {
namespace {

using namespace ui;

constexpr glm::vec2 kSlotSize{134.0f, 270.0f};
constexpr engine::Color kSlotBack{0.2f, 0.25f, 0.4f, 1.0f};
constexpr engine::Color kSoft{0.8f, 0.82f, 0.9f, 1.0f};

// A state view filling its slot.
template <typename T>
T& State(engine::Transform& slot, const std::string& name) {
    // Each state view is stretched over the whole slot, so they lie on top of each other and
    // LootboxSlotView shows the one that fits.
    auto& go = Stretched(name, &slot);
    return go.AddComponent<T>();
}

// Occupied, unlocking and completed states share this icon box, so the picture keeps its place
// when the state changes.
engine::Image& BoxIcon(engine::Transform& parent) {
    return Box("Icon", parent, {0.5f, 1.0f}, {0.0f, -20.0f}, {104.0f, 104.0f}, "",
               engine::Colors::white);
}

engine::GameObject& BuildWinStreakPoint(engine::Transform* parent) {
    auto& go = UiObject("WinStreakPointView", parent);
    Place(go, {0.5f, 0.5f}, {0.0f, 0.0f}, {34.0f, 34.0f});
    auto& ring = go.AddComponent<engine::Image>();
    ring.SetSprite("Ring");
    ring.SetColor(colors::Gold);
    // The 22-unit fill sits inside the 34-unit ring, which leaves 6 on each side; only the fill is
    // handed to the view, so the ring stays as built.
    engine::Image& fill = Box("Fill", go.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {22.0f, 22.0f},
                              "Circle", colors::Gold);
    go.AddComponent<WinStreakPointView>().fillImage = &fill;
    return go;
}

engine::GameObject& BuildSlotView(engine::Transform* parent) {
    auto& go = UiObject("LootboxSlotView", parent);
    Place(go, {0.5f, 0.5f}, {0.0f, 0.0f}, kSlotSize);
    auto& back = go.AddComponent<engine::Image>();
    back.SetSprite("UISprite");
    back.SetColor(kSlotBack);
    engine::Transform& t = go.transform();
    auto& view = go.AddComponent<LootboxSlotView>();

    auto& streak = State<WinStreakSlotStateView>(t, "WinStreak");
    TextAt("Label", streak.transform(), {0.5f, 0.5f}, {0.0f, 50.0f}, {130.0f, 80.0f},
           "Win to\nget a box", 24.0f, kSoft);
    auto& points = UiObject("Points", &streak.transform());
    // Holds three points in a row: 3 * 34 + 2 * 8 = 118 of the 126 units.
    Place(points, {0.5f, 0.5f}, {0.0f, -50.0f}, {126.0f, 40.0f});
    auto& row = points.AddComponent<engine::HorizontalLayoutGroup>();
    row.spacing = 8.0f;
    row.childAlignment = engine::TextAnchor::MiddleCenter;
    auto& indicators = points.AddComponent<WinStreakIndicatorsView>();
    indicators.pointsParent = &points.transform();
    // The points aren't built here; the indicators view gets the parent and the template name to
    // make them from.
    indicators.winStreakPointPrefab = "WinStreakPointView";
    streak._winStreakIndicatorsView = &indicators;

    auto& empty = State<EmptySlotStateView>(t, "Empty");
    TextAt("Label", empty.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {130.0f, 50.0f}, "Empty", 28.0f,
           {0.55f, 0.58f, 0.68f, 1.0f});

    auto& occupied = State<OccupiedSlotStateView>(t, "Occupied");
    occupied.lootboxIconImage = &BoxIcon(occupied.transform());
    // Offset 92 clears the start button below, which ends at 16 + 60 = 76.
    occupied.openDurationText = &TextAt("Duration", occupied.transform(), {0.5f, 0.0f},
                                        {0.0f, 92.0f}, {130.0f, 40.0f}, "", 22.0f, kSoft, false);
    // A clear button with the icon's anchor, offset and size, which makes the picture itself the
    // place to press.
    occupied.openButton =
        &MakeButton("InfoButton", occupied.transform(), {0.5f, 1.0f}, {0.0f, -20.0f},
                    {104.0f, 104.0f}, engine::Colors::clear, "", 10.0f);
    occupied.startBubbleButton =
        &MakeButton("StartButton", occupied.transform(), {0.5f, 0.0f}, {0.0f, 16.0f},
                    {118.0f, 60.0f}, colors::Green, "Start", 28.0f);

    auto& progress = State<InProgressSlotStateView>(t, "InProgress");
    progress.lootboxIconImage = &BoxIcon(progress.transform());
    auto& timer = UiObject("Timer", &progress.transform());
    Place(timer, {0.5f, 0.0f}, {0.0f, 30.0f}, {130.0f, 50.0f});
    auto& timerView = timer.AddComponent<TimerView>();
    timerView.timerText = &Label("Text", timer.transform(), "", 30.0f, colors::Gold);
    progress.timerView = &timerView;
    // Each state has its own cover over the icon, because the occupied view and its button are
    // hidden while the box unlocks.
    progress.showPopupButton =
        &MakeButton("InfoButton", progress.transform(), {0.5f, 1.0f}, {0.0f, -20.0f},
                    {104.0f, 104.0f}, engine::Colors::clear, "", 10.0f);

    auto& completed = State<CompletedSlotStateView>(t, "Completed");
    completed.lootboxIconImage = &BoxIcon(completed.transform());
    completed.openButton =
        &MakeButton("OpenButton", completed.transform(), {0.5f, 0.0f}, {0.0f, 16.0f},
                    {118.0f, 60.0f}, colors::Orange, "Open", 28.0f);

    // LootboxSlotView searches this list by class, so the order is free, but a missing state would
    // leave the slot with nothing shown. The list has to be filled before its Awake, which hands
    // the slot view to each entry.
    view._slotStateViews = {engine::Ref<SlotStateView>(&streak), engine::Ref<SlotStateView>(&empty),
                            engine::Ref<SlotStateView>(&occupied),
                            engine::Ref<SlotStateView>(&progress),
                            engine::Ref<SlotStateView>(&completed)};
    return go;
}

engine::GameObject& BuildLootboxesView(engine::Transform* parent) {
    auto& go = UiObject("LootboxesView", parent);
    Place(go, {0.5f, 0.5f}, {0.0f, 0.0f}, {710.0f, 360.0f});
    auto& back = go.AddComponent<engine::Image>();
    back.SetSprite("Background");
    back.SetColor(colors::Panel);
    TextAt("Title", go.transform(), {0.5f, 1.0f}, {0.0f, -8.0f}, {600.0f, 56.0f}, "Lootboxes",
           40.0f, colors::Gold);
    auto& slots = UiObject("Slots", &go.transform());
    // Five slots fit: 5 * 134 + 4 * 6 = 694 of the 700 units.
    Place(slots, {0.5f, 0.0f}, {0.0f, 12.0f}, {700.0f, kSlotSize.y});
    auto& row = slots.AddComponent<engine::HorizontalLayoutGroup>();
    row.spacing = 6.0f;
    row.childAlignment = engine::TextAnchor::MiddleCenter;
    auto& view = go.AddComponent<LootboxesView>();
    view.slotsParent = &slots.transform();
    view.lootboxSlotViewPrefab = "LootboxSlotView";
    return go;
}

engine::GameObject& BuildContentPopup(engine::Transform* parent) {
    auto& root = Backdrop("LootboxContentPopup", parent, colors::Dim);
    engine::Image& panel = Box("Panel", root.transform(), {0.5f, 0.5f}, {0.0f, 0.0f},
                               {600.0f, 720.0f}, "Background", colors::Panel);
    engine::Transform& t = panel.transform();
    auto& popup = root.AddComponent<LootboxContentPopup>();
    popup.lootboxNameText =
        &TextAt("Name", t, {0.5f, 1.0f}, {0.0f, -24.0f}, {560.0f, 70.0f}, "", 48.0f, colors::Gold);
    popup.lootboxIconImage =
        &Box("Icon", t, {0.5f, 1.0f}, {0.0f, -104.0f}, {180.0f, 180.0f}, "", engine::Colors::white);
    // Shows the full unlocking time at first and the time left while the box unlocks.
    popup.unlockDurationText = &TextAt("Duration", t, {0.5f, 1.0f}, {0.0f, -300.0f},
                                       {560.0f, 50.0f}, "", 34.0f, colors::Text, false);
    auto& coins = UiObject("CoinsReward", &t);
    // The coins line is an object of its own because Setup switches it off for a box without a
    // coin reward.
    Place(coins, {0.5f, 1.0f}, {0.0f, -360.0f}, {560.0f, 46.0f});
    auto& coinsView = coins.AddComponent<LootboxCoinsRewardView>();
    coinsView.coinsCountText = &Label("Text", coins.transform(), "", 32.0f, colors::Gold);
    popup.coinsRewardView = &coinsView;
    auto& cards = UiObject("CardsCount", &t);
    // Follows the coins line by 412 - 360 = 52 units, a height of 46 and a gap of 6; it keeps its
    // place when the coins are hidden.
    Place(cards, {0.5f, 1.0f}, {0.0f, -412.0f}, {560.0f, 46.0f});
    auto& cardsView = cards.AddComponent<LootboxCardsCountView>();
    cardsView.cardsCountText = &Label("Text", cards.transform(), "", 32.0f, kSoft, false);
    popup.cardsCountView = &cardsView;

    popup.startUnlockingButton =
        &MakeButton("StartUnlockingButton", t, {0.5f, 0.0f}, {0.0f, 140.0f}, {420.0f, 96.0f},
                    colors::Green, "Start Unlocking", 36.0f);
    // MakeButton writes the label's address here; the pop-up needs it because the cost changes as
    // the time runs.
    engine::Text* cost = nullptr;
    // Shares place and size with the start button. Setup switches the two by the slot's state, so
    // while this box unlocks the Gems button takes the spot.
    popup.completeWithGemsButton =
        &MakeButton("CompleteWithGemsButton", t, {0.5f, 0.0f}, {0.0f, 140.0f}, {420.0f, 96.0f},
                    colors::Blue, "", 40.0f, &cost);
    popup.completeWithGemsCostText = cost;
    engine::Button& close = MakeButton("CloseButton", t, {0.5f, 0.0f}, {0.0f, 30.0f},
                                       {300.0f, 84.0f}, colors::Grey, "Close", 34.0f);
    // A Ref instead of the bare pointer, so a press does nothing once the pop-up is gone. The
    // pop-up has no field for this button, so its listener is added here and not in Awake.
    engine::Ref<LootboxContentPopup> self(&popup);
    close.onClick.AddListener([self] {
        if (auto* p = self.get()) p->Close();
    });
    return root;
}

engine::GameObject& BuildResultRow(engine::Transform* parent) {
    auto& go = UiObject("LootboxRewardResultView", parent);
    Place(go, {0.5f, 1.0f}, {0.0f, 0.0f}, {460.0f, 84.0f});
    // Tells the column the height to keep for this row, since the layout group and not Place
    // arranges it.
    go.AddComponent<engine::LayoutElement>().preferredHeight = 84.0f;
    auto& back = go.AddComponent<engine::Image>();
    back.SetSprite("UISprite");
    back.SetColor(kSlotBack);
    auto& row = go.AddComponent<LootboxRewardResultView>();
    row.bgImage = &back;
    row.iconImage = &Box("Icon", go.transform(), {0.0f, 0.5f}, {24.0f, 0.0f}, {60.0f, 60.0f}, "",
                         engine::Colors::white);
    engine::Text& amount = TextAt("Amount", go.transform(), {1.0f, 0.5f}, {-24.0f, 0.0f},
                                  {300.0f, 60.0f}, "", 44.0f, colors::Gold);
    amount.SetAlignment(engine::TextAlignment::Right);
    row.amountText = &amount;
    return go;
}

engine::GameObject& BuildResultsWindow(engine::Transform* parent) {
    auto& root = Backdrop("LootboxRewardResultsWindow", parent, colors::Dim);
    engine::Image& panel = Box("Panel", root.transform(), {0.5f, 0.5f}, {0.0f, 0.0f},
                               {560.0f, 820.0f}, "Background", colors::Panel);
    engine::Transform& t = panel.transform();
    TextAt("Title", t, {0.5f, 1.0f}, {0.0f, -24.0f}, {520.0f, 70.0f}, "You got", 48.0f,
           colors::Gold);
    auto& window = root.AddComponent<LootboxRewardResultsWindow>();
    window.chestIcon = &Box("Chest", t, {0.5f, 1.0f}, {0.0f, -104.0f}, {160.0f, 160.0f}, "",
                            engine::Colors::white);
    auto& rewards = UiObject("Rewards", &t);
    // Room for four rows: 4 * 84 + 3 * 10 = 366 of the 380 units.
    Place(rewards, {0.5f, 1.0f}, {0.0f, -290.0f}, {480.0f, 380.0f});
    auto& column = rewards.AddComponent<engine::VerticalLayoutGroup>();
    column.spacing = 10.0f;
    // Rows are widened to the column's 480 units, whatever width their template gives them (460).
    column.childControlWidth = true;
    column.childForceExpandWidth = true;
    window.rewardsContainer = &rewards.transform();
    window.rewardResultViewPrefab = "LootboxRewardResultView";
    // Collect only closes the window; the press is wired up in LootboxRewardResultsWindow's Awake.
    window.closeButton = &MakeButton("CollectButton", t, {0.5f, 0.0f}, {0.0f, 30.0f},
                                     {340.0f, 96.0f}, colors::Green, "Collect", 40.0f);
    return root;
}

}  // namespace

void RegisterLootboxTemplates() {
    engine::Templates::Register("WinStreakPointView", BuildWinStreakPoint);
    engine::Templates::Register("LootboxSlotView", BuildSlotView);
    engine::Templates::Register("LootboxesView", BuildLootboxesView);
    engine::Templates::Register("LootboxRewardResultView", BuildResultRow);
    // Windows are registered with their class as well as a name; the parts above go by name alone.
    WindowTemplates::Register<LootboxContentPopup>("LootboxContentPopup", "LootboxContentPopup",
                                                   true, BuildContentPopup);
    WindowTemplates::Register<LootboxRewardResultsWindow>(
        "LootboxRewardResultsWindow", "LootboxRewardResultsWindow", true, BuildResultsWindow);
}

}  // namespace game
