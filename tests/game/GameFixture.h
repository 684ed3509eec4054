#pragma once
// Boots the settings and a chosen set of services without the whole start-up: the game's asset
// types, every settings asset, a fresh registry with the save service first. Services are
// registered in the order given, as the host does.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/boot/GameContent.h"
#include "game/core/ConfigPath.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/core/save/SaveService.h"
#include "tests/support/TestApp.h"

namespace hexpulse::test {

class GameFixture : public ::testing::Test {
protected:
    // beforeLoad may put assets in place of the shipped ones (engine::Resources::Inject).
    explicit GameFixture(const std::function<void()>& beforeLoad = {}) {
        game::ConfigsData::ResetForTests();
        game::RegisterGameContent();
        if (beforeLoad) beforeLoad();
        auto load = game::ConfigsData::Create();
        app.StepUntil([&] { return load.IsCompleted(); }, 30);
        load.GetResult();
        game::Service::Create();
        Add<game::SaveService>();
    }
    ~GameFixture() override {
        if (game::Service::Exists()) game::Service::ReleaseAtExit();
        game::ConfigsData::ResetForTests();
    }

    template <typename T>
    T& Add() {
        auto service = std::make_shared<T>();
        T& ref = *service;
        game::Service::Register(std::move(service));
        return ref;
    }

    game::SaveService& Save() { return game::Service::Save(); }
    std::filesystem::path SaveFile() const {
        return game::SaveService::GetFilePath(game::SaveNames::DefaultSave);
    }
    void LoadSave() { Save().LoadGame(game::SaveNames::DefaultSave); }
    void WriteSave() { Save().SaveGame(game::SaveNames::DefaultSave); }

    TestApp app;
};

}  // namespace hexpulse::test
