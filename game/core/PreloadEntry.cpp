#include "game/core/PreloadEntry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/task/Scheduler.h"
#include "game/core/ConfigsData.h"
#include "game/core/ServiceHandler.h"
#include "game/platform/BrevikWrapper.h"

namespace game {

void PreloadEntry::Initialize() { engine::Forget(Run()); }

engine::Task<> PreloadEntry::Run() {
    auto token = destroyCancellationToken();
    co_await engine::WaitUntil([] { return BrevikWrapper::IsInitialized(); }, token);
    co_await ConfigsData::Create();
    auto& host = engine::GameObject::Create("ServiceHandler");
    auto& handler = host.AddComponent<ServiceHandler>();
    co_await handler.Initialize();
    // The game flow takes over from here once it is part of the game.
    engine::Debug::Log("Start-up finished: the service host is running.");
}

}  // namespace game
