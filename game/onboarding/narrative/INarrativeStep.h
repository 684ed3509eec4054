#pragma once
// One operation of a character dialog. Steps are plain records written inline in the dialog asset
// (by kind name in "$type"); the view runs each step's routine on the frame loop.
#include "engine/resources/Asset.h"
#include "engine/task/Task.h"

namespace game {

class NarrativeView;

class INarrativeStep : public engine::ScriptableObject {
public:
    // Performs the step on the view and waits as the kind says.
    virtual engine::Task<> Trigger(NarrativeView& view) = 0;
};

}  // namespace game
