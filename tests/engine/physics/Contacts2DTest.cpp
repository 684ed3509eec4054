/*
 * Checks when 2D contacts are reported and which colliders the point and circle queries find. The
 * fixture's balls and walls each carry a listener that appends to one shared list, so the tests
 * compare the order of the reports as well as their number. Contacts are looked for when the app
 * steps: a test moves or switches an object, steps, then reads the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

// Notes "<own object>:<other object>" for every contact its object begins.
class ContactLog : public Component, public ICollisionListener2D {
public:
    // Not owned, and used without a null check, so it must be set before the first step that could
    // begin a contact; Ball and Wall do so as they add the component.
    std::vector<std::string>* out = nullptr;
    void OnCollisionEnter2D(const Collision2D& c) override {
        out->push_back(name() + ":" + c.gameObject()->name());
    }
};

class Contacts2D : public ::testing::Test {
protected:
    hexpulse::test::TestApp app;
    std::vector<std::string> contacts;

    GameObject& Ball(const std::string& name, const glm::vec2& at, float radius = 0.5f) {
        GameObject& g = GameObject::Create(name);
        g.transform().SetPosition({at, 0.0f});
        g.AddComponent<CircleCollider2D>().SetRadius(radius);
        g.AddComponent<ContactLog>().out = &contacts;
        return g;
    }
    GameObject& Wall(const std::string& name, const glm::vec2& at, const glm::vec2& size,
                     int layer = 0) {
        GameObject& g = GameObject::Create(name);
        g.transform().SetPosition({at, 0.0f});
        g.SetLayer(layer);
        g.AddComponent<BoxCollider2D>().SetSize(size);
        g.AddComponent<ContactLog>().out = &contacts;
        return g;
    }
};

TEST_F(Contacts2D, BothSidesHearAContactOnceWhenItBegins) {
    GameObject& ball = Ball("ball", {-3, 0});
    Wall("wall", {0, 0}, {1, 4}, 3);
    app.Step();
    EXPECT_TRUE(contacts.empty());

    // The ball reaches x = -0.9 + 0.5 = -0.4, past the wall's side at -0.5.
    ball.transform().SetPosition({-0.9f, 1.5f, 0});  // touches the wall's side near its top
    app.Step();
    EXPECT_EQ(contacts, (std::vector<std::string>{"ball:wall", "wall:ball"}));
    app.Step(5);  // still touching: nothing new
    EXPECT_EQ(contacts.size(), 2u);

    ball.transform().SetPosition({-3, 0, 0});
    app.Step();
    // The ball's top is at -2.3 + 0.5 = -1.8, above the wall's bottom at -2. Parting added no
    // entry, but meeting again counts as a new contact, so the total goes from 2 to 4.
    ball.transform().SetPosition({0, -2.3f, 0});  // below the wall's bottom edge, overlapping
    app.Step();
    EXPECT_EQ(contacts.size(), 4u);

    // A collider switched off and on again starts a new contact.
    contacts.clear();
    ball.GetComponent<CircleCollider2D>()->SetEnabled(false);
    app.Step();
    ball.GetComponent<CircleCollider2D>()->SetEnabled(true);
    app.Step();
    EXPECT_EQ(contacts, (std::vector<std::string>{
                            "wall:ball", "ball:wall"}));  // the wall's collider is older now
}

TEST_F(Contacts2D, TurnedBoxesAndCirclesMeetOnlyWhenTheyReallyTouch) {
    GameObject& a = Wall("a", {0, 0}, {2, 0.2f});
    GameObject& b = Wall("b", {1.6f, 0.75f}, {2, 0.2f});
    app.Step();
    EXPECT_TRUE(contacts.empty());
    // The middle of a's end moves to about (0.707, 0.707), inside b, which starts at x = 0.6 and
    // spans y from 0.65 to 0.85.
    a.transform().SetEulerAngles({0, 0, 45});  // a's upper end now reaches b's left end
    app.Step();
    EXPECT_EQ(contacts, (std::vector<std::string>{"a:b", "b:a"}));

    contacts.clear();
    Ball("c", {5, 0}, 0.5f);
    // The centres are 1.1 apart and the radii add up to 1.0, which leaves a gap of 0.1.
    Ball("d", {6.1f, 0}, 0.5f);
    app.Step();
    EXPECT_TRUE(contacts.empty());
    // No step follows, so the queries below must see the change at once.
    b.SetActive(false);  // an inactive object neither touches nor is found

    using V = std::vector<std::string>;
    auto names = [](const std::vector<Ref<Collider2D>>& cs) {
        V out;
        for (auto& c : cs) out.push_back(c->name());
        return out;
    };
    EXPECT_EQ(names(Physics2D::OverlapPoint({5.4f, 0})), V{"c"});
    // Both centres are 0.55 away, within 0.5 + 0.1, so the circle bridges the gap between the
    // balls.
    EXPECT_EQ(names(Physics2D::OverlapCircle({5.55f, 0}, 0.1f)), (V{"c", "d"}));
    EXPECT_EQ(names(Physics2D::OverlapCircle({1.6f, 0.75f}, 0.1f)), V{});
    // This point is on a's turned long axis, about 0.85 from its centre and within its half length
    // of 1. The mask in the next check drops layer 0, where a lies.
    EXPECT_EQ(names(Physics2D::OverlapPoint({0.6f, 0.6f})), V{"a"});
    EXPECT_EQ(names(Physics2D::OverlapPoint({0.6f, 0.6f}, ~1u)), V{});
}

}  // namespace
