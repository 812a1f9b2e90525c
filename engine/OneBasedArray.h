// OneBasedArray.h: a fixed array indexed 1..N, as the game numbers its card and deck positions.
#pragma once

#include <cassert>

template <typename T, int N>
struct TOneBasedArray {
  T Items[N]{};  // a plain array keeps unoptimised builds quick

  constexpr T& operator[](int i) {
    assert(i >= 1 && i <= N && "position out of range 1..N");
    return Items[i - 1];
  }
  constexpr const T& operator[](int i) const {
    assert(i >= 1 && i <= N && "position out of range 1..N");
    return Items[i - 1];
  }

  constexpr T* begin() { return Items; }
  constexpr T* end() { return Items + N; }
  constexpr const T* begin() const { return Items; }
  constexpr const T* end() const { return Items + N; }

  friend constexpr bool operator==(const TOneBasedArray&, const TOneBasedArray&) = default;
};
