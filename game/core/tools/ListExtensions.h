#pragma once
// List edits and picks by a projected key.
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace game {

class ListExtensions {
public:
    // The element with the greatest projected value (the first of equals); default when empty.
    template <typename R, typename F>
    static auto MaxBy(const R& sequence, F projection) {
        return Best(sequence, projection, -std::numeric_limits<float>::max(),
                    [](float v, float bound) { return v > bound; });
    }
    template <typename R, typename F>
    static auto MinBy(const R& sequence, F projection) {
        return Best(sequence, projection, std::numeric_limits<float>::max(),
                    [](float v, float bound) { return v < bound; });
    }

    // Writes the last element over `index` and drops the last position (order is not kept).
    template <typename T>
    static void RemoveByIndexBySwap(std::vector<T>& list, std::size_t index) {
        if (index >= list.size())
            throw std::out_of_range("RemoveByIndexBySwap needs an index inside the list.");
        list[index] = list.back();
        list.pop_back();
    }
    template <typename T>
    static void RemoveBySwap(std::vector<T>& list, const T& item) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i] == item) return RemoveByIndexBySwap(list, i);
    }
    template <typename T, typename P>
    requires std::is_invocable_r_v<bool, P&, const T&>
    static void RemoveBySwap(std::vector<T>& list, P predicate) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (predicate(list[i])) return RemoveByIndexBySwap(list, i);
    }

    // Rotation: a positive direction moves elements towards higher indices (|direction| above the
    // count wraps, keeping its sign); a direction of 0 or an empty list gives the list unchanged.
    template <typename T>
    static std::vector<T> Shift(const std::vector<T>& list, int direction) {
        if (direction == 0 || list.empty()) return list;
        const int count = static_cast<int>(list.size());
        // Compared in 64 bits: the magnitude of the most negative int does not fit an int.
        if (std::llabs(static_cast<long long>(direction)) > count) direction %= count;
        if (direction < 0) direction += count;
        std::vector<T> result;
        result.reserve(list.size());
        result.insert(result.end(), list.end() - direction, list.end());
        result.insert(result.end(), list.begin(), list.end() - direction);
        return result;
    }

private:
    template <typename R, typename F, typename Better>
    static auto Best(const R& sequence, F& projection, float bound, Better better) {
        std::remove_cvref_t<decltype(*std::begin(sequence))> best{};
        for (const auto& element : sequence) {
            const float v = projection(element);
            // The bound follows the best so far, so the result is the true extreme.
            if (better(v, bound)) {
                best = element;
                bound = v;
            }
        }
        return best;
    }
};

}  // namespace game
