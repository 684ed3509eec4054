/*
 * Sizes and places the children of layout groups, and fits objects to their content. Measuring
 * runs upwards: PreferredSizeOf asks a nested group for its Preferred size, which in turn measures
 * that group's children. Placing runs downwards: SetLayout divides a group's current rectangle
 * among its children. ForceRebuildLayoutImmediate joins the two, running the fitters from the
 * deepest object up and then the groups from the root down.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Lists the children that take part in the layout, in hierarchy order or reversed. Preferred and
// SetLayout both use it, so measuring and placing agree on who counts.
std::vector<RectTransform*> LayoutChildren(const Transform& t, bool reverse) {
    std::vector<RectTransform*> out;
    for (size_t i = 0; i < t.childCount(); ++i) {
        auto* rt = dynamic_cast<RectTransform*>(t.GetChild(i));
        if (!rt || !rt->gameObject().activeSelf() || rt->gameObject().IsDestroyQueued()) continue;
        if (auto* le = rt->gameObject().GetComponent<LayoutElement>();
            le && le->isActiveAndEnabled() && le->ignoreLayout)
            continue;
        out.push_back(rt);
    }
    if (reverse) std::reverse(out.begin(), out.end());
    return out;
}

// The anchor is read as row * 3 + column: 5 gives column 2 and row 1, the right edge at middle
// height.
int Horizontal(TextAnchor a) { return static_cast<int>(a) % 3; }
int Vertical(TextAnchor a) { return static_cast<int>(a) / 3; }

}  // namespace

// The first source with an answer wins: an enabled LayoutElement's override, an enabled group's
// own measure, the first enabled graphic with a preference, then the current size. A negative
// override falls through to the next source.
float PreferredSizeOf(const RectTransform& rt, int axis) {
    const GameObject& go = rt.gameObject();
    if (auto* le = go.GetComponent<LayoutElement>(); le && le->isActiveAndEnabled()) {
        const float v = axis == 0 ? le->preferredWidth : le->preferredHeight;
        if (v >= 0) return v;
    }
    if (auto* g = go.GetComponent<LayoutGroup>(); g && g->isActiveAndEnabled())
        return g->Preferred(axis);
    for (Graphic* gr : go.GetComponents<Graphic>()) {
        const float v = axis == 0 ? gr->preferredWidth() : gr->preferredHeight();
        if (v >= 0 && gr->isActiveAndEnabled()) return v;
    }
    return rt.rect().size()[axis];
}

float FlexibleSizeOf(const RectTransform& rt, int axis) {
    if (auto* le = rt.gameObject().GetComponent<LayoutElement>(); le && le->isActiveAndEnabled())
        return std::max(0.0f, axis == 0 ? le->flexibleWidth : le->flexibleHeight);
    return 0.0f;
}

// Along the main axis the children and gaps add up; across it the largest child decides. A
// horizontal group with padding 5 + 5, spacing 10 and children 40 and 60 wide prefers 10 + 100 +
// 10 = 120. Without children only the padding is left.
float LayoutGroup::Preferred(int axis) const {
    const auto children = LayoutChildren(transform(), false);
    const int main = isVertical() ? 1 : 0;
    const float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    const bool controls = axis == 0 ? childControlWidth : childControlHeight;
    float sum = 0, max = 0;
    for (auto* c : children) {
        // A child whose size the group does not control counts with the size it has.
        const float v = controls ? PreferredSizeOf(*c, axis) : c->rect().size()[axis];
        sum += v;
        max = std::max(max, v);
    }
    if (axis == main)
        return pad + sum + spacing * static_cast<float>(children.empty() ? 0 : children.size() - 1);
    return pad + max;
}

void LayoutGroup::SetLayout() {
    auto* self = dynamic_cast<RectTransform*>(&transform());
    if (!self) return;
    const auto children = LayoutChildren(*self, reverseArrangement);
    const Rect r = self->rect();
    const int main = isVertical() ? 1 : 0, cross = 1 - main;
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    const float inner[2] = {r.width - padding.left - padding.right,
                            r.height - padding.top - padding.bottom};

    // Sizes along the main axis: preferred (or own), then the free space shared out.
    std::vector<float> size(children.size());
    float used = spacing * static_cast<float>(children.empty() ? 0 : children.size() - 1),
          flexTotal = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        size[i] =
            control[main] ? PreferredSizeOf(*children[i], main) : children[i]->rect().size()[main];
        used += size[i];
        flexTotal += FlexibleSizeOf(*children[i], main);
    }
    const float free = inner[main] - used;
    // Only spare space is shared out; when the children need more than there is, they keep their
    // sizes and run past the far end. With 300 inside, children of 50 and 100 and spacing 10, free
    // is 140: force expand without flexible sizes adds 70 to each, while flexible sizes 1 and 3
    // without it add 35 and 105.
    if (control[main] && free > 0) {
        for (size_t i = 0; i < children.size(); ++i) {
            const float flex = expand[main] ? std::max(1.0f, FlexibleSizeOf(*children[i], main))
                                            : FlexibleSizeOf(*children[i], main);
            const float total =
                expand[main] ? std::max(flexTotal, static_cast<float>(children.size())) : flexTotal;
            if (total > 0) size[i] += free * flex / total;
        }
        used = inner[main];
    }
    // Where the run starts: the alignment places the whole run in the free space.
    const float left =
        free > 0 && !(control[main] && (expand[main] || flexTotal > 0)) ? inner[main] - used : 0.0f;
    const int alignMain = main == 0 ? Horizontal(childAlignment) : Vertical(childAlignment);
    // In a group that leaves main sizes alone, 140 free starts the run 0, 70 or 140 past the
    // padding for the three alignments.
    float pos =
        (main == 0 ? padding.left : padding.top) + left * 0.5f * static_cast<float>(alignMain);
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& c = *children[i];
        glm::vec2 sz = c.rect().size();  // before the anchors change
        // Each child is aligned across the run on its own: 40 high in 100, at middle height, it
        // sits 30 below the padding. A controlled, expanded child fills the space, so alignment
        // adds nothing.
        const float crossSize =
            control[cross] ? (expand[cross] ? inner[cross] : PreferredSizeOf(c, cross)) : sz[cross];
        const int alignCross = cross == 0 ? Horizontal(childAlignment) : Vertical(childAlignment);
        const float crossPos = (cross == 0 ? padding.left : padding.top) +
                               (inner[cross] - crossSize) * 0.5f * static_cast<float>(alignCross);
        // Children hang from the group's top-left corner, as the layout drives their anchors.
        c.SetAnchorMin({0, 1});
        c.SetAnchorMax({0, 1});
        if (control[main]) sz[main] = size[i];
        if (control[cross]) sz[cross] = crossSize;
        c.SetSizeDelta(sz);
        const float x = main == 0 ? pos : crossPos;  // distance from the left edge
        const float y = main == 1 ? pos : crossPos;  // distance from the top edge
        const glm::vec2 pv = c.pivot();
        // The position is that of the pivot, with y pointing up while the layout counts down from
        // the top. At x = 10, y = 5, a 40x20 child with a centred pivot goes to (30, -15).
        c.SetAnchoredPosition({x + sz.x * pv.x, -(y + sz.y * (1.0f - pv.y))});
        pos += size[i] + spacing;
    }
}

void ContentSizeFitter::Fit() {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (!rt) return;
    if (horizontalFit == FitMode::PreferredSize)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, PreferredSizeOf(*rt, 0));
    // Measured after the width is set, so a preferred height that depends on the width sees the
    // new one.
    if (verticalFit == FitMode::PreferredSize)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, PreferredSizeOf(*rt, 1));
}

namespace {
// An inactive or dying object cuts off its whole subtree. Whether the components are enabled is
// checked later, by the rebuild.
void Collect(GameObject& go, int depth, std::vector<std::pair<int, GameObject*>>& out) {
    if (!go.activeSelf() || go.IsDestroyQueued()) return;
    if (go.GetComponent<LayoutGroup>() || go.GetComponent<ContentSizeFitter>())
        out.push_back({depth, &go});
    for (auto& c : go.children()) Collect(*c, depth + 1, out);
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    std::vector<std::pair<int, GameObject*>> items;
    Collect(root.gameObject(), 0, items);
    if (items.empty()) return;
    std::stable_sort(items.begin(), items.end(),
                     [](auto& a, auto& b) { return a.first > b.first; });
    // Deepest first, so an outer fitter measures children that already have their fitted sizes.
    for (auto& [d, go] : items)
        if (auto* f = go->GetComponent<ContentSizeFitter>(); f && f->isActiveAndEnabled()) f->Fit();
    // Walking the list backwards puts the shallowest first: SetLayout reads the group's own
    // rectangle, which an outer group may just have changed.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (auto* g = it->second->GetComponent<LayoutGroup>(); g && g->isActiveAndEnabled())
            g->SetLayout();
}

}  // namespace engine
