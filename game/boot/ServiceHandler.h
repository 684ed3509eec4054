#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/task/Task.h"
#include "game/core/Service.h"

namespace game {

// The persistent host: creates the registry, constructs and registers every service in its fixed
// order, and drives their per-frame update.
class ServiceHandler : public engine::Component {
public:
    engine::Task<> Initialize();
    bool isInitialized() const { return _isInitialized; }

protected:
    void Update() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    bool _isInitialized = false;
    bool _isAppQuitting = false;
    std::shared_ptr<Service> _service;
};

}  // namespace game
