/*
 * Pays currency into the wallet, with a flying icon when everything it needs is present and at
 * once otherwise. A single static slot holds the provider that is asked first for a counter; an
 * open resources bar is the fallback. Fly settles its checks before it creates the window, then
 * hands the payment to the icon as a callback.
 */
#include "game/ui/FlyingPayout.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/resources/Templates.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/economy/WalletConfig.h"
#include "game/economy/WalletService.h"
#include "game/ui/FlyingCurrencyObject.h"
#include "game/ui/FlyingCurrencyWindow.h"
#include "game/ui/ResourcesWindow.h"
#include "game/ui/UIService.h"

namespace game {
namespace {
struct Provider {
    FlyingPayout::TargetProvider provider;
    // Compared as an identity tag and not dereferenced here.
    const void* owner = nullptr;
};
Provider& Current() {
    static Provider current;
    return current;
}
}  // namespace

void FlyingPayout::SetTargetProvider(TargetProvider provider, const void* owner) {
    Current() = Provider{std::move(provider), owner};
}

void FlyingPayout::ClearTargetProvider(const void* owner) {
    // A late clear from a previous owner leaves a newer owner's provider in place.
    if (Current().owner == owner) Current() = Provider{};
}

engine::RectTransform* FlyingPayout::Target(CurrencyType currencyType) {
    if (Current().provider)
        if (engine::RectTransform* t = Current().provider(currencyType)) return t;
    // Only a resources bar that is already up: asking with TryGetWindow would open the lobby's bar
    // over a level whose HUD has no counter for the kind, a second row of counters.
    auto* ui = Service::TryGet<UIService>();
    if (!ui) return nullptr;
    // The first bar that is not closing decides, even if its answer for this currency is null.
    for (const auto& r : ui->CurrentWindows())
        if (auto* bar = dynamic_cast<ResourcesWindow*>(r.get()); bar && !bar->IsClosing)
            return bar->GetFlyingCurrencyTarget(currencyType);
    return nullptr;
}

void FlyingPayout::Fly(CurrencyType currencyType, int amount, const glm::vec3& worldPosition,
                       float delay, float delayBeforeFly) {
    // Captured by value because it may run long after Fly has returned; the wallet is looked up at
    // that moment too.
    auto pay = [currencyType, amount] {
        if (auto* wallet = Service::TryGet<WalletService>()) wallet->Add(currencyType, amount);
    };
    auto config = ConfigsData::Exists() ? ConfigsData::Wallet() : nullptr;
    const CurrencyData* data = config ? config->GetCurrencyData(currencyType) : nullptr;
    engine::Camera* camera = engine::Camera::main();
    auto* ui = Service::TryGet<UIService>();
    // A non-null target therefore also proves that ui, data and camera are non-null, which the
    // lines below rely on.
    engine::RectTransform* target = ui && data && camera ? Target(currencyType) : nullptr;
    if (!target || !engine::Templates::Has(data->FlyingPrefab)) {
        pay();
        return;
    }
    FlyingCurrencyWindow& window = ui->CreateWindow<FlyingCurrencyWindow>(WindowGroup::Default);
    engine::Ref<engine::GameObject> icon =
        engine::Instantiate(data->FlyingPrefab, &window.transform());
    auto* flying = icon ? icon->GetComponent<FlyingCurrencyObject>() : nullptr;
    // An icon without the flying component could not report a landing, so it is removed and the
    // amount paid now.
    if (!flying) {
        if (icon) engine::Destroy(icon.get());
        pay();
        return;
    }
    // The start is projected to the screen, while the counter's position is used as it stands;
    // both lose their depth.
    const glm::vec3 screen = camera->WorldToScreenPoint(worldPosition);
    flying->Play(glm::vec2(screen), glm::vec2(target->position()), delay, pay, delayBeforeFly);
}

}  // namespace game
