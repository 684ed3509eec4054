/*
 * Checks the helper functions for lists, durations, vectors, random draws, rich text, transforms
 * and deep copies. Deterministic helpers are compared with fixed inputs and expected results.
 * Random ones are drawn from many times and checked for properties such as a range or a
 * permutation, or are run twice from the same seed. The transform and seeded tests start a TestApp
 * first; the deep copy test builds a small graph that points back to itself.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/core/tools/DataExtension.h"
#include "game/core/tools/EnumerableRandomExtensions.h"
#include "game/core/tools/ListExtensions.h"
#include "game/core/tools/ObjectExtension.h"
#include "game/core/tools/TextExtensions.h"
#include "game/core/tools/TransformExtension.h"
#include "game/core/tools/VectorExtensions.h"
#include "tests/support/TestApp.h"

using namespace game;

namespace {

TEST(ListExtensionsTest, ShiftRotatesAndWraps) {
    const std::vector<char> abcd{'a', 'b', 'c', 'd'};
    struct Case {
        int direction;
        std::vector<char> expected;
    };
    // A positive direction moves items to the right, so 1 brings d to the front. Directions wrap
    // around the length of 4: 5 acts like 1 and -5 like -1. The smallest int has no positive
    // counterpart, so it must not simply be negated.
    const std::vector<Case> cases = {
        {1, {'d', 'a', 'b', 'c'}},
        {-1, {'b', 'c', 'd', 'a'}},
        {5, {'d', 'a', 'b', 'c'}},
        {-5, {'b', 'c', 'd', 'a'}},
        {4, abcd},
        {-4, abcd},
        {0, abcd},
        {2, {'c', 'd', 'a', 'b'}},
        {std::numeric_limits<int>::min(), abcd},  // -2^31 is a whole number of turns
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListExtensions::Shift(abcd, c.direction), c.expected) << c.direction;
    EXPECT_TRUE(ListExtensions::Shift(std::vector<int>{}, 3).empty());
}

TEST(ListExtensionsTest, PicksAndSwapRemovals) {
    const std::vector<int> values{3, 9, 1, 9, 2};
    EXPECT_EQ(ListExtensions::MaxBy(values, [](int v) { return static_cast<float>(v); }), 9);
    EXPECT_EQ(ListExtensions::MinBy(values, [](int v) { return static_cast<float>(v); }), 1);
    // A later, smaller element does not win just because it follows a dip.
    EXPECT_EQ(ListExtensions::MaxBy(std::vector<int>{5, 1, 3},
                                    [](int v) { return static_cast<float>(v); }),
              5);
    // Ties: the first met.
    const std::vector<std::pair<int, int>> tied{{1, 7}, {2, 7}};
    EXPECT_EQ(
        ListExtensions::MaxBy(tied, [](auto p) { return static_cast<float>(p.second); }).first, 1);
    EXPECT_EQ(
        ListExtensions::MaxBy(std::vector<int>{}, [](int v) { return static_cast<float>(v); }), 0);

    std::vector<int> list{1, 2, 3, 4};
    // The last item fills the gap, so the order is not kept: 4 moves into the place of 2.
    ListExtensions::RemoveBySwap(list, 2);
    EXPECT_EQ(list, (std::vector<int>{1, 4, 3}));
    ListExtensions::RemoveBySwap(list, [](int v) { return v > 3; });
    EXPECT_EQ(list, (std::vector<int>{1, 3}));
    ListExtensions::RemoveBySwap(list, 42);
    EXPECT_EQ(list.size(), 2u);
    // Index 2 is one past the end of the two remaining items; by index the bounds are checked,
    // while a value that is not found, like 42, is ignored.
    EXPECT_THROW(ListExtensions::RemoveByIndexBySwap(list, 2), std::out_of_range);
}

TEST(DataExtensionTest, DurationTexts) {
    // Only the two largest units are shown: 90061 = 86400 + 3600 + 60 + 1 keeps the day and the
    // hour. A zero in second place stays, as in 1h 0m, and negative input gives an empty text
    // while 0 gives 0s.
    const std::vector<std::pair<int, std::string>> opening = {
        {90061, "1d 1h"}, {86400, "1d 0h"}, {3600, "1h 0m"}, {3599, "59m 59s"},
        {60, "1m 0s"},    {59, "59s"},      {0, "0s"},       {-1, ""},
    };
    for (const auto& [s, text] : opening) EXPECT_EQ(DataExtension::FormatOpeningTime(s), text) << s;
    // Here units that are zero are left out, and the hour and minute parts each bring a trailing
    // space when nothing follows: 7260 = 2 * 3600 + 60 ends in one. Zero seconds give an empty
    // text.
    const std::vector<std::pair<int, std::string>> ready = {
        {7260, "2 h 1 min "},      {45, "45 sec"}, {0, ""}, {3600, "1 h "}, {60, "1 min "},
        {3661, "1 h 1 min 1 sec"}, {-5, ""},
    };
    for (const auto& [s, text] : ready)
        EXPECT_EQ(DataExtension::FormatReadyToOpenTime(s), text) << s;

    using namespace std::chrono;
    const sys_seconds lateEvening =
        sys_days(year{2024} / 3 / 10) + hours(23) + minutes(59) + seconds(30);
    EXPECT_DOUBLE_EQ(DataExtension::SecondsUntilNextDay(lateEvening), 30.0);
}

TEST(VectorExtensionsTest, RoundingRangesAndRotation) {
    // Halves go to the even neighbour: 0.5 to 0, 1.5 and 2.5 to 2, 3.5 to 4. For -0.5 the result
    // may be a negative zero, which compares equal to 0.
    EXPECT_EQ(VectorExtensions::RoundToIntValues({0.5f, 1.5f, -0.5f}), glm::vec3(0, 2, 0));
    EXPECT_EQ(VectorExtensions::RoundToIntValues({2.5f, 3.5f, -3.5f}), glm::vec3(2, 4, -4));
    engine::Random::InitState(7);
    std::set<int> seen;
    // The upper bound is not drawn: a range of 3 to 5 yields 3 and 4, and 200 draws make it
    // practically certain that both turn up.
    for (int i = 0; i < 200; ++i) seen.insert(VectorExtensions::FromRangeBothInclusive({3, 5}));
    EXPECT_EQ(seen, (std::set<int>{3, 4}));
    // The angle is in degrees and turns counterclockwise. The cosine of 90 degrees is not exactly
    // 0 in floating point, hence the tolerance.
    const glm::vec2 r = VectorExtensions::Rotate({1, 0}, 90);
    EXPECT_NEAR(r.x, 0.0f, 1e-6f);
    EXPECT_NEAR(r.y, 1.0f, 1e-6f);
    for (int i = 0; i < 50; ++i) {
        const glm::vec2 p = VectorExtensions::OffsetByUnitCircle({1, 1}, 2);
        EXPECT_NEAR(glm::length(p - glm::vec2(1, 1)), 2.0f, 1e-5f);
    }
}

struct Weighted : IWeightedElement {
    explicit Weighted(float w) : w_(w) {}
    float Weight() const override { return w_; }
    float w_;
};

TEST(RandomExtensionsTest, WeightedChoiceWithZeroWeights) {
    auto list = [](std::vector<float> weights) {
        std::vector<std::shared_ptr<Weighted>> out;
        for (float w : weights) out.push_back(std::make_shared<Weighted>(w));
        return out;
    };
    // Weights of zero are passed over when another weight is positive; when the total is 0 the
    // first element is taken.
    const auto onlyLast = list({0, 0, 5});
    const auto allZero = list({0, 0, 0});
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(EnumerableRandomExtensions::RandomElementByWeight(onlyLast), onlyLast[2]);
        EXPECT_EQ(EnumerableRandomExtensions::RandomElementByWeight(allZero), allZero[0]);
    }
    EXPECT_THROW(EnumerableRandomExtensions::RandomElementByWeight(list({})), std::out_of_range);
}

TEST(RandomExtensionsTest, ListDrawsInARowDifferAndSequencesAndTakes) {
    std::vector<int> big(1000);
    for (int i = 0; i < 1000; ++i) big[static_cast<size_t>(i)] = i;
    std::set<int> drawn;
    for (int i = 0; i < 20; ++i) drawn.insert(EnumerableRandomExtensions::RandomElement(big));
    EXPECT_GT(drawn.size(), 10u);  // not one draw repeated within a clock tick

    // An empty sequence yields the default value, whereas an empty vector throws.
    EXPECT_EQ(EnumerableRandomExtensions::RandomElement(std::list<int>{}), 0);
    EXPECT_EQ(EnumerableRandomExtensions::RandomElement(std::list<int>{4}), 4);
    EXPECT_THROW(EnumerableRandomExtensions::RandomElement(std::vector<int>{}), std::out_of_range);

    const std::vector<int> small{1, 2, 3};
    // Asking for as many as there are returns the list in its own order.
    EXPECT_EQ(EnumerableRandomExtensions::TakeRandomElements(small, 3), small);
    const auto two = EnumerableRandomExtensions::TakeRandomElements(small, 2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NE(two[0], two[1]);
    EXPECT_THROW(EnumerableRandomExtensions::TakeRandomElements(small, -1), std::invalid_argument);

    std::vector<int> shuffled = big;
    EnumerableRandomExtensions::Shuffle(shuffled);
    EXPECT_EQ(std::set<int>(shuffled.begin(), shuffled.end()).size(), 1000u);
    EXPECT_NE(shuffled, big);
}

TEST(RandomExtensionsTest, SeededRunsDrawTheSameFromTheSharedGenerator) {
    std::vector<int> big(1000);
    for (int i = 0; i < 1000; ++i) big[static_cast<size_t>(i)] = i;
    std::vector<std::shared_ptr<Weighted>> weighted;
    for (int i = 1; i <= 50; ++i)
        weighted.push_back(std::make_shared<Weighted>(static_cast<float>(i)));
    // Each run builds a fresh app with its seed, and both kinds of draw use one generator, so the
    // result depends on the exact order of calls.
    auto run = [&](uint32_t seed) {
        hexpulse::test::TestApp app({.seed = seed});
        std::vector<int> draws;
        for (int i = 0; i < 16; ++i) {
            draws.push_back(EnumerableRandomExtensions::RandomElement(big));
            draws.push_back(
                static_cast<int>(EnumerableRandomExtensions::RandomElementByWeight(weighted)->w_));
        }
        return draws;
    };
    const std::vector<int> first = run(42);
    EnumerableRandomExtensions::RandomElement(big);  // draws between runs do not carry over
    EXPECT_EQ(run(42), first);
    EXPECT_NE(run(43), first);
}

TEST(TextExtensionsTest, TagsWithColoursAndInvariantNumbers) {
    EXPECT_EQ(TextExtensions::WrapInColor("time", engine::Color(0, 1, 1, 1)),
              "<color=#00FFFFFF>time</color>");
    // Channels are clamped before conversion: 2 becomes FF and -1 becomes 00; 0.5 * 255 = 127.5 is
    // rounded up to 128, hex 80.
    EXPECT_EQ(TextExtensions::WrapInColor("x", engine::Color(2, -1, 0.5f, 1)),
              "<color=#FF0080FF>x</color>");
    EXPECT_EQ(TextExtensions::WrapInMonoSpace("x", 0.5f), "<mspace=0.5em>x</mspace>");
    EXPECT_EQ(TextExtensions::WrapInSizePercent("x", 120), "<size=120%>x</size>");
    EXPECT_EQ(TextExtensions::WrapInAlpha("x", 1.0f), "<alpha=1>x</alpha>");
    EXPECT_EQ(TextExtensions::WrapInShadow("x", engine::Color(0, 0, 0, 1), {1.5f, -2.0f}),
              "<shadow=1.5,-2 #000000FF>x</shadow>");
    EXPECT_EQ(TextExtensions::WrapInOutline("x", engine::Color(1, 0, 0, 1), 0.25f,
                                            engine::Color(0, 0, 0, 0)),
              "<outline=0.25 #FF0000FF #00000000>x</outline>");
    EXPECT_EQ(TextExtensions::WrapInAlign("x", HorizontalAlignmentOptions::Center),
              "<align=Center>x</align>");
    EXPECT_EQ(TextExtensions::WrapInSprite("x", "coin"), "<sprite name=coin>x</sprite>");
}

TEST(TransformExtensionTest, PathsAndNames) {
    hexpulse::test::TestApp app;
    engine::GameObject& root = engine::GameObject::Create("Root");
    engine::GameObject& board = engine::GameObject::Create("Board(Clone)", &root.transform());
    engine::GameObject& leaf = engine::GameObject::Create("Leaf(Clone)", &board.transform());
    engine::GameObject& deepX = engine::GameObject::Create("X", &leaf.transform());
    engine::GameObject& shallowX = engine::GameObject::Create("X", &root.transform());
    // The (Clone) suffix is cut from the ancestors, but the object's own name keeps it.
    EXPECT_EQ(TransformExtension::GetFullPath(leaf.transform()), "Root/Board/Leaf(Clone)");

    std::map<std::string, engine::Transform*> names{{"Leaf(Clone)", nullptr}};
    TransformExtension::FillChildrenNames(root.transform(), names);
    EXPECT_EQ(names["X"], &shallowX.transform());  // breadth first
    EXPECT_EQ(names["Leaf(Clone)"], nullptr);      // entries already there stay
    EXPECT_NE(&deepX, &shallowX);

    TransformExtension::SetLayer(root.transform(), 5);
    EXPECT_EQ(deepX.layer(), 5);
    // From here on board, leaf, deepX and shallowX refer to destroyed objects and must not be
    // used.
    DestroyExtension::DestroyImmediateAllChildren(root.transform());
    EXPECT_EQ(root.transform().childCount(), 0u);
}

struct Node {
    int Value = 0;
    std::string _secret = "initial";
    std::shared_ptr<Node> Next;
    // DeepCopy works from this tuple; the last argument marks a field as public, and a public-only
    // copy skips those marked false.
    static auto DeepCopyFields() {
        return std::make_tuple(DeepCopyField("Value", &Node::Value, true),
                               DeepCopyField("_secret", &Node::_secret, false),
                               DeepCopyField("Next", &Node::Next, true));
    }
};

TEST(ObjectExtensionTest, DeepCopySharesNothingAndEndsOnCycles) {
    auto a = std::make_shared<Node>();
    a->Value = 1;
    a->_secret = "s";
    a->Next = std::make_shared<Node>();
    a->Next->Value = 2;
    a->Next->Next = a;  // a cycle
    auto copy = ObjectExtension::DeepCopy(a);
    ASSERT_NE(copy, a);
    EXPECT_EQ(copy->Value, 1);
    EXPECT_EQ(copy->_secret, "s");
    ASSERT_NE(copy->Next, a->Next);
    EXPECT_EQ(copy->Next->Value, 2);
    // The copy has to remember which originals it has already copied: meeting a again gives back
    // the copy of a, which ends the walk and closes the cycle among the copies.
    EXPECT_EQ(copy->Next->Next, copy);
    auto publicOnly = ObjectExtension::DeepCopy(a, true);
    EXPECT_EQ(publicOnly->_secret, "initial");
    EXPECT_EQ(publicOnly->Next->Value, 2);
    publicOnly->Next->Next.reset();  // copies of a cycle are a cycle: let them go too
    a->Next->Next.reset();           // let the originals go
    copy->Next->Next.reset();
    EXPECT_EQ(ObjectExtension::DeepCopy(std::shared_ptr<Node>()), nullptr);
}

}  // namespace
