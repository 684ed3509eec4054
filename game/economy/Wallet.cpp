#include "game/economy/Wallet.h"

#include "game/core/ConfigsData.h"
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
    if (property.Name() == "Resources") AddMissingKinds();
}

int Wallet::Get(CurrencyType type) const {
    auto it = _currencies.find(type);
    return it == _currencies.end() ? 0 : it->second;
}

void Wallet::FillStartingAmounts() {
    std::shared_ptr<WalletConfig> config = ConfigsData::Exists() ? ConfigsData::Wallet() : nullptr;
    for (CurrencyType type : kAllCurrencyTypes) {
        const CurrencyData* row = config ? config->GetCurrencyData(type) : nullptr;
        _currencies.emplace(type, row ? row->InitialValue : 0);
    }
}

void Wallet::AddMissingKinds() {
    for (CurrencyType type : kAllCurrencyTypes) _currencies.emplace(type, 0);
}

}  // namespace game
