// What moves on the lobby's screens and the heroes' stat sheets under the hero panel: the arrow
// that hops over an affordable upgrade, the lobby's drifting backdrop and the hero preview's
// drifting wall, each seen in two frames, and every text of these screens clear of the others and
// inside the picture and its view, on a phone and in a landscape window.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "game/economy/HeroData.h"
#include "game/economy/StatView.h"
#include "game/economy/UpgradeView.h"
#include "game/economy/UpgradesConfig.h"
#include "game/economy/UpgradesList.h"
#include "game/screens/HeroCardView.h"
#include "game/screens/HeroCollectionView.h"
#include "game/screens/HeroWindow.h"
#include "game/screens/HomeWindow.h"
#include "game/ui/ResourcesWindow.h"
#include "game/ui/UIBounce.h"
#include "game/ui/UiBuilder.h"
#include "tests/game/screens/ScreensFixture.h"

using namespace game;

namespace {

struct Box {
    float left = 1e30f, bottom = 1e30f, right = -1e30f, top = -1e30f;
    bool Empty() const { return left >= right || bottom >= top; }
    void Add(glm::vec2 p) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    Box Cut(const Box& o) const {
        return {std::max(left, o.left), std::max(bottom, o.bottom), std::min(right, o.right),
                std::min(top, o.top)};
    }
    bool Overlaps(const Box& o) const { return !Cut(o).Empty(); }
};

// Where a text's letters lie on the screen (picture pixels), cut to the masks above it; empty when
// nothing of it shows.
Box InkOf(const engine::Text& text) {
    Box ink;
    const auto* rt = dynamic_cast<const engine::RectTransform*>(&text.transform());
    if (!rt) return ink;
    for (const auto& g : text.layout().glyphs)
        for (glm::vec2 corner : {g.rect.min(), g.rect.max()})
            ink.Add(glm::vec2(rt->TransformPoint({corner, 0.0f})));
    for (auto* t = text.transform().parent(); t && !ink.Empty(); t = t->parent())
        if (auto* mask = t->gameObject().GetComponent<engine::RectMask2D>())
            if (auto r = mask->ScreenRect(nullptr))
                ink = ink.Cut({r->xMin(), r->yMin(), r->xMax(), r->yMax()});
    return ink;
}

// The object's path from its root, as the UI driver finds objects.
std::string PathOf(const engine::GameObject& go) {
    std::string path = go.name();
    for (const engine::Transform* t = go.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

class ScreenMotionTest : public hexpulse::test::ScreensFixture {
protected:
    ScreenMotionTest() {
        Service::GameFlow().SetState(GameState::Lobby);
        LoadSave();
        Service::Level().SetCurrentLevelNo(5);
    }
    ~ScreenMotionTest() override {
        engine::Screen::aspectWidth = engine::Screen::aspectHeight = 0;
        engine::Screen::SetWindowSize(720, 1280);
    }

    void SetLevel(const std::string& name, int level) {
        auto levels = Service::Upgrades().UpgradesLevels();
        levels[name] = level;
        Service::Upgrades().SetUpgradesLevels(levels);
    }
    void OpenLobby() {
        Service::UI().CreateWindow<HomeWindow>(WindowGroup::Default);
        Service::UI().CreateWindow<ResourcesWindow>(WindowGroup::Overlay);
        app.Step(3);
    }
    void OpenHeroes() {
        OpenLobby();
        ASSERT_TRUE(ui.ClickButton("HeroTab"));
        app.Step(4);
    }
    // The stat sheet's card of one hero.
    static UpgradeView* Sheet(const std::string& hero) {
        engine::GameObject* list = hexpulse::test::UiDriver::Find("HeroStats");
        for (size_t i = 0; list && i < list->transform().childCount(); ++i)
            if (engine::GameObject& card = list->transform().GetChild(i)->gameObject();
                card.name() == hero)
                return card.GetComponent<UpgradeView>();
        return nullptr;
    }
    static Box ScreenBox(const engine::Transform& t) {
        Box b;
        for (const glm::vec3& c : static_cast<const engine::RectTransform&>(t).worldCorners())
            b.Add(glm::vec2(c));
        return b;
    }
    // Pixels of the last frame inside a box (picture pixels), in rows from the bottom.
    std::vector<engine::Color32> Pixels(const Box& b) {
        const engine::PixelRect area = engine::Screen::area();
        std::vector<engine::Color32> out;
        for (int y = static_cast<int>(b.bottom); y < static_cast<int>(b.top); ++y)
            for (int x = static_cast<int>(b.left); x < static_cast<int>(b.right); ++x)
                out.push_back(render.ReadPixel(area.x + x, area.y + y).value_or(engine::Color32{}));
        return out;
    }
    static int Differing(const std::vector<engine::Color32>& a,
                         const std::vector<engine::Color32>& b) {
        int n = 0;
        for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) n += Near(a[i], b[i], 3) ? 0 : 1;
        return n;
    }

    // Every visible text of the open windows: overlaps with another and letters outside the
    // picture, one line each. A text under a window drawn over it (an opaque page) is not seen.
    static std::vector<std::string> UnreadableTexts() {
        struct Shown {
            std::string path;
            Box ink;
        };
        struct Page {
            std::pair<int, size_t> order;  // its layer, then when it opened
            Window* window;
            Box cover;  // where its own opaque background hides what is under it
        };
        std::vector<Page> pages;
        const auto& windows = Service::UI().CurrentWindows();
        for (size_t i = 0; i < windows.size(); ++i) {
            Window* w = windows[i].get();
            if (!w) continue;
            const auto* canvas =
                w->transform().parent()
                    ? w->transform().parent()->gameObject().GetComponent<engine::Canvas>()
                    : nullptr;
            Box cover;
            if (auto* back = w->gameObject().GetComponent<engine::Image>())
                if (back->color().a >= 0.99f) cover = ScreenBox(w->transform());
            pages.push_back({{canvas ? canvas->sortingOrder() : 0, i}, w, cover});
        }
        const auto covered = [&](const Page& page, const Box& ink) {
            for (const Page& over : pages)
                if (over.order > page.order && !over.cover.Empty() &&
                    over.cover.Cut(ink).left == ink.left &&
                    over.cover.Cut(ink).right == ink.right && over.cover.Cut(ink).top == ink.top &&
                    over.cover.Cut(ink).bottom == ink.bottom)
                    return true;
            return false;
        };
        std::vector<Shown> shown;
        for (const Page& page : pages)
            for (engine::Text* text : page.window->GetComponentsInChildren<engine::Text>()) {
                if (!text->isActiveAndEnabled() || text->GetParsedText().empty()) continue;
                const Box ink = InkOf(*text);
                if (ink.Empty() || covered(page, ink)) continue;
                std::string path = text->gameObject().name();
                for (auto* t = text->transform().parent(); t && t != &page.window->transform();
                     t = t->parent())
                    path = t->gameObject().name() + "/" + path;
                shown.push_back({path, ink});
            }
        const Box picture{0.0f, 0.0f, static_cast<float>(engine::Screen::width),
                          static_cast<float>(engine::Screen::height)};
        std::vector<std::string> problems;
        for (size_t i = 0; i < shown.size(); ++i) {
            const Box& a = shown[i].ink;
            if (a.left < picture.left - 0.5f || a.bottom < picture.bottom - 0.5f ||
                a.right > picture.right + 0.5f || a.top > picture.top + 0.5f)
                problems.push_back(shown[i].path + " leaves the picture");
            for (size_t j = i + 1; j < shown.size(); ++j)
                if (a.Overlaps(shown[j].ink))
                    problems.push_back(shown[i].path + " overlaps " + shown[j].path);
        }
        return problems;
    }
    static std::string Lines(const std::vector<std::string>& lines) {
        std::string all;
        for (const auto& l : lines) all += l + "\n";
        return all;
    }
};

TEST_F(ScreenMotionTest, HeroesTabListsEveryHeroWithAllItsStatsAndItsArrowHopsWhileAffordable) {
    Service::Wallet().Add(CurrencyType::Coin, 70);
    Service::Level().MaxReachedWaveId = 1;  // a wave of level 5 won: both heroes are unlocked
    SetLevel("HeroRanger", 2);              // 120 for its next step: more than the purse holds
    OpenHeroes();
    auto* list = hexpulse::test::UiDriver::Find("HeroStats");
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->GetComponent<UpgradesList>(), nullptr);

    // One card per hero, in the settings' order, each with a line for every stat of its level.
    std::vector<std::string> heroes;
    for (const auto& data : ConfigsData::Upgrades()->UpgradeDatas)
        if (std::dynamic_pointer_cast<HeroData>(data)) heroes.push_back(data->name);
    ASSERT_EQ(heroes, (std::vector<std::string>{"HeroPaladin", "HeroRanger"}));
    ASSERT_EQ(list->transform().childCount(), heroes.size());
    for (size_t i = 0; i < heroes.size(); ++i) {
        SCOPED_TRACE(heroes[i]);
        EXPECT_EQ(list->transform().GetChild(i)->gameObject().name(), heroes[i]);
        UpgradeView* view = Sheet(heroes[i]);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->statsParent->childCount(), view->_upgradeData->Stats.size());
        EXPECT_EQ(view->statsParent->childCount(), 5u) << "the shipped heroes have five stats";
    }
    // The lines read on the display's scale the heroes are authored on.
    UpgradeView& paladin = *Sheet("HeroPaladin");
    UpgradeView& ranger = *Sheet("HeroRanger");
    const auto line = [](UpgradeView& view, size_t i) {
        auto* stat = view.statsParent->GetChild(i)->gameObject().GetComponent<StatView>();
        return stat->nameText->text() + " " + stat->valueText->text();
    };
    EXPECT_EQ(line(paladin, 0), "Damage 100%");
    EXPECT_EQ(line(paladin, 1), "Health 100%");
    EXPECT_EQ(paladin._upgradeNameText->text(), "Paladin");
    EXPECT_EQ(paladin._levelText->text(), "Lv 1");
    EXPECT_EQ(ranger._levelText->text(), "Lv 2");
    EXPECT_EQ(paladin._priceText->text(), "50<sprite name=\"coin\">");
    EXPECT_EQ(ranger._priceText->text(), "120<sprite name=\"coin\">");
    EXPECT_TRUE(paladin.upgradeArrow->gameObject().activeSelf());
    EXPECT_TRUE(paladin._button->interactable());
    EXPECT_FALSE(ranger.upgradeArrow->gameObject().activeSelf());
    EXPECT_FALSE(ranger._button->interactable());

    // A finger pushing the details panel up scrolls the page to its end, where the sheets are on
    // the screen; the arrow hops over its button.
    auto* scroll = list->GetComponentInParent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    ASSERT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    ui.Drag({200, 250}, {200, 1100}, 12);
    app.Step(2);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 0.01f);
    engine::Transform& arrow = *paladin.upgradeArrow;
    auto& bounce = *arrow.gameObject().GetComponent<UIBounce>();
    ASSERT_TRUE(bounce.IsActive());
    // Where the arrow rests and the room it hops into, with a margin round it.
    const float hop = bounce.bounceHeight;
    Box rest = ScreenBox(arrow);
    rest.bottom -= rest.top - rest.bottom;  // it may be anywhere in its hop now
    Box room{rest.left - 4.0f, rest.bottom - 4.0f, rest.right + 4.0f, rest.top + hop + 4.0f};
    const float low = ScreenBox(arrow).bottom;
    Shot("hero-stats-1");
    const auto first = Pixels(room);
    app.Step(9);
    Shot("hero-stats-2");
    const auto second = Pixels(room);
    EXPECT_NE(ScreenBox(arrow).bottom, low) << "the arrow has moved";
    EXPECT_GT(Differing(first, second), 40) << "and the picture shows it";
    // It never leaves its card, and never rises above its hop.
    const Box card = ScreenBox(paladin.transform());
    for (int f = 0; f < 64; ++f) {
        app.Step();
        const Box now = ScreenBox(arrow);
        ASSERT_TRUE(now.Cut(card).left == now.left && now.Cut(card).top == now.top) << f;
        ASSERT_LE(now.top, room.top) << f;
    }
    // The arrow is drawn in the button's green, the card's level plate in gold.
    const glm::vec2 a = *hexpulse::test::UiDriver::ScreenCenter(arrow.gameObject());
    EXPECT_TRUE(Near(At(int(a.x), 1279 - int(a.y) - 6), Byte(ui::colors::Green))) << "arrow";
    const glm::vec2 plate = *hexpulse::test::UiDriver::ScreenCenter(
        paladin._levelText->transform().parent()->gameObject());
    EXPECT_TRUE(Near(At(int(plate.x) - 60, 1279 - int(plate.y)), Byte(ui::colors::Gold)))
        << "plate";
    EXPECT_TRUE(UnreadableTexts().empty()) << Lines(UnreadableTexts());

    // Its button buys: the level rises, the purse falls to 20, and no hero is affordable now, so
    // every arrow is gone.
    ASSERT_TRUE(ui.ClickButton(PathOf(paladin._button->gameObject())));
    EXPECT_EQ(Service::Upgrades().GetUpgradeLevel(*paladin._upgradeData), 2);
    EXPECT_EQ(Service::Wallet().GetAmountOf(CurrencyType::Coin), 20);
    EXPECT_EQ(paladin._levelText->text(), "Lv 2");
    EXPECT_EQ(paladin._priceText->text(), "100<sprite name=\"coin\">");
    EXPECT_EQ(line(paladin, 0), "Damage 200%");
    for (const auto& hero : heroes)
        EXPECT_FALSE(Sheet(hero)->upgradeArrow->gameObject().activeSelf()) << hero;
}

// The purse alone decides whether a sheet's upgrade can be paid; a hero the game has not unlocked
// yet keeps its sheet's button (and arrow) out of reach until it is unlocked on its card.
TEST_F(ScreenMotionTest, ALockedHerosSheetSellsNothingUntilTheHeroIsUnlocked) {
    Service::Wallet().Add(CurrencyType::Coin, 500);
    Service::Wallet().Add(CurrencyType::Gems, 50);  // the Ranger's amount: it may be unlocked
    OpenHeroes();
    // Level 5 with no wave won yet: the Paladin (from level 3) is unlocked, the Ranger (5) not.
    UpgradeView& paladin = *Sheet("HeroPaladin");
    UpgradeView& ranger = *Sheet("HeroRanger");
    ASSERT_TRUE(Service::Upgrades().IsUnlocked(*paladin._upgradeData));
    ASSERT_FALSE(Service::Upgrades().IsUnlocked(*ranger._upgradeData));
    ASSERT_TRUE(Service::Upgrades().CanUpgrade(ranger._upgradeData.get())) << "the purse covers it";

    auto* scroll = Sheet("HeroRanger")->GetComponentInParent<engine::ScrollRect>();
    scroll->SetVerticalNormalizedPosition(0.0f);
    app.Step(2);
    Shot("hero-stats-locked");
    EXPECT_TRUE(paladin.upgradeArrow->gameObject().activeInHierarchy());
    EXPECT_FALSE(ranger.upgradeArrow->gameObject().activeInHierarchy());
    EXPECT_FALSE(ui.ClickButton(PathOf(ranger._button->gameObject())));
    // A wallet change redraws the sheet, and the lock holds.
    Service::Wallet().Add(CurrencyType::Coin, 1);
    app.Step();
    EXPECT_FALSE(ui.ClickButton(PathOf(ranger._button->gameObject())));
    EXPECT_EQ(Service::Upgrades().GetUpgradeLevel(*ranger._upgradeData), 1);
    EXPECT_EQ(Service::Wallet().GetAmountOf(CurrencyType::Coin), 501);

    // Unlocked by its Gems amount on the hero card, the Ranger's sheet sells its next level.
    scroll->SetVerticalNormalizedPosition(1.0f);
    app.Step(2);
    auto* window = dynamic_cast<HeroWindow*>(Service::UI().CurrentWindows().back().get());
    ASSERT_NE(window, nullptr);
    HeroCardView* card = nullptr;
    for (const auto& c : window->HeroCollectionView->HeroCardViews())
        if (c->HeroData->name == "HeroRanger") card = c.get();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(ui.ClickButton(PathOf(*card->unlockByGemsButton)));
    ASSERT_TRUE(Service::Upgrades().IsUnlocked(*ranger._upgradeData));
    scroll->SetVerticalNormalizedPosition(0.0f);
    app.Step(2);
    EXPECT_TRUE(ranger.upgradeArrow->gameObject().activeInHierarchy());
    ASSERT_TRUE(ui.ClickButton(PathOf(ranger._button->gameObject())));
    EXPECT_EQ(Service::Upgrades().GetUpgradeLevel(*ranger._upgradeData), 2);
    EXPECT_EQ(Service::Wallet().GetAmountOf(CurrencyType::Coin), 501 - 60);
    EXPECT_EQ(ranger._levelText->text(), "Lv 2");
}

TEST_F(ScreenMotionTest, LobbyBackdropDriftsBehindTheMenu) {
    OpenLobby();
    // The backdrop between the board cells and the tab bar: its honeycomb moves.
    const Box band{0.0f, 160.0f, 720.0f, 200.0f};
    Shot("lobby-1");
    const auto before = Pixels(band);
    app.Step(32);
    Shot("lobby-2");
    EXPECT_GT(Differing(before, Pixels(band)), 400) << "the backdrop drifts";
    // The start button stays as it was, and the texts over the backdrop stay apart.
    EXPECT_TRUE(Near(At(170, 710), Byte(ui::colors::Green))) << "start";
    EXPECT_TRUE(UnreadableTexts().empty()) << Lines(UnreadableTexts());
}

TEST_F(ScreenMotionTest, HeroPreviewWallDriftsBehindTheHero) {
    OpenLobby();
    ASSERT_TRUE(ui.ClickButton("HeroTab"));
    app.Step(10);
    // The top of the preview, above the hero's head.
    const Box wall{44.0f, 1280.0f - 560.0f, 276.0f, 1280.0f - 530.0f};
    Shot("heroes-1");
    const auto before = Pixels(wall);
    app.Step(64);
    Shot("heroes-2");
    EXPECT_GT(Differing(before, Pixels(wall)), 100) << "the wall drifts";
}

// The same screens in a landscape window: one layout scaled between bars, still readable.
TEST_F(ScreenMotionTest, ScreensStayReadableAtPhoneAndLandscapeSizes) {
    Service::Wallet().Add(CurrencyType::Coin, 30);
    struct Size {
        int w, h;
    };
    for (const Size size : {Size{720, 1280}, Size{1200, 700}}) {
        const std::string where = std::to_string(size.w) + "x" + std::to_string(size.h);
        SCOPED_TRACE(where);
        engine::render::RenderSystem::Install(app.app(),
                                              {.backend = engine::render::Backend::Offscreen,
                                               .width = size.w,
                                               .height = size.h,
                                               .title = "screens",
                                               .aspectWidth = 9,
                                               .aspectHeight = 16});
        Service::UI().CloseAll();
        app.Step(2);
        OpenLobby();
        EXPECT_TRUE(UnreadableTexts().empty()) << "menu\n" << Lines(UnreadableTexts());
        // Each scrolling page at its top and at its end, where the heroes' stat sheets are.
        for (const char* tab : {"ShopTab", "HeroTab"}) {
            ASSERT_TRUE(ui.ClickButton(tab));
            app.Step(6);
            Shot(std::string(tab) + "-top-" + where);
            EXPECT_TRUE(UnreadableTexts().empty()) << tab << "\n" << Lines(UnreadableTexts());
            Window* page = Service::UI().CurrentWindows().back().get();
            auto* scroll = page->GetComponentInChildren<engine::ScrollRect>();
            ASSERT_NE(scroll, nullptr);
            ASSERT_TRUE(scroll->vertical);
            scroll->SetVerticalNormalizedPosition(0.0f);
            app.Step(20);  // the arrows hop meanwhile
            Shot(std::string(tab) + "-end-" + where);
            EXPECT_TRUE(UnreadableTexts().empty()) << tab << " at its end\n"
                                                   << Lines(UnreadableTexts());
            // What scrolled out is cut at the view's top edge: a band just above it shows only
            // the page's own background.
            const Box view = ScreenBox(*scroll->viewport());
            const std::vector<engine::Color32> band =
                Pixels({view.left + 4.0f, view.top + 1.0f, view.right - 4.0f, view.top + 4.0f});
            ASSERT_FALSE(band.empty());
            EXPECT_EQ(std::count_if(band.begin(), band.end(),
                                    [&](engine::Color32 c) { return !Near(c, band.front(), 3); }),
                      0)
                << tab;
            EXPECT_TRUE(Near(band.front(), {26, 36, 61, 255})) << tab;
        }
        // The heroes' page ends with the last hero's sheet wholly in its view.
        ASSERT_NE(Sheet("HeroRanger"), nullptr);
        const Box last = ScreenBox(Sheet("HeroRanger")->transform());
        const Box view =
            ScreenBox(*Sheet("HeroRanger")->GetComponentInParent<engine::ScrollRect>()->viewport());
        EXPECT_TRUE(last.Cut(view).bottom == last.bottom && last.Cut(view).top == last.top);
    }
}

}  // namespace
