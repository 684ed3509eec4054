/*
 * Runs the start-up as one coroutine with a strict order, since the later steps use what the
 * earlier ones set up.
 */
#include "game/boot/PreloadEntry.h"

#include "engine/core/GameObject.h"
#include "engine/task/Scheduler.h"
#include "game/boot/ServiceHandler.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/flow/GameFlowService.h"
#include "game/platform/BrevikWrapper.h"

namespace game {

void PreloadEntry::Initialize() { engine::Forget(Run()); }

engine::Task<> PreloadEntry::Run() {
    auto token = destroyCancellationToken();
    // The token ties this wait to the life of the entry.
    co_await engine::WaitUntil([] { return BrevikWrapper::IsInitialized(); }, token);
    co_await ConfigsData::Create();
    auto& host = engine::GameObject::Create("ServiceHandler");
    auto& handler = host.AddComponent<ServiceHandler>();
    co_await handler.Initialize();
    // The flow is looked up in the registry, so the handler must have registered it first.
    Service::GameFlow().PreloadGame();
}

}  // namespace game
