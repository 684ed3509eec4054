#pragma once

namespace game {

// Anything picked by weight (zero or positive; nothing checks it).
class IWeightedElement {
public:
    virtual ~IWeightedElement() = default;
    virtual float Weight() const = 0;
};

}  // namespace game
