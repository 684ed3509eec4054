/*
 * Walks the JSON assets under Resources, gathers the sprite names found in fields whose key looks
 * like a sprite field, and checks that the sprite library can find each one. Gathering comes first
 * and checking second, so one run reports every unknown name with its file and field.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/render/Sprite.h"
#include "tests/support/TestApp.h"

namespace {

namespace fs = std::filesystem;

// Fields that name a sprite are recognised by their name, so a field added later is checked too.
const std::regex kSpriteField("icon|sprite|avatar", std::regex::icase);
// Fields with such a name that hold something else.
const std::set<std::string> kNotSpriteNames = {"avatarsFolderPath"};

// One mention of a sprite, with the file and field kept for the failure message.
struct Use {
    std::string file;
    std::string field;
    std::string sprite;
};

// Adds to uses and goes down through nested objects and arrays. With {"Icons":["a",""]} it records
// "a" under Icons and skips the empty text.
void Collect(const nlohmann::json& node, const std::string& file, std::vector<Use>& uses) {
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            const bool named =
                std::regex_search(key, kSpriteField) && !kNotSpriteNames.contains(key);
            if (named && value.is_string() && !value.get<std::string>().empty())
                uses.push_back({file, key, value.get<std::string>()});
            if (named && value.is_array())
                for (const auto& item : value)
                    if (item.is_string() && !item.get<std::string>().empty())
                        uses.push_back({file, key, item});
            // Runs for named fields too, since their value may hold objects with sprite fields of
            // their own; a plain string or number ends the descent.
            Collect(value, file, uses);
        }
    } else if (node.is_array()) {
        for (const auto& item : node) Collect(item, file, uses);
    }
}

TEST(ShippedSprites, EverySpriteNameAnAssetNamesIsInTheSpriteTable) {
    hexpulse::test::TestApp app;
    const fs::path resources = engine::Application::assetsPath() / "Resources";
    std::vector<Use> uses;
    for (const auto& entry : fs::recursive_directory_iterator(resources)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const nlohmann::json asset = nlohmann::json::parse(in);
        if (asset.value("$type", "") == "SpriteTable") continue;  // the table itself
        Collect(asset, fs::relative(entry.path(), resources).string(), uses);
    }
    // Without this the test would pass with nothing checked if no field matched.
    ASSERT_FALSE(uses.empty());

    engine::SpriteLibrary& sprites = engine::SpriteLibrary::Current();
    for (const Use& use : uses)
        EXPECT_NE(sprites.Find(use.sprite), nullptr)
            << use.file << ": " << use.field << " \"" << use.sprite << "\"";
}

}  // namespace
