#include "game/battle/NearestGrid.h"

namespace game {
namespace {
// Enough cells for the largest board at a troop's reach; a wider spread gets larger cells.
constexpr int kMaxCells = 64;
}  // namespace

void NearestGrid::Clear() {
    added_.clear();
    sorted_.clear();
    if (added_.capacity() < kPointsRoom) {
        added_.reserve(kPointsRoom);
        sorted_.reserve(kPointsRoom);
    }
    width_ = depth_ = 0;
}

void NearestGrid::Add(int id, const glm::vec3& position) {
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z))
        return;
    added_.push_back({id, position});
}

int NearestGrid::CellX(float x) const {
    const float f = std::floor((x - minX_) / cell_);
    return f <= 0.0f ? 0 : f >= static_cast<float>(width_ - 1) ? width_ - 1 : static_cast<int>(f);
}

int NearestGrid::CellZ(float z) const {
    const float f = std::floor((z - minZ_) / cell_);
    return f <= 0.0f ? 0 : f >= static_cast<float>(depth_ - 1) ? depth_ - 1 : static_cast<int>(f);
}

void NearestGrid::Build(float cellSize) {
    sorted_.clear();
    width_ = depth_ = 0;
    if (added_.empty()) return;
    float maxX = added_[0].position.x, maxZ = added_[0].position.z;
    minX_ = maxX;
    minZ_ = maxZ;
    for (const Point& p : added_) {
        minX_ = std::min(minX_, p.position.x);
        maxX = std::max(maxX, p.position.x);
        minZ_ = std::min(minZ_, p.position.z);
        maxZ = std::max(maxZ, p.position.z);
    }
    const float spread = std::max(maxX - minX_, maxZ - minZ_);
    cell_ = std::max(cellSize, spread / static_cast<float>(kMaxCells - 1));
    if (!(cell_ > 0.0f) || !std::isfinite(cell_)) cell_ = 1.0f;
    width_ = std::min(kMaxCells, static_cast<int>((maxX - minX_) / cell_) + 1);
    depth_ = std::min(kMaxCells, static_cast<int>((maxZ - minZ_) / cell_) + 1);
    // A counting sort by cell keeps the ids in order within each cell. The cell table is sized
    // for the most cells at once, so a build in a running battle allocates nothing.
    cellStart_.reserve(static_cast<size_t>(kMaxCells) * kMaxCells + 1);
    cellStart_.assign(static_cast<size_t>(width_) * static_cast<size_t>(depth_) + 1, 0);
    auto cellOf = [&](const Point& p) {
        return static_cast<size_t>(CellZ(p.position.z)) * static_cast<size_t>(width_) +
               static_cast<size_t>(CellX(p.position.x));
    };
    for (const Point& p : added_) ++cellStart_[cellOf(p) + 1];
    for (size_t i = 1; i < cellStart_.size(); ++i) cellStart_[i] += cellStart_[i - 1];
    sorted_.resize(added_.size());
    for (const Point& p : added_) {
        // cellStart_[c] walks through cell c's range and ends at the next cell's start...
        sorted_[cellStart_[cellOf(p)]++] = p;
    }
    // ...so each start is now the next one's: shift them back by one cell.
    for (size_t i = cellStart_.size() - 1; i > 0; --i) cellStart_[i] = cellStart_[i - 1];
    cellStart_[0] = 0;
}

}  // namespace game
