/*
 * Keeps the amounts in a map from currency kind to number and exposes that map to the save system
 * as one property, read and written through accessors. When the property has to be initialised,
 * the map is filled from the wallet settings. When it is validated, kinds outside the known range
 * are dropped first and the missing ones are then added at 0.
 */
#include "game/economy/Wallet.h"

#include "game/core/ConfigsData.h"
#include "game/core/save/SavedRange.h"
#include "game/economy/WalletConfig.h"

namespace game {

Wallet::Wallet() { RegisterSaveable(); }

const SavePropertyTable& Wallet::SaveProperties() const {
    using namespace save_markers;
    static const SavePropertyTable table{
        SaveProperty::Accessor<Wallet>("Resources", &Wallet::Resources, &Wallet::SetResources,
                                       S | I | V),
    };
    return table;
}

void Wallet::FillInitializableProperty(const SaveProperty& property) {
    if (property.Name() == "Resources") FillStartingAmounts();
}

void Wallet::ValidateProperty(const SaveProperty& property) {
    if (property.Name() != "Resources") return;
    // Amounts are any 32-bit number (every change saturates, negative ones included); a kind the
    // game does not have is dropped before anything looks it up.
    for (auto it = _currencies.begin(); it != _currencies.end();) {
        // The range check relies on the kinds being numbered from 0 without gaps: with five kinds,
        // 0 to 4 stay and 5 is erased. Erasing returns the next entry, so the iterator is advanced
        // only for a kept one.
        const auto kind = static_cast<int32_t>(it->first);
        if (SavedRange::Check(SaveableName(), "currency kind", kind, 0,
                              static_cast<int32_t>(kAllCurrencyTypes.size()) - 1,
                              "the amount is dropped"))
            ++it;
        else it = _currencies.erase(it);
    }
    AddMissingKinds();
}

int Wallet::Get(CurrencyType type) const {
    auto it = _currencies.find(type);
    return it == _currencies.end() ? 0 : it->second;
}

void Wallet::FillStartingAmounts() {
    std::shared_ptr<WalletConfig> config = ConfigsData::Exists() ? ConfigsData::Wallet() : nullptr;
    for (CurrencyType type : kAllCurrencyTypes) {
        const CurrencyData* row = config ? config->GetCurrencyData(type) : nullptr;
        // emplace leaves an existing entry alone, so only absent kinds get the starting amount.
        // Without settings or a row for the kind that amount is 0.
        _currencies.emplace(type, row ? row->InitialValue : 0);
    }
}

void Wallet::AddMissingKinds() {
    for (CurrencyType type : kAllCurrencyTypes) _currencies.emplace(type, 0);
}

}  // namespace game
