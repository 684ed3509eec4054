#pragma once
#include <cstdint>
#include <string>

namespace game {

// One profile as the opponent-search cards show it (sprites by name).
struct ProfileInfoData {
    std::string profileIcon;
    std::string countryFlagIcon;
    std::string nameString;
    std::string heroIcon;
    int32_t heroLevel = 0;
};

}  // namespace game
