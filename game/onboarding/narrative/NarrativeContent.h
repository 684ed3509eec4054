#pragma once

namespace game {

// The dialogs' settings types and step kinds, and the dialog overlay's templates.
void RegisterNarrativeContent();

}  // namespace game
