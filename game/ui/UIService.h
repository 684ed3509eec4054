#pragma once
// Opens and closes windows by type in four layer canvases, reusing hidden instances of reusable
// windows, and reports openings and closings.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiSystem.h"
#include "game/core/IService.h"
#include "game/core/Service.h"
#include "game/economy/CurrencyType.h"
#include "game/ui/Window.h"
#include "game/ui/WindowGroup.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace game {

class DamageView;

class UIService : public IService, public std::enable_shared_from_this<UIService> {
public:
    UIService();
    ~UIService() override;

    void OnUpdate() override {}
    void DeInit() override { CloseAll(); }

    engine::Event<Window&> NewWindowOpened;
    engine::Event<Window&> WindowClosed;

    const std::vector<engine::Ref<Window>>& CurrentWindows() const { return currentWindows; }
    bool IsAnyWindowsOpened() const { return !currentWindows.empty(); }
    const std::vector<engine::Ref<Window>>& DisabledWindows() const { return disabledWindows; }

    // Takes a hidden T for reuse, or makes a new one under the group's canvas, and shows it.
    // A type without a template throws KeyNotFoundException and opens nothing.
    template <typename T>
    T& CreateWindow(WindowGroup group) {
        Window* reused = TakeDisabled([](Window& w) { return dynamic_cast<T*>(&w) != nullptr; });
        Window& w = reused ? *reused
                           : InstantiateWindow(GetWindowPrefab(std::type_index(typeid(T))), group);
        AddNewWindow(w, reused != nullptr, group);
        return dynamic_cast<T&>(w);
    }
    // The same, but a new window is made from the given window template instead of T's own. A
    // template whose window is not a T is refused (std::invalid_argument) and leaves nothing.
    template <typename T>
    T& CreateWindow(const std::string& windowTemplate, WindowGroup group) {
        if (Window* reused =
                TakeDisabled([](Window& w) { return dynamic_cast<T*>(&w) != nullptr; })) {
            AddNewWindow(*reused, true, group);
            return dynamic_cast<T&>(*reused);
        }
        Window& w = InstantiateWindow(windowTemplate, group);
        T* typed = dynamic_cast<T*>(&w);
        if (!typed) {
            engine::DestroyImmediate(&w.gameObject());
            throw std::invalid_argument("The window template " + windowTemplate +
                                        " makes no window of the asked type.");
        }
        AddNewWindow(w, false, group);
        return *typed;
    }
    // Matches windows and templates by the short name of their type (no template argument).
    Window& CreateWindow(const std::string& windowTypeName, WindowGroup group);

    // The first open T, or a new one in the Default layer.
    template <typename T>
    T& TryGetWindow() {
        for (auto& r : currentWindows)
            if (auto* t = dynamic_cast<T*>(r.get())) return *t;
        return CreateWindow<T>(WindowGroup::Default);
    }

    template <typename T>
    bool TryClose() {
        for (auto& r : currentWindows) {
            if (auto* t = dynamic_cast<T*>(r.get())) {
                t->Close();
                return true;
            }
        }
        return false;
    }

    void CloseAll();

    // The template name stored under exactly this window type; throws KeyNotFoundException.
    const std::string& GetWindowPrefab(std::type_index type) const;
    Window& InstantiateWindow(const std::string& templateName, WindowGroup group);
    engine::Canvas* GetCanvas(WindowGroup group) const;
    void SetCanvasGroup(WindowGroup group, float alpha, bool interactable);

    // Whether the pointer is over any UI element (false without an event system); board input
    // ignores touches for which it is true.
    bool IsPointerOverUI() const;
    std::vector<engine::RaycastResult> GetUIUnderPointer() const;

    // A pooled damage number on the receiver, or null when nothing new was made: a damage of 0
    // shows nothing, and with stacking a receiver that already has a number gets the damage added
    // to it. Callers hold the answer only as long as the view is up (it goes back to its pool).
    DamageView* ShowDamage(engine::Transform& damageReceiver, int damage, bool stackDamage);
    DamageView* SpawnDamage(engine::Transform& damageReceiver);
    // Returns the view to its pool and forgets it as its receiver's stacked number.
    void HideDamage(DamageView& view);
    // The stacked number shown on a receiver, or null.
    DamageView* StackedDamageView(const engine::Transform& damageReceiver);

    // Opens a flying-currency window and starts its fuller fly-in.
    void FlyCurrency(CurrencyType currency, glm::vec2 startPosition, int amount, float spreadScale,
                     std::function<void()> onObjectFlyComplete, float punchScalePower,
                     engine::RectTransform* targetOverride = nullptr, float totalFlyTime = -1.0f,
                     float flyDelay = 0.0f);

private:
    struct DamageReceiverEntry {
        engine::Ref<engine::Transform> receiver;
        engine::Ref<DamageView> view;
    };
    // Forgets receivers and views that have been destroyed.
    void PruneDamageReceivers();

    void SetupWindowGroups();
    void PrepareDisabledWindows();
    void AddNewWindow(Window& window, bool wasDisabled, WindowGroup group);
    Window* TakeDisabled(const std::function<bool(Window&)>& match);
    void Prune();

    std::vector<std::pair<std::type_index, std::string>> Windows;  // in first-registration order
    bool _areDisabledWindowsPrepared = false;
    std::vector<engine::Ref<Window>> disabledWindows;
    std::vector<engine::Ref<Window>> currentWindows;
    std::map<WindowGroup, engine::Ref<engine::Canvas>> _windowsGroup;
    engine::Ref<engine::GameObject> _root;
    // Keyed by the receiver transform's instance id, so a new object at a dead one's address is
    // never taken for it.
    std::map<uint64_t, DamageReceiverEntry> _damageReceivers;
};

}  // namespace game
