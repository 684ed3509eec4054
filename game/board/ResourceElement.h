/*
 * Describes a board element whose figures move on events: the base class calls the overrides, and
 * the listeners take in pulses, board changes and game state changes. The per-frame override is
 * empty, so no progress is made there. The pulse figures are protected and outside code can only
 * read them through getters, while the display references and the resource amount are public.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/CellElement.h"
#include "game/economy/ElementInfo.h"
#include "game/flow/GameState.h"

namespace game {

// A resource deposit: gathers pulse energy until it has enough for one unit, then sends a coin of
// its currency flying to the HUD and shrinks; it leaves its cell when it runs out.
class ResourceElement : public CellElement {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> visuals;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Text> resourceText;
    engine::Ref<engine::Text> productionText;
    engine::Ref<engine::GameObject> productionHolder;
    engine::Ref<engine::GameObject> progressHolder;
    engine::Ref<engine::GameObject> resourceInfoHolder;
    float productionTextPunchScalePower = 0.25f;
    float productionTextHighlightDuration = 0.25f;
    // {0} is a positional placeholder, so an amount of 12 is meant to read x12.
    std::string resourceTextFormat = "x{0}";
    engine::Event<> OnTriggerEffect;  // every payout

    float CurrentResourceAmount = 0.0f;

    void Initialize(const CellObjectElement& elementData) override;
    void AssignCell(Cell& cell) override;
    void UnlockElement(bool unlock) override;
    void OnUpdate(float deltaTime) override { (void)deltaTime; }
    void PulseListner(int amount) override;

    void BoardChangedListner();
    void StageChangeListner(GameState newState, GameState oldState);
    void ShowHideInfo();
    void CalculatePulseAttackAmount();
    void HandleVisualState();

    float CurrentPulseAmount() const { return _currentPulseAmount; }
    float TotalPulseCost() const { return _totalPulseCost; }
    float TotalPulseGainPerSecond() const { return _totalPulseGainPerSecond; }

protected:
    void OnDestroy() override;

    float _currentPulseAmount = 0.0f;
    float _totalPulseCost = 0.0f;
    // Null until set, and a plain pointer keeps nothing alive, so the info must outlast the
    // element's use of it.
    const ResourceElementInfo* _resourceElementInfo = nullptr;
    float _totalPulseGainPerSecond = 0.0f;
    engine::TweenHandle _progressBarTween;

private:
    void WriteAmount();
    bool _subscribed = false;
};

}  // namespace game
