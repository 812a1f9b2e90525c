// OneBasedArray.h: a fixed array indexed 1..N, as the game numbers its card and deck positions.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

template <typename T, int N>
struct TOneBasedArray {
  std::array<T, N> Items{};

  static constexpr int Low = 1;
  static constexpr int High = N;

  constexpr T& operator[](int i) {
    assert(i >= 1 && i <= N && "position out of range 1..N");
    return Items[static_cast<std::size_t>(i - 1)];
  }
  constexpr const T& operator[](int i) const {
    assert(i >= 1 && i <= N && "position out of range 1..N");
    return Items[static_cast<std::size_t>(i - 1)];
  }

  constexpr T* begin() { return Items.data(); }
  constexpr T* end() { return Items.data() + N; }
  constexpr const T* begin() const { return Items.data(); }
  constexpr const T* end() const { return Items.data() + N; }

  friend constexpr bool operator==(const TOneBasedArray&, const TOneBasedArray&) = default;
};
