/*
 * Converts the tutorial enums to and from their names through one string table per enum. Two
 * templates do the work: Name indexes a table by the enum's value, and Parse searches a table and
 * turns the index it finds back into a value. The public overloads just pick the table, so each
 * table must keep the order of its enum in the header.
 */
#include "game/flow/tutorial/TutorialEnums.h"


namespace game {
namespace {

// Order matters here: "Delay" is entry 12 because Delay is 12. A name inserted in the middle would
// shift the text of every later value.
constexpr const char* kKinds[] = {"Tap",
                                  "Narrative",
                                  "Scroll_And_Tap",
                                  "Narrative_And_Highlight",
                                  "WaitForManualStep",
                                  "VideoTutorial",
                                  "ImageTutorial",
                                  "PauseGame",
                                  "UnpauseGame",
                                  "LockUIInput",
                                  "DisableTutorialClickBlocker",
                                  "ReenableTutorialClickBlocker",
                                  "Delay",
                                  "HideJoystick",
                                  "ShowJoystick",
                                  "DragDropOnHexMap",
                                  "ClickOnHexMap",
                                  "LockPurchasingCells",
                                  "UnlockPurchasingCells"};
constexpr const char* kButtons[] = {"None",
                                    "SampleButton",
                                    "StartGameButton",
                                    "EnterBuildingButton",
                                    "LootBoxOccupiedButton",
                                    "LootBoxInProgressButton",
                                    "LootBoxCompletedButton",
                                    "LootBoxStartOpeningButton",
                                    "TroopShopDockButton",
                                    "BattleDockButton",
                                    "TroopUpgradeButton",
                                    "BuyNodeButton",
                                    "BattleStageButton",
                                    "BarracksButton",
                                    "UpgradeButton"};
constexpr const char* kVideos[] = {"Tutorial1", "BuildingTower", "DraggingUnits", "Input"};
constexpr const char* kImages[] = {"WinConditions", "WeaponTypes"};
constexpr const char* kScrollTargets[] = {"None"};

// The enums are dense from 0, so a name's index is its value.
template <typename E, size_t N>
const char* Name(const char* const (&names)[N], E v) {
    // A negative value becomes a huge size_t, so the one upper check rejects it too: -1 gives an
    // empty string, and so does 4 in the four-entry video table.
    const auto i = static_cast<size_t>(v);
    return i < N ? names[i] : "";
}

// The match is exact, case included, so "tap" does not find "Tap". Without a match out keeps its
// old value, which lets a caller preset a default.
template <typename E, size_t N>
bool Parse(const char* const (&names)[N], std::string_view text, E& out) {
    for (size_t i = 0; i < N; ++i)
        if (text == names[i]) {
            out = static_cast<E>(i);
            return true;
        }
    return false;
}

}  // namespace

const char* ToString(UITutorialInteractionType v) { return Name(kKinds, v); }
const char* ToString(ButtonName v) { return Name(kButtons, v); }
const char* ToString(VideoTutorialName v) { return Name(kVideos, v); }
const char* ToString(ImageTutorialName v) { return Name(kImages, v); }
const char* ToString(ScrollRectTargetName v) { return Name(kScrollTargets, v); }
// The type of the out argument picks the table, so "None" can parse as a ButtonName or as a
// ScrollRectTargetName.
bool FromString(std::string_view t, UITutorialInteractionType& o) { return Parse(kKinds, t, o); }
bool FromString(std::string_view t, ButtonName& o) { return Parse(kButtons, t, o); }
bool FromString(std::string_view t, VideoTutorialName& o) { return Parse(kVideos, t, o); }
bool FromString(std::string_view t, ImageTutorialName& o) { return Parse(kImages, t, o); }
bool FromString(std::string_view t, ScrollRectTargetName& o) { return Parse(kScrollTargets, t, o); }

}  // namespace game
