#include "game/boot/GameContent.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/resources/AssetTypes.h"
#include "engine/resources/SceneLoader.h"
#include "engine/ui/EventSystem.h"
#include "game/battle/BattleContent.h"
#include "game/battle/IdleScaffoldingContent.h"
#include "game/board/BoardContent.h"
#include "game/board/BoardTemplates.h"
#include "game/boot/PreloadEntry.h"
#include "game/core/AppConfig.h"
#include "game/core/ConfigABWrapper.h"
#include "game/core/ConfigPath.h"
#include "game/core/pools/PoolConfig.h"
#include "game/debug/DebugContent.h"
#include "game/economy/EconomyContent.h"
#include "game/flow/FlowContent.h"
#include "game/input/InputContent.h"
#include "game/meta/MetaContent.h"
#include "game/onboarding/narrative/NarrativeContent.h"
#include "game/onboarding/tutorial/TutorialContent.h"
#include "game/platform/BrevikWrapper.h"
#include "game/platform/PlatformContent.h"
#include "game/screens/ScreensContent.h"
#include "game/sequences/LevelGroupTemplates.h"
#include "game/ui/ColorConfig.h"
#include "game/ui/TooltipConfig.h"
#include "game/ui/UiTemplates.h"
#include "game/ui/WindowsConfig.h"

namespace game {
namespace {

void RegisterSettingsTypes() {
    engine::AssetTypes::Register<AppConfig>("AppConfig");
    engine::AssetTypes::Register<ConfigABWrapper>("ConfigABWrapper");
    engine::AssetTypes::Register<PoolConfig>("PoolConfig");
    RegisterPlatformContent();
    RegisterEconomyAssetTypes();
    RegisterFlowAssetTypes();
    RegisterInputAssetTypes();
    RegisterBattleAssetTypes();
    RegisterIdleScaffoldingAssetTypes();
    RegisterBoardAssetTypes();
    engine::AssetTypes::Register<WindowsConfig>("WindowsConfig");
    engine::AssetTypes::Register<ColorConfig>("ColorConfig");
    engine::AssetTypes::Register<TooltipConfig>("TooltipConfig");
}

// The first scene: the SDK bridge and the start-up entry.
void BuildPreloadScene() {
    engine::GameObject::Create("BrevikWrapper").AddComponent<BrevikWrapper>();
    engine::GameObject::Create("PreloadEntry").AddComponent<PreloadEntry>();
}

// The gameplay scene that boot loads in place of the first one: the camera that draws the board
// (the live camera handler moves it) and what turns touches into UI events. Its camera handlers
// come from the camera settings and its level from the level funnel.
void BuildGameScene() {
    auto& camera = engine::GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().SetPosition({0.0f, 20.0f, 0.0f});
    camera.transform().SetRotation(glm::quat(glm::radians(glm::vec3(90.0f, 0.0f, 0.0f))));
    camera.AddComponent<engine::Camera>();
    engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
}

}  // namespace

void RegisterGameContent() {
    RegisterSettingsTypes();
    RegisterUiTemplates();
    RegisterInputTemplates();
    RegisterBoardTemplates();
    RegisterBattleTemplates();
    RegisterScreensContent();
    RegisterMetaContent();
    RegisterLevelGroupTemplates();
    RegisterNarrativeContent();
    RegisterDebugContent();
    RegisterTutorialContent();
    engine::SceneLoader::Register(Scenes::Preload, BuildPreloadScene);
    engine::SceneLoader::Register(Scenes::Game, BuildGameScene);
}

}  // namespace game
