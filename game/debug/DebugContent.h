#pragma once

namespace game {

// The debug menu's settings type and its templates: the menu's root, a page and one template per
// kind of element, named as the shipped DebugItemsConfig lists them.
void RegisterDebugContent();

}  // namespace game
