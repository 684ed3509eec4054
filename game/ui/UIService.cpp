/*
 * Keeps each window in one of two lists, open or hidden, and moves it between them as it opens and
 * closes. Every way of opening first looks for a hidden match, else instantiates a template, and
 * ends in AddNewWindow, which shows the window and hooks its Closing event; that hook does the
 * bookkeeping of closing. Damage numbers take a separate path through the object pools, with a map
 * that remembers the stacked number of each receiver. The lists and the map hold Refs that can go
 * empty, so they are pruned before lookups. The service must be owned by a shared_ptr, because the
 * closing hook holds it weakly.
 */
#include "game/ui/UIService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/resources/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "game/core/ConfigsData.h"
#include "game/core/pools/PoolsService.h"
#include "game/ui/DamageView.h"
#include "game/ui/FlyingCurrencyWindow.h"
#include "game/ui/WindowTemplates.h"
#include "game/ui/WindowsConfig.h"

namespace game {

// Canvases are made first and don't depend on the window list: without a config the table of types
// stays empty. A validation problem or an unregistered name is logged, and the remaining windows
// still register.
UIService::UIService() {
    SetupWindowGroups();
    auto config = ConfigsData::Windows();
    if (!config) return;
    if (auto problem = config->Validate()) engine::Debug::LogError(*problem);
    for (const std::string& name : config->AllWindows()) {
        auto info = WindowTemplates::Find(name);
        if (!info) {
            engine::Debug::LogError("The window template is not registered: " + name);
            continue;
        }
        auto it = std::find_if(Windows.begin(), Windows.end(),
                               [&](auto& e) { return e.first == info->type; });
        if (it != Windows.end()) it->second = name;  // a later entry of the same type wins
        else Windows.emplace_back(info->type, name);
    }
}

UIService::~UIService() = default;

void UIService::SetupWindowGroups() {
    auto& root = engine::GameObject::Create("WindowGroups");
    engine::DontDestroyOnLoad(&root);
    _root = &root;
    auto config = ConfigsData::Windows();
    const std::string canvasTemplate = config ? config->CanvasPrefab() : std::string();
    for (WindowGroup group : kWindowGroups) {
        engine::Ref<engine::GameObject> go = engine::Instantiate(canvasTemplate, &root.transform());
        // A layer whose canvas can't be made is skipped; GetCanvas then answers null for it and
        // its windows are created without a parent.
        if (!go) continue;
        go->SetName(std::string(ToString(group)));
        if (auto* canvas = go->GetComponent<engine::Canvas>()) {
            // The enum's numeric value is the draw order, so renumbering WindowGroup reorders the
            // layers.
            canvas->SetSortingOrder(static_cast<int>(group));
            _windowsGroup[group] = canvas;
        }
        go->transform().SetLocalScale({1, 1, 1});
    }
}

engine::Canvas* UIService::GetCanvas(WindowGroup group) const {
    auto it = _windowsGroup.find(group);
    return it == _windowsGroup.end() ? nullptr : it->second.get();
}

void UIService::SetCanvasGroup(WindowGroup group, float alpha, bool interactable) {
    engine::Canvas* canvas = GetCanvas(group);
    if (!canvas) return;
    if (auto* cg = canvas->GetComponent<engine::CanvasGroup>()) {
        cg->SetAlpha(alpha);
        cg->SetInteractable(interactable);
    }
}

const std::string& UIService::GetWindowPrefab(std::type_index type) const {
    for (auto& [t, name] : Windows)
        if (t == type) return name;
    throw KeyNotFoundException(std::string("The given key '") + type.name() +
                               "' was not present in the dictionary.");
}

// Only makes the object: the window is neither shown nor listed until it goes through
// AddNewWindow. A template that yields no Window component throws.
Window& UIService::InstantiateWindow(const std::string& templateName, WindowGroup group) {
    engine::Canvas* canvas = GetCanvas(group);
    engine::Ref<engine::GameObject> go =
        engine::Instantiate(templateName, canvas ? &canvas->transform() : nullptr);
    Window* w = go ? go->GetComponent<Window>() : nullptr;
    if (!w) throw std::runtime_error("The window template " + templateName + " made no window.");
    return *w;
}

Window& UIService::CreateWindow(const std::string& windowTypeName, WindowGroup group) {
    // A hidden window is matched through its exact runtime type: that type's entry in Windows
    // leads to the template, whose typeName is compared. A window whose type has no entry is never
    // reused here.
    Window* reused = TakeDisabled([&](Window& w) {
        for (auto& [t, name] : Windows)
            if (t == std::type_index(typeid(w)))
                return WindowTemplates::Find(name)->typeName == windowTypeName;
        return false;
    });
    if (!reused) {
        const std::string* templateName = nullptr;
        for (auto& [t, name] : Windows)
            if (WindowTemplates::Find(name)->typeName == windowTypeName) {
                templateName = &name;
                break;
            }
        if (!templateName)
            throw KeyNotFoundException("No window template of type " + windowTypeName);
        Window& w = InstantiateWindow(*templateName, group);
        AddNewWindow(w, false, group);
        return w;
    }
    AddNewWindow(*reused, true, group);
    return *reused;
}

// The match stays in the hidden list; the caller must pass it to AddNewWindow with wasDisabled
// true, which takes it out. Otherwise the next request could be handed the same window.
Window* UIService::TakeDisabled(const std::function<bool(Window&)>& match) {
    Prune();
    for (auto& r : disabledWindows)
        if (Window* w = r.get(); w && match(*w)) return w;
    return nullptr;
}

void UIService::Prune() {
    std::erase_if(disabledWindows, [](auto& r) { return !r; });
    std::erase_if(currentWindows, [](auto& r) { return !r; });
}

// Makes one hidden instance of each reusable template, all in the Default layer until reuse moves
// them. It runs inside the first AddNewWindow, after that first window has been made, so a
// reusable type opened first also gets a hidden spare.
void UIService::PrepareDisabledWindows() {
    _areDisabledWindowsPrepared = true;
    for (auto& [type, name] : Windows) {
        auto info = WindowTemplates::Find(name);
        if (!info || info->destroyOnClose) continue;
        Window& w = InstantiateWindow(name, WindowGroup::Default);
        w.Hide();
        disabledWindows.emplace_back(&w);
    }
}

void UIService::AddNewWindow(Window& window, bool wasDisabled, WindowGroup group) {
    if (!_areDisabledWindowsPrepared) PrepareDisabledWindows();
    engine::Ref<Window> ref(&window);
    // Listed before Show, so code that runs during Show already finds the window among the open
    // ones.
    currentWindows.push_back(ref);
    if (wasDisabled) {
        std::erase_if(disabledWindows, [&](auto& r) { return r.get() == &window; });
        // A reused window moves to the layer it is asked for, as a new one would be made in.
        if (engine::Canvas* canvas = GetCanvas(group);
            canvas && window.transform().parent() != &canvas->transform())
            window.transform().SetParent(&canvas->transform(), false);
        window.gameObject().SetActive(true);
    }
    window.Show();
    // For this opening only: the handler removes itself when the window starts closing.
    auto handle = std::make_shared<engine::EventHandle>();
    // The handle is shared because the handler must capture it before Add has returned its value.
    // Holding the service weakly lets a window outlive it: closing then only removes the handler.
    std::weak_ptr<UIService> weak = weak_from_this();
    *handle = window.Closing.Add([weak, ref, handle] {
        Window* w = ref.get();
        if (!w) return;
        w->Closing.Remove(*handle);
        auto self = weak.lock();
        if (!self) return;
        std::erase_if(self->currentWindows, [&](auto& r) { return r.get() == w; });
        // Listeners run when the window has left the open list but is not yet in the hidden one,
        // so a listener that opens the same type can't be given the window that is just closing.
        self->WindowClosed.Invoke(*w);
        if (!w->destroyOnClose) self->disabledWindows.push_back(ref);
    });
    // Raised last, so a listener may close the window at once and the closing hook is already in
    // place.
    NewWindowOpened.Invoke(window);
}

bool UIService::IsPointerOverUI() const { return engine::IsPointerOverUI(); }

std::vector<engine::RaycastResult> UIService::GetUIUnderPointer() const {
    return engine::GetUIUnderPointer();
}

void UIService::CloseAll() {
    // Iterates over a copy because closing a window erases it from currentWindows through the
    // hook.
    auto copy = currentWindows;
    for (auto& r : copy)
        if (Window* w = r.get()) w->Close();
}

DamageView* UIService::ShowDamage(engine::Transform& damageReceiver, int damage, bool stackDamage) {
    // A zero hit would leave a pooled view sitting on the receiver with no animation to take it
    // away again (and showing whatever number it last had).
    if (damage == 0) return nullptr;
    // With stacking, hits of 5 and then 7 make one view: the first call returns it, the second
    // passes 7 to it and returns null. Unstacked views are never entered in the map, so later hits
    // don't find them.
    if (stackDamage) {
        if (DamageView* stacked = StackedDamageView(damageReceiver)) {
            stacked->ShowDamage(damage);
            return nullptr;
        }
    }
    DamageView* view = SpawnDamage(damageReceiver);
    if (!view) return nullptr;
    if (stackDamage)
        _damageReceivers[damageReceiver.GetInstanceID()] =
            DamageReceiverEntry{&damageReceiver, view};
    view->ShowDamage(damage);
    return view;
}

DamageView* UIService::SpawnDamage(engine::Transform& damageReceiver) {
    auto config = ConfigsData::Exists() ? ConfigsData::Windows() : nullptr;
    if (!config || config->DamageViewPrefab.empty()) {
        engine::Debug::LogError("There is no damage view template in WindowsConfig.");
        return nullptr;
    }
    // A failure in the pool or in Setup is logged and becomes null, so a missing damage number
    // doesn't interrupt the caller that dealt the damage.
    try {
        DamageView* view = Service::Pools().Spawn<DamageView>(config->DamageViewPrefab);
        view->Setup(damageReceiver);
        return view;
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
        return nullptr;
    }
}

void UIService::HideDamage(DamageView& view) {
    // Only the receiver's own stacked number leaves the map: an unstacked view on the same
    // receiver going away must not take the stacked one's place with it.
    std::erase_if(_damageReceivers, [&](const auto& e) { return e.second.view.get() == &view; });
    PruneDamageReceivers();
    PoolsService& pools = Service::Pools();
    // A view the pools don't count as spawned can't be returned to them, so its object is
    // destroyed.
    if (pools.IsSpawned(&view)) pools.Despawn(&view);
    else engine::Destroy(&view.gameObject());
}

DamageView* UIService::StackedDamageView(const engine::Transform& damageReceiver) {
    PruneDamageReceivers();
    auto it = _damageReceivers.find(damageReceiver.GetInstanceID());
    return it == _damageReceivers.end() ? nullptr : it->second.view.get();
}

void UIService::PruneDamageReceivers() {
    // A receiver destroyed while its number was up took the number with it (it is a child).
    std::erase_if(_damageReceivers, [](const auto& e) {
        // Pooled views outlive their use: one may be alive yet already set up on another receiver,
        // so the entry counts only while the view still names this receiver.
        const DamageView* view = e.second.view.get();
        return !e.second.receiver || !view || view->DamageReceiver() != e.second.receiver.get();
    });
}

void UIService::FlyCurrency(CurrencyType currency, glm::vec2 startPosition, int amount,
                            float spreadScale, std::function<void()> onObjectFlyComplete,
                            float punchScalePower, engine::RectTransform* targetOverride,
                            float totalFlyTime, float flyDelay) {
    // The window is shown and announced through NewWindowOpened before its animation is started.
    auto& window = CreateWindow<FlyingCurrencyWindow>(WindowGroup::Default);
    window.StartAnimation(currency, startPosition, amount, spreadScale,
                          std::move(onObjectFlyComplete), punchScalePower, targetOverride,
                          totalFlyTime, flyDelay);
}

}  // namespace game
