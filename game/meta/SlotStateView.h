/*
 * Declares a common base that remembers its slot view and switches its object on and off, with one
 * subclass per state. Setup must come before Show or a click, since the states reach their slot
 * through the stored view. States with content extend Show, and those with buttons also use Awake
 * and OnDestroy.
 */
#pragma once
// The five looks of a lootbox slot view: win streak, empty, occupied, unlocking and completed.
// The slot view shows exactly one of them.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// Forward declarations suffice here because the views are held only through Ref; the source file
// includes the full types.
class LootboxSlotView;
class TimerView;
class WinStreakIndicatorsView;

class SlotStateView : public engine::Component {
public:
    virtual void Setup(LootboxSlotView& slotView) { _slotView = &slotView; }
    virtual void Show();
    // Only deactivates the object; button handlers stay hooked until OnDestroy.
    virtual void Hide();

protected:
    // Null until Setup, and the states then show no slot data and ignore clicks.
    engine::Ref<LootboxSlotView> _slotView;
};

// Has nothing to fill in, so the base behaviour is enough.
class EmptySlotStateView : public SlotStateView {};

class WinStreakSlotStateView : public SlotStateView {
public:
    engine::Ref<WinStreakIndicatorsView> _winStreakIndicatorsView;
    void Show() override;
};

class OccupiedSlotStateView : public SlotStateView {
public:
    engine::Ref<engine::Image> lootboxIconImage;
    engine::Ref<engine::Button> openButton;
    // Starts the unlock directly, whereas openButton only opens the content popup.
    engine::Ref<engine::Button> startBubbleButton;
    engine::Ref<engine::Text> openDurationText;

    void Show() override;
    void ShowStarButton(bool canShow);

protected:
    void Awake() override;
    void OnDestroy() override;
};

class InProgressSlotStateView : public SlotStateView {
public:
    engine::Ref<engine::Image> lootboxIconImage;
    engine::Ref<TimerView> timerView;
    engine::Ref<engine::Button> showPopupButton;

    void Show() override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

class CompletedSlotStateView : public SlotStateView {
public:
    engine::Ref<engine::Image> lootboxIconImage;
    engine::Ref<engine::Button> openButton;

    void Show() override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
