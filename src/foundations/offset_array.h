#pragma once
// A fixed array indexed from First to Last, for the tables that count from 1
// (signs 1..12, houses 1..12, aspect numbers 1..84). An index outside the
// range is a programming error and raises std::out_of_range.

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace natal {

template <typename T, int First, int Last>
struct OffsetArray {
    static_assert(Last >= First, "empty range");
    static constexpr int first = First;
    static constexpr int last = Last;
    static constexpr std::size_t count = static_cast<std::size_t>(Last - First + 1);

    std::array<T, count> items;

    constexpr T& operator[](int i) { return items[slot(i)]; }
    constexpr const T& operator[](int i) const { return items[slot(i)]; }

    static constexpr bool contains(int i) { return i >= First && i <= Last; }

    constexpr auto begin() { return items.begin(); }
    constexpr auto end() { return items.end(); }
    constexpr auto begin() const { return items.begin(); }
    constexpr auto end() const { return items.end(); }

private:
    static constexpr std::size_t slot(int i) {
        if (!contains(i)) {
            throw std::out_of_range("index " + std::to_string(i) + " outside " +
                                    std::to_string(First) + ".." + std::to_string(Last));
        }
        return static_cast<std::size_t>(i - First);
    }
};

}  // namespace natal
