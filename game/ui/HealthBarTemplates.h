#pragma once

namespace game {

// The health bar template ("EntityHealthView") that troops, the castle and pulse elements carry.
void RegisterHealthBarTemplates();

}  // namespace game
