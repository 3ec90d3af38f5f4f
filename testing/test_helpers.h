// Small helpers that tests of several folders share.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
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

// The lines of a printed text (ending in CR LF); a form feed stands alone
// as the line "\f" wherever it falls, and a carriage return before it is
// dropped.
inline std::vector<std::string> printedLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string cur;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\f') {
      if (!cur.empty()) lines.push_back(cur);
      cur.clear();
      lines.push_back("\f");
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      lines.push_back(cur);
      cur.clear();
      ++i;
    } else if (c != '\r') {
      cur.push_back(c);
    }
  }
  if (!cur.empty()) lines.push_back(cur);
  return lines;
}

}  // namespace korvu::testing
