/*
 * Samples registered transforms on each update while recording and keeps their frames by address.
 * _registeredTransforms and _registeredKeys run in parallel: once a transform is destroyed its Ref
 * is empty, and the key at the same index still finds its frames and name. Stopping keeps the
 * frames, and a later start appends to them.
 */
#include "game/battle/TransformRecorderService.h"

#include <algorithm>

namespace game::idle {

void TransformRecorderService::RegisterTransform(engine::Transform& transform,
                                                 const std::string& preferredName) {
    // Must come before the name is stored: a new transform may have the address of a destroyed
    // one, and a later Forget of the old key would erase the new name.
    DropDestroyed();
    if (!preferredName.empty()) _transformNames[&transform] = preferredName;
    _registeredTransforms.emplace_back(transform);
    _registeredKeys.push_back(&transform);
}

void TransformRecorderService::UnregisterTransform(engine::Transform& transform) {
    DropDestroyed();
    Forget(&transform);
}

void TransformRecorderService::Forget(const engine::Transform* key) {
    // Walks backwards so that an erase does not shift entries still to be looked at, and goes on
    // after a match to remove repeated registrations too.
    for (size_t i = _registeredKeys.size(); i-- > 0;) {
        if (_registeredKeys[i] != key) continue;
        _registeredKeys.erase(_registeredKeys.begin() + static_cast<std::ptrdiff_t>(i));
        _registeredTransforms.erase(_registeredTransforms.begin() + static_cast<std::ptrdiff_t>(i));
    }
    _recordedTransforms.erase(key);
    _transformNames.erase(key);
}

void TransformRecorderService::DropDestroyed() {
    for (size_t i = _registeredTransforms.size(); i-- > 0;)
        if (!_registeredTransforms[i]) Forget(_registeredKeys[i]);
}

void TransformRecorderService::OnUpdate() {
    if (!_isRecording) return;
    DropDestroyed();
    for (const engine::Ref<engine::Transform>& ref : _registeredTransforms) {
        engine::Transform& t = *ref;
        _recordedTransforms[&t].push_back(TransformFrame{t.position(), t.rotation()});
    }
}

const std::vector<TransformFrame>& TransformRecorderService::RecordedFrames(
    const engine::Transform& transform) const {
    // A shared empty list gives the returned reference something to point to when there are no
    // frames.
    static const std::vector<TransformFrame> kNone;
    auto it = _recordedTransforms.find(&transform);
    return it == _recordedTransforms.end() ? kNone : it->second;
}

std::string TransformRecorderService::NameOf(const engine::Transform& transform) const {
    auto it = _transformNames.find(&transform);
    return it == _transformNames.end() ? std::string() : it->second;
}

}  // namespace game::idle
