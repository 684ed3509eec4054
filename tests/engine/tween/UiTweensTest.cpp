/*
 * Runs tweens on UI and sprite components and compares their values halfway and at the end of 0.25
 * s, which is 16 frames. Tweens on different properties of one object run side by side, and
 * killing by component stops those bound to it. The last test destroys the target while its tween
 * is running.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/SpriteTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

class UiTweens : public ::testing::Test {
protected:
    hexpulse::test::TestApp app;
    GameObject& go = GameObject::CreateWith<RectTransform>("ui");
    // The cast holds because the object was created with a RectTransform as its transform.
    RectTransform& rect = static_cast<RectTransform&>(go.transform());
};

TEST_F(UiTweens, RectCanvasGroupAndImageValues) {
    rect.SetAnchoredPosition({10, 20});
    rect.SetSizeDelta({100, 50});
    auto& group = go.AddComponent<CanvasGroup>();
    auto& image = go.AddComponent<Image>();
    image.SetColor({1, 0, 0, 1});
    image.SetFillAmount(0.0f);
    DOAnchorPos(rect, {30, 40}, 0.25f).SetEase(Ease::Linear);
    DOSizeDelta(rect, {200, 150}, 0.25f).SetEase(Ease::Linear);
    DOFade(group, 0.0f, 0.25f).SetEase(Ease::Linear);
    // A fade moves alpha and leaves the colour alone: red stays red while alpha goes from 1
    // through 0.75 to 0.5.
    DOFade(image, 0.5f, 0.25f).SetEase(Ease::Linear);
    DOFillAmount(image, 1.0f, 0.25f).SetEase(Ease::Linear);
    app.Step(8);
    EXPECT_EQ(rect.anchoredPosition(), glm::vec2(20, 30));
    EXPECT_EQ(rect.sizeDelta(), glm::vec2(150, 100));
    EXPECT_EQ(group.alpha(), 0.5f);
    EXPECT_EQ(image.color(), Color(1, 0, 0, 0.75f));
    EXPECT_EQ(image.fillAmount(), 0.5f);
    app.Step(8);
    EXPECT_EQ(rect.anchoredPosition(), glm::vec2(30, 40));
    EXPECT_EQ(group.alpha(), 0.0f);
    EXPECT_EQ(image.color().a, 0.5f);
    EXPECT_EQ(image.fillAmount(), 1.0f);
}

TEST_F(UiTweens, TextAndSpriteColoursAndKillByComponent) {
    auto& text = go.AddComponent<Text>();
    text.SetColor({0, 0, 0, 1});
    GameObject& world = GameObject::Create("sprite");
    auto& sprite = world.AddComponent<SpriteRenderer>();
    sprite.SetColor({1, 1, 1, 1});
    DOColor(text, {1, 1, 1, 0}, 0.25f).SetEase(Ease::Linear);
    DOFade(sprite, 0.0f, 0.25f).SetEase(Ease::Linear);
    Tween tint = DOColor(sprite, {0, 0, 0, 1}, 0.25f).SetEase(Ease::Linear);
    app.Step(8);
    EXPECT_EQ(text.color(), Color(0.5f, 0.5f, 0.5f, 0.5f));
    const Color halfway = sprite.color();
    // Alpha is left out of this check because both the fade and the tint write it: a colour tween
    // carries alpha too, as the text above shows.
    EXPECT_EQ(glm::vec3(halfway), glm::vec3(0.5f));
    // The count covers the fade and the tint. The text's tween is bound to another component and
    // must still reach its end.
    EXPECT_EQ(Tweens::Kill(sprite), 2);
    EXPECT_FALSE(tint.IsActive());
    app.Step(8);
    EXPECT_EQ(sprite.color(), halfway);
    EXPECT_EQ(text.color(), Color(1, 1, 1, 0));
}

TEST_F(UiTweens, DestroyedGraphicIsNeverTouched) {
    auto& image = go.AddComponent<Image>();
    Tween fade = DOFade(image, 0.0f, 1.0f);
    app.Step();
    // Destroys the object now rather than at the end of the frame, so the next step is the first
    // time the tween meets a missing target.
    DestroyImmediate(&go);
    app.Step();  // would write freed memory if the tween were not bound (the sanitizer build
                 // catches it)
    EXPECT_FALSE(fade.IsActive());
}

}  // namespace
