/*
 * Declares the enums that tutorial settings refer to, with text conversions overloaded per enum so
 * that two function names serve them all. The values are also the indexes of the name tables in
 * TutorialEnums.cpp, so each enum must stay dense from 0. Add a new value at the end, both here
 * and in its table; renumbering would change the meaning of assets that store numbers.
 */
#pragma once
// The names tutorial steps use: what a step does, which tagged button it points at, and which
// lesson pop-up it shows. Settings assets may write them by name or by number.
#include <cstdint>
#include <string_view>

namespace game {

enum class UITutorialInteractionType : int32_t {
    Tap = 0,
    Narrative = 1,
    Scroll_And_Tap = 2,
    Narrative_And_Highlight = 3,
    WaitForManualStep = 4,
    VideoTutorial = 5,
    ImageTutorial = 6,
    PauseGame = 7,
    UnpauseGame = 8,
    LockUIInput = 9,
    DisableTutorialClickBlocker = 10,
    ReenableTutorialClickBlocker = 11,
    Delay = 12,
    HideJoystick = 13,
    ShowJoystick = 14,
    DragDropOnHexMap = 15,
    ClickOnHexMap = 16,
    LockPurchasingCells = 17,
    UnlockPurchasingCells = 18,
};

enum class ButtonName : int32_t {
    None = 0,
    SampleButton = 1,
    StartGameButton = 2,
    EnterBuildingButton = 3,
    LootBoxOccupiedButton = 4,
    LootBoxInProgressButton = 5,
    LootBoxCompletedButton = 6,
    LootBoxStartOpeningButton = 7,
    TroopShopDockButton = 8,
    BattleDockButton = 9,
    TroopUpgradeButton = 10,
    BuyNodeButton = 11,
    BattleStageButton = 12,
    BarracksButton = 13,
    UpgradeButton = 14,
};

enum class VideoTutorialName : int32_t {
    Tutorial1 = 0,
    BuildingTower = 1,
    DraggingUnits = 2,
    Input = 3
};

enum class ImageTutorialName : int32_t { WinConditions = 0, WeaponTypes = 1 };

enum class ScrollRectTargetName : int32_t { None = 0 };

// The result is never null: a value outside the enum's table gives an empty string.
const char* ToString(UITutorialInteractionType v);
const char* ToString(ButtonName v);
const char* ToString(VideoTutorialName v);
const char* ToString(ImageTutorialName v);
const char* ToString(ScrollRectTargetName v);
// Returns false and leaves out untouched when the text is not exactly one of the names.
bool FromString(std::string_view text, UITutorialInteractionType& out);
bool FromString(std::string_view text, ButtonName& out);
bool FromString(std::string_view text, VideoTutorialName& out);
bool FromString(std::string_view text, ImageTutorialName& out);
bool FromString(std::string_view text, ScrollRectTargetName& out);

}  // namespace game
