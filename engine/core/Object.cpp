/*
 * Gives each object its own life token and an atomically counted id.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<uint64_t> g_nextId{1};
}

Object::Object() : life_(std::make_shared<const int>(0)), id_(g_nextId++) {}
Object::~Object() = default;

}  // namespace engine
