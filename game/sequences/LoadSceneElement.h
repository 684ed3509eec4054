/*
 * Keeps its own copy of a scene name and a load mode until Execute, whose task comes from the
 * scene manager, so a sequence can wait for the load.
 */
#pragma once
#include <string>
#include <utility>

#include "engine/core/Scene.h"
#include "game/flow/ISequenceElement.h"

namespace game {

class LoadSceneElement : public ISequenceElement {
public:
    LoadSceneElement(std::string sceneName, engine::LoadSceneMode loadSceneMode)
        : _sceneName(std::move(sceneName)), _loadSceneMode(loadSceneMode) {}
    engine::Task<> Execute() override;

private:
    std::string _sceneName;
    engine::LoadSceneMode _loadSceneMode;
};

}  // namespace game
