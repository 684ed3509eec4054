/*
 * Starts an application under a temporary data home for several names and checks that its data
 * folder is created there, named in lower case, or "application" when the name is empty.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "tests/support/TestApp.h"

namespace {

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        // The old value is copied because setenv may overwrite what getenv points to. If there was
        // none, old_ stays empty and the destructor unsets the variable.
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    // Not copied, so the name must outlive this object, as a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(ApplicationOptions, TheDataFolderIsNamedAfterTheApplication) {
    struct Case {
        std::string name;
        std::string folder;
    };
    for (const Case& c :
         {Case{"Puzzle Box", "puzzle box"}, Case{"tiles", "tiles"}, Case{"", "application"}}) {
        hexpulse::test::TempDir xdg;
        ScopedEnv env("XDG_DATA_HOME", xdg.path().string());
        engine::Debug::SetConsoleEnabled(false);
        engine::ApplicationOptions options;
        options.name = c.name;
        engine::Application app(options);
        EXPECT_EQ(engine::Application::persistentDataPath(), xdg.path() / c.folder) << c.name;
        EXPECT_TRUE(std::filesystem::is_directory(xdg.path() / c.folder)) << c.name;
    }
}

}  // namespace
