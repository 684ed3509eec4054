#pragma once
// The value kinds a generic tween can drive, and how they blend. Ends are exact: progress 0 gives
// the start and 1 the end, bit for bit. Ints round half to even, like every number the game shows.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <type_traits>
#include <utility>

#include <glm/glm.hpp>

namespace engine::detail {

template <typename T>
inline constexpr bool kTweenable =
    std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, glm::vec2> ||
    std::is_same_v<T, glm::vec3> || std::is_same_v<T, glm::vec4>;

inline float Blend(float a, float b, float u) { return a * (1.0f - u) + b * u; }
inline int Blend(int a, int b, float u) {
    // Overshooting eases can leave the int range near its ends; the cast must stay defined.
    const double v = std::nearbyint(static_cast<double>(a) + (static_cast<double>(b) - a) * u);
    return static_cast<int>(std::clamp(v, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}
template <glm::length_t N>
glm::vec<N, float> Blend(const glm::vec<N, float>& a, const glm::vec<N, float>& b, float u) {
    return glm::mix(a, b, u);
}

// Start from the getter (when the tween starts), or from a fixed value.
template <typename T>
struct ValuePlugin {
    std::function<T()> getter;
    std::function<void(T)> setter;
    T start{};
    T end{};

    void Setup() {
        if (getter) start = getter();
    }
    void Apply(float u, int increments) {
        T v = Blend(start, end, u);
        if (increments != 0)
            v = v +
                (end - start) *
                    static_cast<std::conditional_t<std::is_same_v<T, int>, int, float>>(increments);
        if (setter) setter(v);
    }
};

}  // namespace engine::detail
