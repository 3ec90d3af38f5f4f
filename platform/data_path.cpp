#include "platform/data_path.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace korvu {

namespace {

bool isSeparator(char c) {
  return c == '/' || c == '\\';
}

std::vector<std::string_view> components(std::string_view name) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= name.size(); ++i) {
    if (i == name.size() || isSeparator(name[i])) {
      parts.push_back(name.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

char upper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return upper(x) == upper(y); });
}

// The entry of `folder` named `part` but for letter case; when several
// match, the first in byte order, so the choice does not depend on the
// order the directory lists them in.
std::optional<std::string> caseMatch(const std::filesystem::path& folder, std::string_view part) {
  std::error_code ec;
  std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec);
  if (ec) return std::nullopt;
  std::optional<std::string> best;
  for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    const std::string entry = it->path().filename().string();
    if (sameIgnoringCase(entry, part) && (!best || entry < *best)) best = entry;
  }
  return best;
}

}  // namespace

bool isPlainDataName(std::string_view name) {
  if (name.empty() || isSeparator(name.front())) return false;
  for (unsigned char c : name) {
    // Control bytes, and ':' (a DOS drive or device, "C:" or "COM1:").
    if (c < 0x20 || c == 0x7F || c == ':') return false;
  }
  for (std::string_view part : components(name)) {
    if (part.empty() || part == "." || part == "..") return false;
  }
  return true;
}

std::filesystem::path dataPath(std::string_view dosName, const std::filesystem::path& dir) {
  std::string name(dosName);
  std::replace(name.begin(), name.end(), '\\', '/');
  const std::filesystem::path exact = dir / name;
  if (!isPlainDataName(dosName)) return exact;
  std::error_code ec;
  if (std::filesystem::exists(exact, ec)) return exact;

  // Each part in turn: as written when it is there, else an entry of the
  // folder found so far that differs only in case.
  std::filesystem::path found = dir;
  for (std::string_view part : components(name)) {
    std::filesystem::path next = found / part;
    if (!std::filesystem::exists(next, ec)) {
      const auto match = caseMatch(found, part);
      if (!match) return exact;
      next = found / *match;
    }
    found = std::move(next);
  }
  return found;
}

}  // namespace korvu
