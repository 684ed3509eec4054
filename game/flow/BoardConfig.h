/*
 * Gathers the tunable values of the board in one asset-backed object with public fields. The
 * numbers, flags and modes carry in-class defaults, so the price methods work even on an object
 * that was never read. Read then assigns the fields from the asset, and the price methods use
 * whatever the fields hold at the time of the call.
 */
#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/resources/AssetReader.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "game/flow/FlashScaleMode.h"

namespace game {

// A declaration is enough for the shared_ptr member below and keeps the full header out of every
// file that includes this one.
class CellElementSO;

// The hex board's settings: cell size, templates, pulse animation, drag input, prices, routing.
// Templates and effects are named by their registered template names.
class BoardConfig : public engine::ScriptableObject {
public:
    float HexaRadius = 1.0f;
    std::string BoardPrefab;
    std::string CastlePrefab;
    std::string CrystalDeathVFX;
    std::string CellPrefab;
    // Unlike the templates named by strings around it, this is a shared reference to a definition
    // object, and it is null by default.
    std::shared_ptr<CellElementSO> ExtenderNodePrefab;
    float AdditionalLevelLoopStatsMultiplierPerLevel = 0.1f;
    float CellBounceDuration = 0.2f;
    float CellBounceY = 0.2f;
    engine::Ease CellBounceEase = engine::Ease::OutBounce;
    bool UseCustomAnimation = false;
    // The member has the same name as its type, so the type must be written with its namespace
    // here.
    engine::AnimationCurve AnimationCurve;
    float PulseFlashDuration = 0.5f;
    // Inside the class this name now means the member, which is why the enum is qualified with
    // game:: both as the type and in the default value.
    game::FlashScaleMode FlashScaleMode = game::FlashScaleMode::DoNotScale;
    bool FadeOutFlash = true;
    float StartingFlashOpacity = 1.0f;
    float PulseBounceDuration = 0.2f;
    float NeighbourPulseDelay = 0.5f;
    float PulseBounceY = 0.2f;
    engine::Ease PulseBounceEase = engine::Ease::OutBounce;
    int PulseEventPercent = 0;
    float LastPathRequestTime = 0.5f;
    float TroopUpdateDelay = 0.05f;
    glm::vec3 TouchOffset{0.0f, 0.0f, 0.0f};
    float DragDelay = 0.1f;
    float DistanceFromCamera = 5.0f;
    glm::ivec2 EmptyCellRandom{-1, 2};
    int EmptyCellCostMultiplier = 2;
    glm::ivec2 FilledCellRandom{-1, 2};
    int FilledCellCostMultiplier = 4;
    int ExploreBaseCost = 4;
    // Added per step after the first, not compounded: with these defaults counts 1 to 4 cost 4, 5,
    // 6 and 7.
    float ExploreCostMultiplier = 1.2f;
    int CastleRaidWinCoinAmount = 10;
    int BuyNodeInitialCost = 50;
    // With these defaults the first three nodes cost 50, 75 and 100.
    int BuyNodeCostIncrease = 25;
    int NeighbourRange = 1;
    float NeighbourTriggerDelay = 0.01f;
    float WaveCompleteDuration = 1.0f;
    int ExploreCellsCount = 4;
    bool UnlockAllCellCheat = false;
    bool NodeMergingOn = true;
    bool ResetSourceHealthOnNextWave = true;
    float DamageFlashDuration = 0.2f;
    engine::Color DamageFlashColor{1.0f, 1.0f, 1.0f, 1.0f};

    // Gold price of an exploration: floor(base + multiplier * (rerollCount - 1)) in float.
    int ExploreCost(int rerollCount) const;
    // Gold price of the next extender node: initial + purchaseCount * increase.
    int BuyNodeCost(int purchaseCount) const;

    // A new setting needs both a field above and a line in this method, otherwise the asset's
    // value never reaches it.
    void Read(const engine::AssetReader& r);
};

}  // namespace game
