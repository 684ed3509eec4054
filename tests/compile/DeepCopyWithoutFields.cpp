// Compiled by the test suite (tests/CMakeLists.txt), never linked: with DEEP_COPY_UNLISTED the copy
// of a class without a field list must fail to compile; without it the same file must compile, so
// the failure is the missing list and nothing else.
#include <memory>
#include <string>

#include "game/core/tools/ObjectExtension.h"

struct Listed {
    int Value = 0;
    static auto DeepCopyFields() {
        return std::make_tuple(game::DeepCopyField("Value", &Listed::Value, true));
    }
};

struct Unlisted {
    std::shared_ptr<std::string> Shared;
};

int main() {
    auto listed = game::ObjectExtension::DeepCopy(std::make_shared<Listed>());
#ifdef DEEP_COPY_UNLISTED
    auto unlisted = game::ObjectExtension::DeepCopy(Unlisted{});
    auto unlistedShared = game::ObjectExtension::DeepCopy(std::make_shared<Unlisted>());
#endif
    return listed->Value;
}
