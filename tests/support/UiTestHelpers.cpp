/*
 * Plays a finger or a mouse on a running application and reads back what its UI draws, so tests
 * can click and can judge layouts. A click by path finds the object, projects its centre to the
 * screen and asks the event system who would take the tap there; input is injected only when that
 * answer fits. For layouts, DrawnGraphics flattens the screen canvases into one list in drawing
 * order, carrying group alpha, masks and panels down the tree. LayoutFaults depends on that order
 * to tell what lies over what, so the list must reach it unsorted.
 */
#include "tests/support/UiTestHelpers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace hexpulse::test {

engine::GameObject* UiDriver::Find(std::string_view path) {
    return engine::World::Current().Find(path);
}

std::optional<glm::vec2> UiDriver::ScreenCenter(const engine::GameObject& go) {
    const auto* rt = dynamic_cast<const engine::RectTransform*>(&go.transform());
    if (!rt) return std::nullopt;
    const engine::Rect r = rt->rect();
    // The rectangle's centre is used, not the object's position, which sits at the pivot: a
    // rectangle 100 wide with its pivot on the left edge has its local centre at x = 50.
    const glm::vec3 world = rt->TransformPoint({r.center(), 0.0f});
    const engine::Canvas* canvas = go.GetComponentInParent<engine::Canvas>();
    return engine::RectTransformUtility::WorldToScreenPoint(
        canvas ? canvas->eventCamera() : nullptr, world);
}

::testing::AssertionResult UiDriver::CheckReachable(std::string_view path, glm::vec2& at) const {
    engine::GameObject* go = Find(path);
    if (!go) return ::testing::AssertionFailure() << "no active object at '" << path << "'";
    if (!go->activeInHierarchy())
        return ::testing::AssertionFailure() << "'" << path << "' is not active";
    auto* es = engine::EventSystem::current();
    if (!es) return ::testing::AssertionFailure() << "the scene has no event system";
    auto c = ScreenCenter(*go);
    if (!c) return ::testing::AssertionFailure() << "'" << path << "' is not a UI object";
    // Written only once a centre is known, so callers may read the point only after a success.
    at = *c;
    const auto hits = es->RaycastAll(at);
    if (hits.empty())
        return ::testing::AssertionFailure()
               << "nothing takes a tap at the centre of '" << path << "'";
    engine::GameObject* top = hits.front().gameObject.get();
    // A hit on a descendant counts too, such as a label lying over its button. A hit on a parent
    // does not: it means the object itself took nothing there.
    if (!top || !top->transform().IsChildOf(go->transform()))
        return ::testing::AssertionFailure()
               << "'" << path << "' is covered by '" << (top ? top->name() : "?") << "'";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult UiDriver::ClickButton(std::string_view path, int finger) {
    glm::vec2 at;
    auto ok = CheckReachable(path, at);
    if (!ok) return ok;
    Tap(at, finger);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult UiDriver::ClickButtonWithMouse(std::string_view path) {
    glm::vec2 at;
    auto ok = CheckReachable(path, at);
    if (!ok) return ok;
    MouseClick(at);
    return ::testing::AssertionSuccess();
}

void UiDriver::TouchDown(int f, glm::vec2 p) {
    engine::InputSystem::Current().InjectTouchDown(f, p);
}
void UiDriver::TouchMove(int f, glm::vec2 p) {
    engine::InputSystem::Current().InjectTouchMove(f, p);
}
void UiDriver::TouchUp(int f, glm::vec2 p) { engine::InputSystem::Current().InjectTouchUp(f, p); }

void UiDriver::Tap(glm::vec2 p, int finger) {
    TouchDown(finger, p);
    // The frame between press and release lets the UI see them as two events in separate frames.
    Step();
    TouchUp(finger, p);
    Step();
}

void UiDriver::Drag(glm::vec2 from, glm::vec2 to, int steps, int finger) {
    TouchDown(finger, from);
    Step();
    // Counting from 1 leaves out the start point, already pressed, and makes the last move land on
    // the target. From x = 0 to x = 80 in 8 steps the moves go to 10, 20 ... 80. With zero steps
    // the loop is skipped and only the release is at the target.
    for (int i = 1; i <= steps; ++i) {
        TouchMove(finger, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        Step();
    }
    TouchUp(finger, to);
    Step();
}

void UiDriver::MouseClick(glm::vec2 p) {
    auto& in = engine::InputSystem::Current();
    // The pointer is moved before the button goes down, so the press does not start from wherever
    // the mouse was left.
    in.InjectMouseMove(p);
    in.InjectMouseButton(0, true, p);
    Step();
    in.InjectMouseButton(0, false, p);
    Step();
}

namespace {

using engine::Rect;

// A graphic this faint is no part of what a person reads.
constexpr float kSeen = 0.05f;
// Edges closer than this touch rather than overlap (rounding of scaled layouts).
constexpr float kSlack = 1.0f;

// The upright box around four corners, with depth dropped. For a turned rectangle it is larger
// than the shape: a square of side 10 turned by 45 degrees gives a box about 14.1 wide.
Rect Bounds(const std::array<glm::vec3, 4>& corners) {
    glm::vec2 lo(corners[0]), hi(corners[0]);
    for (const auto& c : corners) {
        lo = glm::min(lo, glm::vec2(c));
        hi = glm::max(hi, glm::vec2(c));
    }
    return Rect::MinMax(lo, hi);
}

Rect Intersect(const Rect& a, const Rect& b) { return engine::RectMask2D::Intersect(a, b); }

// The slack applies to each edge: with an outer box of 0..100, an inner one ending at 101 is still
// inside, one ending at 101.5 is not.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.xMin() >= outer.xMin() - kSlack && inner.xMax() <= outer.xMax() + kSlack &&
           inner.yMin() >= outer.yMin() - kSlack && inner.yMax() <= outer.yMax() + kSlack;
}

// Both sides of the shared part must exceed the slack, so a strip 200 wide and 0.5 high is no
// overlap. The shared part is written even when the answer is false.
bool Overlap(const Rect& a, const Rect& b, Rect& out) {
    out = Intersect(a, b);
    return out.width > kSlack && out.height > kSlack;
}

// The inked part of a text: from each glyph's descender to its cap height, spaces left out, so
// texts set close above one another do not count as touching through their line spacing.
std::optional<Rect> InkBox(const engine::Text& text) {
    const engine::RectTransform* rt = text.rectTransform();
    if (!rt || text.maxVisibleCharacters() <= 0) return std::nullopt;
    std::optional<Rect> box;
    for (const auto& g : text.layout().glyphs) {
        // Stopping here instead of skipping relies on glyphs being listed by rising index;
        // characters not yet revealed add no ink.
        if (g.index >= text.maxVisibleCharacters()) break;
        // Code points up to 32 are the space and control characters. Sprites are kept whatever
        // their code point, since they do draw something.
        if (!g.ch || (!g.ch->isSprite() && g.ch->codepoint <= 32)) continue;
        const float size = g.ch->size;
        // For a glyph of size 20 on a baseline at 100 the ink runs from 96 to 115.
        const std::array<glm::vec3, 4> local = {
            glm::vec3(g.rect.x, g.baseline - 0.2f * size, 0.0f),
            glm::vec3(g.rect.x + g.rect.width, g.baseline - 0.2f * size, 0.0f),
            glm::vec3(g.rect.x, g.baseline + 0.75f * size, 0.0f),
            glm::vec3(g.rect.x + g.rect.width, g.baseline + 0.75f * size, 0.0f)};
        std::array<glm::vec3, 4> world;
        for (size_t i = 0; i < 4; ++i) world[i] = rt->TransformPoint(local[i]);
        const Rect r = Bounds(world);
        // The first inked glyph starts the box and later ones widen it. A text of spaces alone
        // leaves it unset, and Walk then lists nothing for it.
        box = box ? Rect::MinMax(glm::min(box->min(), r.min()), glm::max(box->max(), r.max())) : r;
    }
    return box;
}

// Other sprites may have holes or rounded corners, so they never count as covering a text, though
// they can still be the panel a text sits on.
bool RectangularSprite(const std::string& sprite) {
    return sprite.empty() || sprite == "White" || sprite == "UISprite" || sprite == "Background";
}

// What an object inherits from those above it. Walk takes it by value, so changes made for one
// branch do not leak into its siblings.
struct WalkState {
    engine::CanvasGroup::Effective group;
    std::optional<Rect> clip;
    std::optional<Rect> panel;
    std::string panelPath;
    std::optional<Rect> scrollView;
    std::string path;
};

void Walk(const engine::GameObject& go, const engine::Canvas& canvas, WalkState state,
          std::vector<DrawnGraphic>& out) {
    if (!go.activeSelf() || go.IsDestroyQueued()) return;
    // The canvas being walked must be excepted, or the walk would end at its own root.
    if (const auto* c = go.GetComponent<engine::Canvas>();
        c && c != &canvas && c->isActiveAndEnabled() && c->drawsSeparately())
        return;  // drawn in its own turn
    state.path = state.path.empty() ? go.name() : state.path + "/" + go.name();
    go.ForEachComponent<engine::CanvasGroup>([&](engine::CanvasGroup& cg) {
        if (!cg.isActiveAndEnabled()) return;
        // The reset comes before the multiplication, so a group that ignores its parents still
        // applies its own alpha. Otherwise alphas multiply: 0.5 inside 0.5 gives 0.25.
        if (cg.ignoreParentGroups()) state.group = {};
        state.group.alpha *= cg.alpha();
    });
    const auto* rt = dynamic_cast<const engine::RectTransform*>(&go.transform());
    if (const auto* m = go.GetComponent<engine::RectMask2D>(); m && m->isActiveAndEnabled())
        if (auto r = m->ScreenRect(nullptr))
            state.clip = state.clip ? Intersect(*state.clip, *r) : *r;
    if (const auto* scroll = go.GetComponent<engine::ScrollRect>();
        scroll && scroll->isActiveAndEnabled())
        if (const engine::RectTransform* view = scroll->viewport())
            state.scrollView = Bounds(view->worldCorners());
    std::optional<Rect> ownPanel;
    go.ForEachComponent<engine::Graphic>([&](engine::Graphic& g) {
        if (!g.isActiveAndEnabled() || !rt) return;
        // The three alphas combine: group 0.5, colour 0.2 and tint 0.4 give 0.04, which is below
        // the limit, so the graphic is neither listed nor used as a panel.
        const float alpha = state.group.alpha * g.color().a * g.stateTint().a;
        if (alpha < kSeen) return;
        if (g.maskMode() == engine::MaskMode::WriteMask && !g.showMaskGraphic()) return;
        DrawnGraphic d;
        d.graphic = &g;
        d.path = state.path;
        d.clip = state.clip;
        d.panel = state.panel;
        d.panelPath = state.panelPath;
        d.scrollView = state.scrollView;
        if (const auto* text = dynamic_cast<const engine::Text*>(&g)) {
            const auto ink = InkBox(*text);
            if (!ink) return;
            d.isText = true;
            d.box = *ink;
        } else {
            const auto corners = rt->worldCorners();
            d.box = Bounds(corners);
            const auto* image = dynamic_cast<const engine::Image*>(&g);
            // Corners 0 and 1 share the left edge and 0 and 3 the bottom one when the image is
            // upright; a turned image would not fill its bounding box.
            const bool unturned = std::abs(corners[0].x - corners[1].x) < 0.01f &&
                                  std::abs(corners[0].y - corners[3].y) < 0.01f;
            // The two alpha limits differ on purpose in effect: a dim at 0.5 can cover or cut a
            // text, but only an image above 0.9 hides one text from another.
            d.panelLike = image && unturned && RectangularSprite(image->sprite()) &&
                          g.maskMode() == engine::MaskMode::None && alpha >= 0.3f;
            d.opaque = d.panelLike && alpha > 0.9f;
            if (image && !ownPanel) ownPanel = d.box;
        }
        d.shown = d.clip ? Intersect(d.box, *d.clip) : d.box;
        out.push_back(std::move(d));
    });
    // Set after the graphics loop, so an image is the panel of the objects below it and not of a
    // text on the same object.
    if (ownPanel) {
        state.panel = ownPanel;
        state.panelPath = state.path;
    }
    // Children follow their parent and siblings keep their order, which makes the list run from
    // back to front.
    for (const auto& child : go.children()) Walk(*child, canvas, state, out);
}

std::string Name(const DrawnGraphic& d) {
    std::string text;
    // The cast holds because Walk sets the flag only for a Text. The graphic is a raw pointer, so
    // the object must still be alive when faults are described.
    if (d.isText)
        text = " \"" + static_cast<const engine::Text*>(d.graphic)->GetParsedText() + "\"";
    return d.path + text;
}

std::string Describe(const Rect& r) {
    std::ostringstream s;
    s << "[" << r.xMin() << ".." << r.xMax() << " x " << r.yMin() << ".." << r.yMax() << "]";
    return s.str();
}

}  // namespace

std::vector<DrawnGraphic> DrawnGraphics() {
    std::vector<DrawnGraphic> out;
    auto* ui = engine::UiSystem::Find();
    if (!ui) return out;
    for (engine::Canvas* c : ui->SortedCanvases()) {
        if (!c->isActiveAndEnabled() || c->renderMode() == engine::RenderMode::WorldSpace) continue;
        WalkState state;
        // A nested canvas starts with a fresh state, so the groups above it are resolved here.
        // Starting from the parent matters: Walk applies the canvas's own groups, and counting
        // them twice would turn 0.5 into 0.25.
        if (const engine::GameObject* above = c->gameObject().parentObject())
            state.group = engine::CanvasGroup::Resolve(*above);
        Walk(c->gameObject(), *c, state, out);
    }
    return out;
}

std::vector<std::string> LayoutFaults(const std::vector<DrawnGraphic>& drawn) {
    std::vector<std::string> faults;
    // The size is read at the time of the call, so the list should be judged before the screen is
    // resized.
    const Rect screen{0.0f, 0.0f, static_cast<float>(engine::Screen::width),
                      static_cast<float>(engine::Screen::height)};
    auto shows = [](const DrawnGraphic& d) { return d.shown.width > 0 && d.shown.height > 0; };
    for (const DrawnGraphic& d : drawn) {
        // Graphics cut away entirely by a mask, such as rows scrolled out of view, are not judged.
        if (!shows(d)) continue;
        if (!Inside(d.shown, screen))
            faults.push_back(Name(d) + " leaves the screen: " + Describe(d.shown));
        if (d.scrollView && !Inside(d.shown, *d.scrollView))
            faults.push_back(Name(d) + " shows outside its scroll view " + Describe(*d.scrollView) +
                             ": " + Describe(d.shown));
        if (d.isText && d.panel && !Inside(d.shown, *d.panel))
            faults.push_back(Name(d) + " sticks out of its panel " + d.panelPath + " " +
                             Describe(*d.panel) + ": " + Describe(d.shown));
    }
    for (size_t i = 0; i < drawn.size(); ++i) {
        if (!drawn[i].isText || !shows(drawn[i])) continue;
        // Panels drawn after the text: one over all of it hides it (and what follows does not
        // matter); one over a part of it cuts it.
        bool covered = false;
        for (size_t k = i + 1; k < drawn.size() && !covered; ++k) {
            const DrawnGraphic& over = drawn[k];
            Rect both;
            if (!over.panelLike || !shows(over) || !Overlap(drawn[i].shown, over.shown, both))
                continue;
            covered = Inside(drawn[i].shown, over.shown);
            if (!covered)
                faults.push_back(Name(drawn[i]) + " lies partly under " + over.path + " at " +
                                 Describe(both));
        }
        if (covered) continue;
        // Starting after i reports each pair once, with the lower text named first.
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            if (!drawn[j].isText || !shows(drawn[j])) continue;
            Rect both;
            if (!Overlap(drawn[i].shown, drawn[j].shown, both)) continue;
            // A panel drawn between the two over the whole overlap hides the lower text there.
            bool hidden = false;
            for (size_t k = i + 1; k < j && !hidden; ++k)
                hidden = drawn[k].opaque && Inside(both, drawn[k].shown);
            if (!hidden)
                faults.push_back(Name(drawn[i]) + " and " + Name(drawn[j]) + " overlap at " +
                                 Describe(both));
        }
    }
    return faults;
}

std::vector<engine::ScrollRect*> ActiveScrollViews() {
    std::vector<engine::ScrollRect*> out;
    auto* ui = engine::UiSystem::Find();
    if (!ui) return out;
    auto walk = [&out](auto& self, const engine::GameObject& go) -> void {
        if (!go.activeSelf() || go.IsDestroyQueued()) return;
        if (auto* scroll = go.GetComponent<engine::ScrollRect>();
            scroll && scroll->isActiveAndEnabled() &&
            std::find(out.begin(), out.end(), scroll) == out.end())
            out.push_back(scroll);
        for (const auto& child : go.children()) self(self, *child);
    };
    for (engine::Canvas* c : ui->SortedCanvases())
        if (c->isActiveAndEnabled() && c->renderMode() != engine::RenderMode::WorldSpace)
            walk(walk, c->gameObject());
    return out;
}

}  // namespace hexpulse::test
