/*
 * Tells which groups of fields a step's kind uses, and loads the step. Each question compares the
 * kind with fixed values, so one kind may answer yes to several: Narrative_And_Highlight uses a
 * button, a dialog and the highlight fields. Read loads every field whatever the kind is, so the
 * answers do not affect loading.
 */
#include "game/flow/tutorial/TutorialStep.h"

namespace game {

using Kind = game::UITutorialInteractionType;

// The header's world-space, dim and mask size questions all forward to this one, so a kind added
// here gains those fields as well.
bool TutorialStep::IsHighlight() const {
    return _uiTutorialInteractionType == Kind::Tap ||
           _uiTutorialInteractionType == Kind::Scroll_And_Tap ||
           _uiTutorialInteractionType == Kind::Narrative_And_Highlight;
}

bool TutorialStep::CanShowDuration() const {
    return _uiTutorialInteractionType == Kind::LockUIInput ||
           _uiTutorialInteractionType == Kind::Delay;
}

// Scroll_And_Tap is a highlight too, yet it is absent here: its target belongs to
// CanShowScrollRectTarget.
bool TutorialStep::CanShowButtonName() const {
    return _uiTutorialInteractionType == Kind::Tap ||
           _uiTutorialInteractionType == Kind::Narrative_And_Highlight;
}

bool TutorialStep::CanShowScrollRectTarget() const {
    return _uiTutorialInteractionType == Kind::Scroll_And_Tap;
}

bool TutorialStep::CanShowDialogName() const {
    return _uiTutorialInteractionType == Kind::Narrative ||
           _uiTutorialInteractionType == Kind::Narrative_And_Highlight;
}

bool TutorialStep::CanShowVideoTutorialName() const {
    return _uiTutorialInteractionType == Kind::VideoTutorial;
}

bool TutorialStep::CanShowImageTutorialName() const {
    return _uiTutorialInteractionType == Kind::ImageTutorial;
}

bool TutorialStep::CanShowDragDropOnHexParams() const {
    return _uiTutorialInteractionType == Kind::DragDropOnHexMap;
}

bool TutorialStep::CanShowClickOnHexParams() const {
    return _uiTutorialInteractionType == Kind::ClickOnHexMap;
}

// The strings are the field names looked up in the asset, so renaming a member must not change its
// string.
void TutorialStep::Read(const engine::AssetReader& r) {
    r.Field("_uiTutorialInteractionType", _uiTutorialInteractionType);
    r.Field("IsWorldSpace", IsWorldSpace);
    r.Field("ShowDim", ShowDim);
    r.Field("DimFadeDelay", DimFadeDelay);
    r.Field("Duration", Duration);
    r.Field("ButtonName", ButtonName);
    r.Field("OverrideInvertedMaskSize", OverrideInvertedMaskSize);
    r.Field("InvertedMaskSize", InvertedMaskSize);
    r.Field("ScrollRectTargetName", ScrollRectTargetName);
    r.Field("TargetScrollRectPosition", TargetScrollRectPosition);
    r.Field("DialogName", DialogName);
    r.Field("VideoTutorialName", VideoTutorialName);
    r.Field("ImageTutorialName", ImageTutorialName);
    r.Field("HexDragStartCoords", HexDragStartCoords);
    r.Field("HexDragEndCoords", HexDragEndCoords);
    r.Field("HexClickCoords", HexClickCoords);
}

}  // namespace game
