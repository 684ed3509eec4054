/*
 * Checks the service registry: registration by type, exact lookup, the order of updates and the
 * way a registry is retired. The services are small recorders that append their calls to one
 * shared log, so the log shows the order across services. Each test starts with an empty log and
 * ends by releasing the registry, as both outlive a single test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/Service.h"
#include "tests/support/TestApp.h"

using namespace game;

namespace {

std::vector<std::string> g_log;

struct Recorder : IService {
    std::string id;
    explicit Recorder(std::string i = "r") : id(std::move(i)) {}
    void OnUpdate() override { g_log.push_back(id + ".update"); }
    void DeInit() override { g_log.push_back(id + ".deinit"); }
};
struct Other : IService {
    void OnUpdate() override { g_log.push_back("other.update"); }
    void DeInit() override { g_log.push_back("other.deinit"); }
};
struct DerivedRecorder : Recorder {
    DerivedRecorder() : Recorder("derived") {}
};
// Logs before it throws, so the log shows that a pass did reach it.
struct Thrower : IService {
    void OnUpdate() override {
        g_log.push_back("thrower.update");
        throw std::runtime_error("service failed");
    }
    void DeInit() override {}
};
struct NeverRegistered : IService {
    void OnUpdate() override {}
    void DeInit() override {}
};

class ServiceRegistryTest : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    // The registry is static state, so it is released here even when a test has already
    // de-initialised it.
    void TearDown() override { Service::ReleaseAtExit(); }
    hexpulse::test::TestApp app;
};

TEST_F(ServiceRegistryTest, ReRegisteringATypeReplacesInPlace) {
    auto reg = Service::Create();
    auto first = std::make_shared<Recorder>("first");
    Service::Register(first);
    Service::Register(std::make_shared<Other>());
    auto second = std::make_shared<Recorder>("second");
    // The replacement takes the place of the first, so the count stays 2 and it still updates
    // before Other.
    Service::Register(second);
    EXPECT_EQ(&Service::Get<Recorder>(), second.get());
    EXPECT_EQ(reg->Count(), 2u);
    reg->OnUpdate();
    EXPECT_EQ(g_log, (std::vector<std::string>{"second.update", "other.update"}));
}

TEST_F(ServiceRegistryTest, DerivedTypeIsItsOwnEntryAndBaseLookupIsExact) {
    Service::Create();
    auto base = std::make_shared<Recorder>("base");
    Service::Register(base);
    // Entries are keyed by exact type: the derived service neither replaces the Recorder nor
    // answers for it.
    Service::Register(std::make_shared<DerivedRecorder>());
    EXPECT_EQ(&Service::Get<Recorder>(), base.get());
    EXPECT_EQ(Service::Get<DerivedRecorder>().id, "derived");
    EXPECT_THROW(Service::Get<NeverRegistered>(), KeyNotFoundException);
}

TEST_F(ServiceRegistryTest, TryGetAnswersNullWithoutTheServiceOrWithoutARegistry) {
    auto reg = Service::Create();
    auto base = std::make_shared<Recorder>("base");
    Service::Register(base);
    EXPECT_EQ(Service::TryGet<Recorder>(), base.get());
    EXPECT_EQ(Service::TryGet<DerivedRecorder>(), nullptr);  // exact type, as Get
    EXPECT_EQ(Service::TryGet<NeverRegistered>(), nullptr);
    reg->DeInit();
    EXPECT_FALSE(Service::Exists());
    EXPECT_EQ(Service::TryGet<Recorder>(), nullptr);
}

TEST_F(ServiceRegistryTest, CreateDeInitialisesTheOldRegistryInOrder) {
    Service::Create();
    Service::Register(std::make_shared<Recorder>("a"));
    Service::Register(std::make_shared<Other>());
    // Making a new registry retires the old one, whose services are de-initialised in the order
    // they were registered; the new one starts empty.
    auto fresh = Service::Create();
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.deinit", "other.deinit"}));
    EXPECT_EQ(fresh->Count(), 0u);
    EXPECT_THROW(Service::Get<Recorder>(), KeyNotFoundException);
}

TEST_F(ServiceRegistryTest, AFailingServiceEndsThePassAndTheNextPassStartsAgain) {
    auto reg = Service::Create();
    Service::Register(std::make_shared<Recorder>("a"));
    Service::Register(std::make_shared<Thrower>());
    Service::Register(std::make_shared<Other>());
    EXPECT_THROW(reg->OnUpdate(), std::runtime_error);
    EXPECT_THROW(reg->OnUpdate(), std::runtime_error);
    // The third service never appears, because the exception ends the pass at the second. The next
    // pass begins with the first again.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.update", "thrower.update", "a.update",
                                               "thrower.update"}));
}

}  // namespace
