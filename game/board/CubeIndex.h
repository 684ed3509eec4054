#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace game {

// Hexagonal cube coordinates (x + y + z = 0 on the board; not checked). Its text form keys the
// board's cell map and names each cell's scene object.
struct CubeIndex {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;

    CubeIndex() = default;
    CubeIndex(int32_t x_, int32_t y_, int32_t z_) : x(x_), y(y_), z(z_) {}
    // y follows from the other two.
    CubeIndex(int32_t x_, int32_t z_) : x(x_), y(-x_ - z_), z(z_) {}

    CubeIndex operator+(const CubeIndex& o) const { return {x + o.x, y + o.y, z + o.z}; }
    CubeIndex operator*(int32_t range) const { return {x * range, y * range, z * range}; }
    bool operator==(const CubeIndex&) const = default;

    // "[x,y,z]": plain decimals, no spaces; (2, -1, -1) reads "[2,-1,-1]".
    std::string ToString() const;
};

// Hashes the three integers, so cell lookups need no key text.
struct CubeIndexHash {
    size_t operator()(const CubeIndex& c) const noexcept {
        uint64_t h = static_cast<uint32_t>(c.x);
        h = h * 0x9E3779B97F4A7C15ull ^ static_cast<uint32_t>(c.y);
        h = h * 0x9E3779B97F4A7C15ull ^ static_cast<uint32_t>(c.z);
        return static_cast<size_t>(h ^ (h >> 29));
    }
};

// Layout offset coordinates, used only inside the conversions.
struct OffsetIndex {
    int32_t row = 0;
    int32_t col = 0;

    OffsetIndex() = default;
    OffsetIndex(int32_t row_, int32_t col_) : row(row_), col(col_) {}
    bool operator==(const OffsetIndex&) const = default;

    // "[col,row]": column first.
    std::string ToString() const;
};

}  // namespace game
