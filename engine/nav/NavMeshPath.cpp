/*
 * Measures a path by summing its straight segments.
 */
#include "engine/nav/NavMeshPath.h"

namespace engine {

float NavMeshPath::Length() const {
    float sum = 0.0f;
    // Starting at 1 makes empty and one-corner paths measure 0.
    for (size_t i = 1; i < corners.size(); ++i) sum += glm::distance(corners[i - 1], corners[i]);
    return sum;
}

}  // namespace engine
