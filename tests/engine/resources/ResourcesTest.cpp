/*
 * Checks the loading of JSON and text assets, templates and scenes against a small asset folder
 * written to a temporary directory. The fixture writes the files, hands their directory to the
 * test app through its options, and registers SampleAsset so that "$type" in the JSON can be
 * turned into an object. Loads go by path below Resources, without the extension, and the Read
 * methods pull the fields out by name. Asynchronous loads finish when the app is stepped, so their
 * tests look both before and after a step.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/resources/AssetTypes.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/resources/Templates.h"
#include "engine/task/Scheduler.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

struct Inner {
    int A = 1;
    std::vector<float> B;
    void Read(const AssetReader& r) {
        r.Field("A", A);
        r.Field("B", B);
    }
};

struct SampleAsset : ScriptableObject {
    int Count = 3;
    std::string Label = "x";
    Inner Nested;
    std::shared_ptr<SampleAsset> Other;
    // The members already hold their initial values here, so a key missing from the JSON leaves
    // them standing: b.json has no Label and keeps "x".
    void Read(const AssetReader& r) {
        r.Field("Count", Count);
        r.Field("Label", Label);
        r.Field("Nested", Nested);
        r.Field("Other", Other);
    }
};

class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() : app(Options()) { AssetTypes::Register<SampleAsset>("SampleAsset"); }

    hexpulse::test::TestAppOptions Options() {
        auto res = assets.path() / "Resources" / "Things";
        std::filesystem::create_directories(res);
        Write(res / "b.json", R"({"$type":"SampleAsset","Count":7,"Other":{"$ref":"Things/a"}})");
        Write(res / "a.json", R"({"$type":"SampleAsset","Nested":{"A":4,"B":[1.5]}})");
        // Ends in .txt, so the folder load of Things must still find two assets, a and b.
        Write(res / "bad.json.txt", "ignored");
        Write(assets.path() / "Resources" / "Broken.json",
              R"({"$type":"SampleAsset","Count":"many"})");
        Write(assets.path() / "Resources" / "Unknown.json", R"({"$type":"Nope"})");
        Write(assets.path() / "Resources" / "Names.txt", "Ann\nBob\n");
        hexpulse::test::TestAppOptions o;
        o.assetsDir = assets.path();
        return o;
    }
    static void Write(const std::filesystem::path& p, const std::string& text) {
        // The temporary stream is closed at the end of the statement, so the text is in the file
        // before the app or a test reads it.
        std::ofstream(p) << text;
    }

    // Must stay above app: members are built in declaration order, and Options(), run to build
    // app, already writes files under assets.
    hexpulse::test::TempDir assets;
    hexpulse::test::TestApp app;
};

TEST_F(ResourcesTest, LoadsFieldsDefaultsReferencesAndCachesByPath) {
    auto b = Resources::Load<SampleAsset>("Things/b");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->name, "b");
    EXPECT_EQ(b->Count, 7);
    EXPECT_EQ(b->Label, "x");  // absent: default kept
    ASSERT_TRUE(b->Other);
    EXPECT_EQ(b->Other->Nested.A, 4);
    // Same pointer, not just equal fields: the reference inside b and a direct load give one
    // shared object.
    EXPECT_EQ(b->Other.get(), Resources::Load<SampleAsset>("Things/a").get());
    EXPECT_EQ(Resources::Load("Missing/Path"), nullptr);
}

TEST_F(ResourcesTest, MalformedFilesNameFileAndField) {
    try {
        Resources::Load("Broken");
        // Reached only if the load returns without throwing.
        FAIL();
    } catch (const AssetFormatError& e) {
        EXPECT_NE(std::string(e.what()).find("Broken.json"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("Count"), std::string::npos);
    }
    EXPECT_THROW(Resources::Load("Unknown"), AssetFormatError);
}

TEST_F(ResourcesTest, FolderLoadIsInFileNameOrderAndTextResourcesRead) {
    auto all = Resources::LoadAll<SampleAsset>("Things/");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->name, "a");
    EXPECT_EQ(all[1]->name, "b");
    EXPECT_TRUE(Resources::LoadAll<SampleAsset>("Nothing").empty());
    ASSERT_TRUE(Resources::LoadText("Names"));
    EXPECT_EQ(Resources::LoadText("Names")->text, "Ann\nBob\n");
}

TEST_F(ResourcesTest, AsyncLoadCompletesOnALaterFrame) {
    auto t = Resources::LoadAsync("Things/a");
    EXPECT_FALSE(t.IsCompleted());
    app.Step();
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_TRUE(std::dynamic_pointer_cast<SampleAsset>(t.GetResult()));
}

struct Marker : Component {
    // Static, so the count outlives the components and has to be reset before a test relies on it.
    static inline int awakes = 0;
    void Awake() override { ++awakes; }
};

TEST_F(ResourcesTest, TemplatesAndScenesBuildByName) {
    Templates::Register("Thing", [](Transform* parent) -> GameObject& {
        auto& go = GameObject::Create("Thing", parent);
        go.AddComponent<Marker>();
        return go;
    });
    Marker::awakes = 0;
    Ref<GameObject> t = Instantiate("Thing");
    ASSERT_TRUE(t);
    EXPECT_EQ(Marker::awakes, 1);
    EXPECT_FALSE(Instantiate("NoSuchTemplate"));
    EXPECT_TRUE(app.log().Contains(LogType::Error, "NoSuchTemplate"));

    SceneLoader::Register("Level", [] { GameObject::Create("LevelRoot"); });
    Task<> load = SceneLoader::LoadSceneAsync("Level");
    EXPECT_FALSE(load.IsCompleted());
    app.Step();
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_FALSE(t);  // single mode: the old scene's objects are gone
    EXPECT_EQ(SceneLoader::GetActiveScene().name(), "Level");
    SceneLoader::LoadScene("Level", LoadSceneMode::Additive);
    // One Level from the single load and one added on top: the additive load did not unload the
    // first.
    EXPECT_EQ(World::Current().LoadedScenes().size(), 2u);
}

}  // namespace
