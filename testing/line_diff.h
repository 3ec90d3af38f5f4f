// Comparing printed texts in tests.
#pragma once

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace korvu::testing {

// A line-by-line comparison of two printed texts (lines end in CR LF),
// empty when they are equal. Each differing line is shown as "-expected"
// and "+actual" with a "|" after its last character, so trailing blanks
// and control characters are visible.
inline std::string lineDiff(const std::string& expected, const std::string& actual) {
  auto split = [](const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t pos; (pos = text.find("\r\n", start)) != std::string::npos; start = pos + 2) {
      lines.push_back(text.substr(start, pos - start));
    }
    if (start < text.size()) lines.push_back(text.substr(start) + "  <no line end>");
    return lines;
  };
  auto visible = [](const std::string& line) {
    std::string out;
    for (unsigned char c : line) {
      if (c < 32) {
        out += "<" + std::to_string(c) + ">";
      } else {
        out.push_back(static_cast<char>(c));
      }
    }
    return out + "|";
  };
  const std::vector<std::string> e = split(expected), a = split(actual);
  std::ostringstream diff;
  for (std::size_t i = 0; i < std::max(e.size(), a.size()); ++i) {
    const std::string* el = i < e.size() ? &e[i] : nullptr;
    const std::string* al = i < a.size() ? &a[i] : nullptr;
    if (el && al && *el == *al) continue;
    diff << "line " << i + 1 << ":\n";
    if (el) diff << "  -" << visible(*el) << "\n";
    if (al) diff << "  +" << visible(*al) << "\n";
  }
  return diff.str();
}

// A golden text as the printer receives it: each line up to its "|", then
// CR LF; a line "<FF>" is the form feed. A line that reads `placeholder`
// (when one is given) stands for `replacement`, and is left out when there
// is none.
inline std::string printedGolden(const std::string& golden, const std::string& placeholder = {},
                                 const std::optional<std::string>& replacement = std::nullopt) {
  std::string out;
  std::size_t start = 0;
  for (std::size_t bar; (bar = golden.find("|\n", start)) != std::string::npos; start = bar + 2) {
    std::string line = golden.substr(start, bar - start);
    if (line == "<FF>") line = "\f";
    if (!placeholder.empty() && line == placeholder) {
      if (!replacement) continue;
      line = *replacement;
    }
    out += line + "\r\n";
  }
  return out;
}

}  // namespace korvu::testing
