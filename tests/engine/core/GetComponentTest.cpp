// Component look-ups by class, base or interface answer what a plain dynamic_cast answers, also
// when many classes of different layouts are asked for in turn.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

struct IA {
    virtual ~IA() = default;
    int a = 1;
};
struct IB {
    virtual ~IB() = default;
    int b = 2;
};
struct Plain : Component {};
struct WithA : Component, IA {};
struct AFirst : IA, Component {};
struct WithAB : Component, IA, IB {};
struct BThenA : IB, Component, IA {};
struct DerivedAB : WithAB {};
template <int N>
struct Many : Component, IB {
    double pad[N + 1] = {};
};

template <typename T>
void ExpectLikeDynamicCast(const std::vector<Component*>& all) {
    for (Component* c : all) {
        EXPECT_EQ(detail::ComponentCast<T>(c), dynamic_cast<T*>(c)) << typeid(*c).name();
    }
}

TEST(GetComponentTest, CastsMatchDynamicCastForEveryLayout) {
    hexpulse::test::TestApp app;
    auto& go = GameObject::Create("many");
    std::vector<Component*> all{&go.transform(),
                                &go.AddComponent<Plain>(),
                                &go.AddComponent<WithA>(),
                                &go.AddComponent<AFirst>(),
                                &go.AddComponent<WithAB>(),
                                &go.AddComponent<BThenA>(),
                                &go.AddComponent<DerivedAB>(),
                                &go.AddComponent<Many<0>>(),
                                &go.AddComponent<Many<1>>(),
                                &go.AddComponent<Many<2>>(),
                                &go.AddComponent<Many<3>>(),
                                &go.AddComponent<Many<4>>(),
                                &go.AddComponent<Many<5>>(),
                                &go.AddComponent<Many<6>>(),
                                &go.AddComponent<Many<7>>(),
                                &go.AddComponent<Many<8>>(),
                                &go.AddComponent<Many<9>>(),
                                &go.AddComponent<Many<10>>(),
                                &go.AddComponent<Many<11>>(),
                                &go.AddComponent<Many<12>>()};
    // More classes than the remembered slots, asked twice: the second round reads what the first
    // one left, in slots other classes have since taken.
    for (int round = 0; round < 2; ++round) {
        ExpectLikeDynamicCast<IA>(all);
        ExpectLikeDynamicCast<IB>(all);
        ExpectLikeDynamicCast<WithAB>(all);
        ExpectLikeDynamicCast<Transform>(all);
        ExpectLikeDynamicCast<Many<3>>(all);
    }
    EXPECT_EQ(go.GetComponent<IB>(), static_cast<IB*>(&static_cast<WithAB&>(*all[4])));
    EXPECT_EQ(go.GetComponents<IA>().size(), 5u);
    EXPECT_EQ(go.GetComponents<IB>().size(), 16u);

    // A removed component is passed over.
    DestroyImmediate(all[4]);
    EXPECT_EQ(go.GetComponent<IB>(), static_cast<IB*>(&static_cast<BThenA&>(*all[5])));
}

}  // namespace
