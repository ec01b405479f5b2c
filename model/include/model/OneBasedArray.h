#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <span>

namespace ferrolyt {

// A fixed array indexed from 1, the way every histogram position, input slot and interval number
// of the engine is counted. Position 1 is the first element of the storage, so data() and span()
// hand the positions over contiguously (class k of a histogram at data()[k - 1]).
template <class T, std::size_t Count>
class OneBasedArray {
  public:
    static constexpr int kSize = static_cast<int>(Count);

    T& operator[](int position) {
        assert(position >= 1 && position <= kSize);
        return items_[static_cast<std::size_t>(position - 1)];
    }
    const T& operator[](int position) const {
        assert(position >= 1 && position <= kSize);
        return items_[static_cast<std::size_t>(position - 1)];
    }

    T* data() { return items_.data(); }
    const T* data() const { return items_.data(); }

    // Positions 1..count.
    std::span<T> first(int count) {
        assert(count >= 0 && count <= kSize);
        return std::span<T>(items_.data(), static_cast<std::size_t>(count));
    }
    std::span<const T> first(int count) const {
        assert(count >= 0 && count <= kSize);
        return std::span<const T>(items_.data(), static_cast<std::size_t>(count));
    }

    void fill(const T& value) { items_.fill(value); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const OneBasedArray&) const = default;

  private:
    std::array<T, Count> items_{};
};

}  // namespace ferrolyt
