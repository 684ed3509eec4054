#pragma once
// A renderer's shader parameters by id. A renderer sets a handful at most (a flash, a tint, an
// outline), so the first few live inline and a lookup is a short scan: a troop's first hit sets
// its flash without a heap block, where a hash map made one node per parameter.
#include <array>
#include <cstdint>
#include <vector>

namespace engine {

template <typename T>
class PropertyList {
public:
    const T* Find(int id) const { return FindIn(*this, id); }
    void Set(int id, const T& value) {
        if (T* found = FindIn(*this, id)) {
            *found = value;
        } else if (inlineCount_ < kInline) {
            inline_[inlineCount_++] = Item{id, value};
        } else {
            more_.push_back(Item{id, value});
        }
    }
    bool empty() const { return inlineCount_ == 0; }
    void clear() {
        inlineCount_ = 0;
        more_.clear();
    }

private:
    template <typename Self>
    static auto* FindIn(Self& self, int id) {
        for (uint8_t i = 0; i < self.inlineCount_; ++i)
            if (self.inline_[i].id == id) return &self.inline_[i].value;
        for (auto& item : self.more_)
            if (item.id == id) return &item.value;
        return static_cast<decltype(&self.inline_[0].value)>(nullptr);
    }
    struct Item {
        int id = 0;
        T value{};
    };
    static constexpr uint8_t kInline = 4;
    std::array<Item, kInline> inline_{};
    uint8_t inlineCount_ = 0;
    std::vector<Item> more_;  // only once the inline ones are taken
};

}  // namespace engine
