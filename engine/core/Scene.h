#pragma once
// A scene: a named set of root objects. Loading a scene in single mode destroys every object of the
// loaded scenes except those kept across loads.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

class Scene {
public:
    ~Scene();
    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    size_t rootCount() const { return roots_.size(); }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class World;
    friend class GameObject;
    friend class Transform;
    Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}

    std::string name_;
    int handle_;
    bool loaded_ = true;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
