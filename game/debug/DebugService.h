#pragma once
#include <array>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/IService.h"

namespace game {

class DDMMain;

// Opens the debug menu on three quick taps in the bottom-left corner of the screen. Start-up does
// not make this service; whoever constructs it gets the menu.
class DebugService : public IService {
public:
    static constexpr float TripleClickTimeout = 1.0f;

    // Starts the console, listens to touch begins, and sizes the corner zone from the screen.
    DebugService();
    ~DebugService() override;

    void OnUpdate() override {}
    void DeInit() override;

    // A touch begin at a screen point (origin bottom-left).
    void OnTouch(glm::vec3 position);
    void ShowDebugMenu();

    glm::vec2 TouchZone() const { return _touchZone; }
    // The menu opened last, while it is open.
    DDMMain* LastMenu() const { return _lastMenu.get(); }

private:
    void Unsubscribe();

    glm::vec2 _touchZone{0.0f};
    std::array<float, 3> _touchTimings{};
    engine::EventHandle _touchHandle;
    // The handler checks it, so a handler left on a touch service that outlives this one is inert.
    std::shared_ptr<DebugService*> _self;
    engine::Ref<DDMMain> _lastMenu;
};

}  // namespace game
