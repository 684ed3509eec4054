#pragma once
// Vertical and horizontal layout groups: their active children in sibling order, one after another,
// with padding and spacing, aligned in the group's rectangle. A group that controls a child's size
// gives it its preferred size (or stretches it over the free space when forced to expand);
// otherwise the child keeps its own size. A content size fitter sizes an object to what its content
// prefers. Layouts rebuild every frame after the late update, or at once with LayoutRebuilder.
#include "engine/core/Component.h"

namespace engine {

class RectTransform;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool reverseArrangement = false;

    // The size the group wants along an axis (0 horizontal, 1 vertical), from its children.
    float Preferred(int axis) const;
    // Places the children now.
    void SetLayout();

    virtual bool isVertical() const = 0;
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    bool isVertical() const override { return true; }
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    bool isVertical() const override { return false; }
};

class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void Fit();
};

// The preferred size of any UI object along an axis: its layout element's override, its layout
// group's, its graphic's (texts, images), else its current size.
float PreferredSizeOf(const RectTransform& rt, int axis);
float FlexibleSizeOf(const RectTransform& rt, int axis);

class LayoutRebuilder {
public:
    // Fits and lays out the subtree under `root` now (deepest fitters first, then groups from the
    // top).
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // Layouts are rebuilt every frame anyway; kept so callers can say what they mean.
    static void MarkLayoutForRebuild(RectTransform&) {}
};

}  // namespace engine
