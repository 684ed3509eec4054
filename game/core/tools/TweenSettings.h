#pragma once
// Tween parameters kept in settings and components: a duration (or a speed) and an ease, and
// in the typed forms the tween's end value.
#include "engine/resources/AssetReader.h"
#include "engine/tween/Ease.h"

namespace game {

template <typename T = void>
struct TweenSettings;

template <>
struct TweenSettings<void> {
    float duration = 0.3f;
    engine::Ease ease = engine::Ease::OutQuad;

    void Read(const engine::AssetReader& r) {
        r.Field("duration", duration);
        r.Field("ease", ease);
    }
};

template <typename T>
struct TweenSettings : TweenSettings<void> {
    T value{};

    void Read(const engine::AssetReader& r) {
        TweenSettings<void>::Read(r);
        r.Field("value", value);
    }
};

template <typename T = void>
struct TweenSpeedSettings;

template <>
struct TweenSpeedSettings<void> {
    float speed = 10.0f;  // units per second
    engine::Ease ease = engine::Ease::OutQuad;

    void Read(const engine::AssetReader& r) {
        r.Field("speed", speed);
        r.Field("ease", ease);
    }
};

template <typename T>
struct TweenSpeedSettings : TweenSpeedSettings<void> {
    T value{};

    void Read(const engine::AssetReader& r) {
        TweenSpeedSettings<void>::Read(r);
        r.Field("value", value);
    }
};

}  // namespace game
