/*
 * Opens the debug menu after three quick touches in one corner of the screen, and starts the
 * console when constructed, so logging is captured before any menu is opened. OnTouch times the
 * touches inside the zone, and ShowDebugMenu instantiates the config's root template and
 * initialises it.
 */
#include "game/debug/DebugService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/Templates.h"
#include "game/core/ConfigPath.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/debug/DDMMain.h"
#include "game/debug/DebugConsole.h"
#include "game/debug/DebugItemsConfig.h"
#include "game/input/TouchService.h"

namespace game {

DebugService::DebugService() : _self(std::make_shared<DebugService*>(this)) {
    DebugConsole::Initialize();
    // The handler holds a weak pointer, so a touch arriving after the destructor has reset _self
    // does nothing.
    std::weak_ptr<DebugService*> self = _self;
    _touchHandle = Service::Touch().OnTouchBegin.Add(
        [self](glm::vec3 position) {
            if (auto alive = self.lock()) (*alive)->OnTouch(position);
        },
        this);
    // On a screen of 1080 by 1920 the zone is x below 108 and y below 96.
    _touchZone = {static_cast<float>(engine::Screen::width) * 0.1f,
                  static_cast<float>(engine::Screen::height) * 0.05f};
}

DebugService::~DebugService() {
    Unsubscribe();
    _self.reset();
}

void DebugService::DeInit() { Unsubscribe(); }

void DebugService::Unsubscribe() {
    // DeInit and the destructor both come here; the later call finds the handle empty.
    if (!_touchHandle) return;
    if (auto* touch = Service::TryGet<TouchService>()) touch->OnTouchBegin.Remove(_touchHandle);
    _touchHandle = {};
}

void DebugService::OnTouch(glm::vec3 position) {
    if (!(position.x < _touchZone.x && position.y < _touchZone.y)) return;
    _touchTimings[0] = _touchTimings[1];
    _touchTimings[1] = _touchTimings[2];
    _touchTimings[2] = engine::Time::unscaledTime;
    if (_touchTimings[2] - _touchTimings[0] < TripleClickTimeout) {
        // Otherwise a fourth quick touch would count with the two before it and open another menu.
        _touchTimings = {};
        ShowDebugMenu();
    }
}

void DebugService::ShowDebugMenu() {
    std::shared_ptr<DebugItemsConfig> config = ConfigsData::DebugItems();
    if (!config) {
        engine::Debug::LogError(std::string("The debug menu has no settings: ") +
                                ConfigPath::DebugItems);
        return;
    }
    engine::Ref<engine::GameObject> go = engine::Instantiate(config->MainPrefab, nullptr);
    if (!go) return;
    auto* main = go->GetComponent<DDMMain>();
    if (!main) {
        engine::Debug::LogError("The debug menu template has no menu: " + config->MainPrefab);
        engine::DestroyImmediate(go.get());
        return;
    }
    _lastMenu = main;
    main->Init(config);
}

}  // namespace game
