#pragma once
#include <map>
#include <string>

#include "game/core/save/ISaveable.h"

#include "game/economy/CurrencyType.h"

namespace game {

// The saved amounts of the five currencies.
class Wallet : public ISaveable {
public:
    using Currencies = std::map<CurrencyType, int>;

    // Registers with the save service, which must exist.
    Wallet();

    std::string SaveableName() const override { return "Wallet"; }
    const SavePropertyTable& SaveProperties() const override;
    void FillInitializableProperty(const SaveProperty& property) override;
    void ValidateProperty(const SaveProperty& property) override;

    const Currencies& Resources() const { return _currencies; }
    void SetResources(Currencies value) { _currencies = std::move(value); }

    // 0 for a kind the map lacks (only before the save has loaded).
    int Get(CurrencyType type) const;
    void Set(CurrencyType type, int amount) { _currencies[type] = amount; }

    // Missing from the save: every kind at its starting amount.
    void FillStartingAmounts();
    // After loading: a kind the save lacks starts at 0.
    void AddMissingKinds();

private:
    Currencies _currencies;
};

}  // namespace game
