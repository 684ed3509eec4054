#pragma once

namespace game {

// A service: a plain object the registry updates once per frame. Its constructor is its whole
// initialisation.
class IService {
public:
    virtual ~IService() = default;
    virtual void OnUpdate() = 0;
    virtual void DeInit() = 0;
};

}  // namespace game
