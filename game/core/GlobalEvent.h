#pragma once

namespace game {

// The base of every event of the global event bus.
class GlobalEvent {
public:
    virtual ~GlobalEvent() = default;
};

}  // namespace game
