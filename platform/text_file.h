// Sequential text files: lines written with CR LF, read with CR LF or LF.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sys_calls.h"

namespace korvu {

enum class TextMode { Input, Output, Append };

class TextFile {
 public:
  // Throws RunError (53 when an input file is missing). Every read and
  // write reaches the file through `sys` (tests make them fail).
  TextFile(const std::filesystem::path& path, TextMode mode, SysCalls& sys = realSysCalls());
  ~TextFile();
  TextFile(TextFile&& other) noexcept;
  TextFile& operator=(TextFile&& other) noexcept;
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  // LINE INPUT: the next line without its end, or nothing at the end of
  // the file. A line ends at LF, a CR before it dropped; a lone CR is part
  // of the line. A DOS end-of-file mark (1Ah) ends the file.
  std::optional<std::string> readLine();
  bool atEnd();
  // PRINT #: text then CR LF.
  void writeLine(std::string_view text);
  // PRINT #...; : text without a line end.
  void write(std::string_view bytes);
  void flush();
  void close();
  bool isOpen() const { return f_ != nullptr; }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::FILE* f_ = nullptr;
  TextMode mode_ = TextMode::Input;
};

// Whole-file helpers for small files (flag files, templates). Other
// failures than a missing file throw RunError.
std::optional<std::string> readWholeFile(
    const std::filesystem::path& path);                      // nothing when missing
std::int64_t fileLength(const std::filesystem::path& path);  // -1 when missing or not a file
bool removeFile(const std::filesystem::path& path);          // false when missing

}  // namespace korvu
