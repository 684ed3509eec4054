/*
 * Holds the values of one stat kind for each upgrade level and turns a level into display data.
 * The StatGroup template does all the work; the small classes below it only give each kind a class
 * of its own. Display goes from the group to StatsConfig for the name and icon, then to the stat
 * itself for the value text. Levels count from 1, while the vector counts from 0.
 */
#pragma once
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/resources/AssetReader.h"
#include "game/economy/IStatGroup.h"
#include "game/economy/Stats.h"
#include "game/economy/StatsConfig.h"

namespace game {

template <typename T>
class StatGroup : public IStatGroup {
public:
    const std::vector<T>& Stats() const { return _stats; }
    void SetStats(std::vector<T> stats) { _stats = std::move(stats); }

    // The type of the stat held, not of the group; the lookup of names and icons uses the group's
    // type instead.
    std::type_index StatType() const override { return std::type_index(typeid(T)); }
    int MaxLevel() const override { return static_cast<int>(_stats.size()); }

    // The pointer refers into _stats and stays owned by the group, so SetStats or a new Read
    // invalidates it.
    const IStat* GetByLevel(int level) const override {
        if (level >= 1 && level <= MaxLevel()) return &_stats[static_cast<size_t>(level - 1)];
        engine::Debug::LogError(fmt::format("There is no stat with level {0}", level));
        return nullptr;
    }

    StatDisplayData GetDisplayedData(int level, bool onlyDelta,
                                     int targetDeltaLevel) const override {
        const T* target = nullptr;
        if (onlyDelta) {
            // The delta compares with the stat of level targetDeltaLevel + 1. A definition whose
            // groups differ in length can ask past the end of a shorter one: show the value alone.
            if (targetDeltaLevel >= 0 && targetDeltaLevel < MaxLevel()) {
                // Index targetDeltaLevel already is level targetDeltaLevel + 1: with 2 passed,
                // _stats[2] is the stat of level 3.
                target = &_stats[static_cast<size_t>(targetDeltaLevel)];
            } else {
                engine::Debug::LogWarning(fmt::format("Can't get {0} stat delta for lvl: {1}",
                                                      T::TypeName, targetDeltaLevel + 1));
            }
        }
        // Through a virtual call typeid(*this) gives the derived class, such as ArmorStatGroup,
        // which is what the rows of StatsConfig are matched by.
        const StatViewData* view = StatsConfig::FindStatViewData(std::type_index(typeid(*this)));
        if (level >= 1 && level <= MaxLevel())
            return _stats[static_cast<size_t>(level - 1)].GetDisplayedData(target, view);
        engine::Debug::LogWarning(
            fmt::format("Can't get {0} stat for lvl: {1}", T::TypeName, level));
        // A level outside the list shows the last stat, so a group shorter than its neighbours
        // keeps its final value; an empty group gives blank data.
        if (_stats.empty()) return StatDisplayData{};
        return _stats.back().GetDisplayedData(target, view);
    }

    void Read(const engine::AssetReader& r) { r.Field("_stats", _stats); }

private:
    std::vector<T> _stats;
};

class DamageValueStatGroup : public StatGroup<DamageValueStat> {};
class ArmorStatGroup : public StatGroup<ArmorStat> {};
class MaxHpValueStatGroup : public StatGroup<MaxHpValueStat> {};
class DodgeValueStatGroup : public StatGroup<DodgeValueStat> {};
class AttackSpeedStatGroup : public StatGroup<AttackSpeedStat> {};
class RangeValueStatGroup : public StatGroup<RangeValueStat> {};
class MoveSpeedStatGroup : public StatGroup<MoveSpeedStat> {};

// Makes the seven group classes readable from settings assets by their class names.
void RegisterStatGroupTypes();

}  // namespace game
