#include "game/economy/CurrencyView.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/economy/WalletConfig.h"
#include "game/economy/WalletService.h"
#include "game/platform/FeedbackService.h"

namespace game {

void CurrencyView::Awake() {
    if (auto config = ConfigsData::Exists() ? ConfigsData::Wallet() : nullptr)
        if (const CurrencyData* row = config->GetCurrencyData(_currencyType))
            if (engine::Image* icon = _iconImage.get()) icon->SetSprite(row->Icon);
    // The handler holds the view by a weak handle: a wallet that outlives the registry entry the
    // view unsubscribes from can never call into a destroyed view.
    _onChanged = Service::Wallet().OnChanged.Add(
        [self = engine::Ref<CurrencyView>(*this)](CurrencyType t, int amount) {
            if (CurrencyView* view = self.get()) view->ListenOnChanged(t, amount);
        },
        this);
}

void CurrencyView::OnEnable() {
    ListenOnChanged(_currencyType, Service::Wallet().GetAmountOf(_currencyType));
}

void CurrencyView::OnDestroy() {
    // Without a wallet (the registry went first, the application is ending) nothing is left to
    // unsubscribe from. By owner, not by handle: handle numbers are per event, so a handle taken
    // from another wallet could name someone else's subscription here.
    if (_onChanged)
        if (WalletService* wallet = Service::TryGet<WalletService>())
            wallet->OnChanged.RemoveOwner(this);
    _onChanged = {};
}

void CurrencyView::ListenOnChanged(CurrencyType currencyType, int currentAmount) {
    if (currencyType != _currencyType) return;
    engine::Text* text = _amountText.get();
    if (!text) return;
    try {
        fmt::dynamic_format_arg_store<fmt::format_context> args;
        args.push_back(currentAmount);
        text->SetText(fmt::vformat(_amountFormat, args));
    } catch (const fmt::format_error&) {
        // An authored format that does not parse shows the bare amount rather than nothing.
        engine::Debug::LogWarning("Bad amount format on " + name() + ": " + _amountFormat);
        text->SetText(std::to_string(currentAmount));
    }
    Service::Feedbacks().Play(HapticType::Light);
}

}  // namespace game
