#pragma once
#include <string>

#include "game/debug/DDMContext.h"

namespace game {

// The debug menu's wallet page: one amount entry per currency, whose "Add" button adds what is
// typed (negative amounts lower the total).
class WalletSubmenu {
public:
    // The page's content builder.
    static void Build(const DDMContext& context);
    // Add the typed amount of Gold (soft) or Gems (hard).
    static void OnSoftSet(const std::string& value);
    static void OnHardSet(const std::string& value);
};

}  // namespace game
