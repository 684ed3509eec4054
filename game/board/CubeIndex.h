#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace game {

// Hexagonal cube coordinates (x + y + z = 0 on the board; not checked). Its text form keys the
// board's cell map and names each cell's scene object.
//
// The board's cubes are the only cubes the game keeps: x is the layout column,
// y = row - floor(column / 2), z = -x - y. Layout (column, row) over cube [x,y,z]; rows run up the
// screen and odd columns sit half a cell higher (flat-topped cells):
//
//                    (1,1)
//        (0,1)      [1,1,-2]     (2,1)         around [1,0,-1]: up    (0,1,-1)  down (0,-1,1)
//       [0,1,-1]                [2,0,-2]                        right (1,0,-1)       (1,-1,0)
//                    (1,0)                                      left  (-1,1,0)      (-1,0,1)
//        (0,0)      [1,0,-1]     (2,0)
//       [0,0,0]                 [2,-1,-1]      (upper and lower neighbour in each column)
//
// The board saves a cell as (Q, R) = (x, y), and world positions and tutorial steps name a cell by
// (x, y) too. HexaFormulas' offset conversions work in their own mirror of this cube (y and z
// exchanged); that mirror stays inside them and the layout ring walk, which take and give layout
// coordinates only.
struct CubeIndex {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;

    CubeIndex() = default;
    CubeIndex(int32_t x_, int32_t y_, int32_t z_) : x(x_), y(y_), z(z_) {}
    // y follows from the other two.
    CubeIndex(int32_t x_, int32_t z_) : x(x_), y(-x_ - z_), z(z_) {}

    // The board's cube of the layout cell (column, row), and back.
    static CubeIndex OfLayout(int32_t column, int32_t row) {
        const int32_t y_ = row - (column >> 1);  // floor division, negative columns too
        return {column, y_, -column - y_};
    }
    int32_t Column() const { return x; }
    int32_t Row() const { return y + (x >> 1); }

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
