/*
 * StatBase implements the IStat interface once, and each kind plugs in its own value type, apply
 * type and Format function at compile time. A display request arrives with an optional target
 * stat: Format writes the plain value without one, and the target minus the value with one. The
 * text then goes to detail::MakeStatDisplay, which adds the name and icon. IntPercentStat and
 * FloatPercentStat supply the shared Format functions; max HP has its own.
 */
#pragma once
// The seven stat kinds. Integer kinds: damage and armor show their value times 100, max HP shows
// it as it is. Float kinds show the nearest integer (ties to even) of value times 100, computed in
// 32-bit float as the game always has.
#include <cstdint>
#include <string>

#include "engine/resources/AssetReader.h"
#include "game/economy/IStat.h"

namespace game {

namespace detail {
StatDisplayData MakeStatDisplay(const StatViewData* view, std::string value);
std::string PercentOfHundredths(int64_t hundredths);  // "{0}{1}%" with {0} empty
std::string PercentOfFloat(float d);                  // nearest integer of d * 100, then "{0}{1}%"
std::string PercentPlain(int64_t d);                  // "{0}%"
int CompareFloats(float a, float b);                  // NaN orders below every number
}  // namespace detail

// Self is the deriving class itself, so Self::Format resolves without a virtual call and the casts
// below can ask for exactly that kind. A new kind must therefore pass its own name as Self and
// provide a static Format, its own or an inherited one.
template <typename Self, typename V, StatApplyType Apply>
class StatBase : public IStat {
public:
    using ValueType = V;
    V Value{};

    game::StatApplyType StatApplyType() const override { return Apply; }

    StatDisplayData GetDisplayedData(const IStat* targetStat,
                                     const StatViewData* statViewData) const override {
        // A null target and a target of another kind both cast to null, and then the value is
        // shown on its own rather than as a difference.
        const auto* target = dynamic_cast<const Self*>(targetStat);
        return detail::MakeStatDisplay(statViewData, Self::Format(Value, target));
    }

    int CompareTo(const IStat* other) const override {
        // Stats of different kinds have no order: null or a foreign kind gives 0, the same answer
        // as equal values, so 0 alone doesn't prove equality.
        const auto* o = dynamic_cast<const Self*>(other);
        if (!o) return 0;
        // Floats need the NaN handling of CompareFloats; integers are compared directly, since
        // subtracting them could overflow.
        if constexpr (std::is_floating_point_v<V>) return detail::CompareFloats(Value, o->Value);
        else return Value < o->Value ? -1 : (Value > o->Value ? 1 : 0);
    }

    void Read(const engine::AssetReader& r) { r.Field("Value", Value); }
};

template <typename Self>
class IntPercentStat : public StatBase<Self, int, StatApplyType::Multiply> {
public:
    static std::string Format(int value, const Self* target) {
        // Widened before subtracting, so that neither the difference nor the multiplication by 100
        // overflows int. Value 3 with target 5 gives 2 and shows 200%; a target below the value
        // gives a negative text.
        const int64_t d = target ? static_cast<int64_t>(target->Value) - value : value;
        return detail::PercentOfHundredths(d * 100);
    }
};

template <typename Self>
class FloatPercentStat : public StatBase<Self, float, StatApplyType::Add> {
public:
    static std::string Format(float value, const Self* target) {
        // The subtraction stays in float too, so a delta is rounded once, after scaling: 0.25 with
        // target 0.75 gives 0.5 and shows 50%.
        const float d = target ? target->Value - value : value;
        return detail::PercentOfFloat(d);
    }
};

class DamageValueStat : public IntPercentStat<DamageValueStat> {
public:
    static constexpr const char* TypeName = "DamageValueStat";
};
class ArmorStat : public IntPercentStat<ArmorStat> {
public:
    static constexpr const char* TypeName = "ArmorStat";
};
class MaxHpValueStat : public StatBase<MaxHpValueStat, int, StatApplyType::Add> {
public:
    static constexpr const char* TypeName = "MaxHpValueStat";
    static std::string Format(int value, const MaxHpValueStat* target) {
        return detail::PercentPlain(target ? static_cast<int64_t>(target->Value) - value : value);
    }
};
class DodgeValueStat : public FloatPercentStat<DodgeValueStat> {
public:
    static constexpr const char* TypeName = "DodgeValueStat";
};
class AttackSpeedStat : public FloatPercentStat<AttackSpeedStat> {
public:
    static constexpr const char* TypeName = "AttackSpeedStat";
};
class RangeValueStat : public FloatPercentStat<RangeValueStat> {
public:
    static constexpr const char* TypeName = "RangeValueStat";
};
class MoveSpeedStat : public FloatPercentStat<MoveSpeedStat> {
public:
    static constexpr const char* TypeName = "MoveSpeedStat";
};

}  // namespace game
