#pragma once
#include <string>

namespace game {

// The sprites of a unit's parts (sprite names).
struct UnitSpriteData {
    std::string HeadSprite;
    std::string BodySprite;
    std::string FrontSprite;
    std::string BackSprite;
    std::string WeaponSprite;
};

}  // namespace game
