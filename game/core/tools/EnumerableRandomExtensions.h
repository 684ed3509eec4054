#pragma once
// Random choice over collections. Two sources: the engine's uniform generator, and one
// process-wide standard generator seeded once (RandomElement over a list, RandomElementByWeight),
// so that draws made within one clock tick still differ; it is seeded again from every seed the
// engine's generator is given, so seeded runs repeat.
#include <cstddef>
#include <iterator>
#include <memory>
#include <random>
#include <ranges>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "game/core/tools/IWeightedElement.h"

namespace game {

namespace detail {
template <typename T>
inline constexpr bool IsStdVector = false;
template <typename T, typename A>
inline constexpr bool IsStdVector<std::vector<T, A>> = true;
}  // namespace detail

class EnumerableRandomExtensions {
public:
    // The process-wide generator: a uniform index in [0, count), a uniform double in [0, 1).
    static std::size_t SharedIndex(std::size_t count);
    static double SharedUnit();

    template <typename T>
    static const T& RandomElement(const std::vector<T>& list) {
        if (list.empty())
            throw std::out_of_range("RandomElement needs a list with at least one element.");
        return list[SharedIndex(list.size())];
    }

    template <typename T, typename Generator>
    static const T& RandomElement(const std::vector<T>& list, Generator& generator) {
        if (list.empty())
            throw std::out_of_range("RandomElement needs a list with at least one element.");
        std::uniform_int_distribution<std::size_t> index(0, list.size() - 1);
        return list[index(generator)];
    }

    // Single-pass reservoir choice over any sequence with the engine's integer range; the
    // default value for an empty sequence.
    template <std::ranges::input_range R>
    requires(!detail::IsStdVector<std::remove_cvref_t<R>>) static auto RandomElement(R&& sequence) {
        using T = std::ranges::range_value_t<R>;
        T kept{};
        int n = 0;
        for (auto&& element : sequence) {
            ++n;
            if (engine::Random::Range(0, n) == 0) kept = element;
        }
        return kept;
    }

    template <std::ranges::input_range R, typename Generator>
    requires(!detail::IsStdVector<std::remove_cvref_t<R>>) static auto RandomElement(
        R&& sequence, Generator& generator) {
        using T = std::ranges::range_value_t<R>;
        T kept{};
        int n = 0;
        for (auto&& element : sequence) {
            ++n;
            std::uniform_int_distribution<int> draw(0, n - 1);
            if (draw(generator) == 0) kept = element;
        }
        return kept;
    }

    // Weighted choice: threshold = r * total (r in [0, 1)); the first element whose running sum
    // reaches it wins; element 0 when rounding leaves none.
    template <typename T>
    static const T& RandomElementByWeight(const std::vector<T>& list) {
        if (list.empty())
            throw std::out_of_range(
                "RandomElementByWeight needs a list with at least one element.");
        float total = 0.0f;
        for (const T& e : list) total += WeightOf(e);
        const double threshold = SharedUnit() * static_cast<double>(total);
        float running = 0.0f;
        for (const T& e : list) {
            running += WeightOf(e);
            if (threshold <= static_cast<double>(running)) return e;
        }
        return list[0];
    }

    // In-place forward shuffle with the engine's integer range.
    template <typename T>
    static void Shuffle(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i) {
            const int j = engine::Random::Range(i, count);
            if (j != i)
                std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        }
    }

    // A shuffled copy of any other sequence.
    template <std::ranges::input_range R>
    requires(!detail::IsStdVector<std::remove_cvref_t<R>>) static std::vector<
        std::ranges::range_value_t<R>> Shuffle(R&& sequence) {
        std::vector<std::ranges::range_value_t<R>> copy(std::ranges::begin(sequence),
                                                        std::ranges::end(sequence));
        Shuffle(copy);
        return copy;
    }

    // n distinct positions taken at random; the list's own order when n covers it.
    template <typename T>
    static std::vector<T> TakeRandomElements(const std::vector<T>& list, int n) {
        if (n < 0) throw std::invalid_argument("TakeRandomElements needs n >= 0.");
        std::vector<T> copy = list;
        if (static_cast<std::size_t>(n) >= copy.size()) return copy;
        for (int k = static_cast<int>(copy.size()); k >= 2; --k) {
            const int j = engine::Random::Range(0, k);
            std::swap(copy[static_cast<std::size_t>(j)], copy[static_cast<std::size_t>(k - 1)]);
        }
        copy.resize(static_cast<std::size_t>(n));
        return copy;
    }

private:
    template <typename T>
    static float WeightOf(const T& e) {
        if constexpr (requires { e->Weight(); }) return e->Weight();
        else return e.Weight();
    }
};

}  // namespace game
