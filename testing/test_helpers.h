// Small helpers that tests of several folders share.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/run_error.h"

namespace korvu::testing {

// The run-time error number `f` throws; 0 when it throws none.
inline int errorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const RunError& e) {
    return e.code();
  }
  return 0;
}

// Lays text or bytes into a hand-made record fixture at `offset`.
inline void put(std::vector<std::uint8_t>& rec, std::size_t offset, std::string_view text) {
  std::copy(text.begin(), text.end(), rec.begin() + static_cast<std::ptrdiff_t>(offset));
}
inline void put(std::vector<std::uint8_t>& rec, std::size_t offset,
                std::initializer_list<std::uint8_t> bytes) {
  std::copy(bytes.begin(), bytes.end(), rec.begin() + static_cast<std::ptrdiff_t>(offset));
}

}  // namespace korvu::testing
