// The bytes of a rollback journal, encoded and decoded in one place.
//
// All numbers little-endian. A journal is a body and a trailer:
//
//   OFFSET  SIZE  DESCRIPTION
//   0       8     "KORVUJNL"
//   8       2     F, the number of files
//   10      4     R, the number of records
//   14      ...   F file entries:
//                   2  name length L (1 to 255)
//                   L  the file's name (no folder)
//                   4  record length N (1 to 65535)
//                   8  the file's record count before the change
//   ...     ...   R record entries, in the order the change writes them:
//                   2  file index (0 to F - 1)
//                   8  record number (1 or more)
//                   N  the bytes the record held before (NUL past the end)
//                   N  the bytes the change writes
//   end-16  8     FNV-1a 64-bit checksum of every byte before it
//   end-8   8     "JNLENDS."
//
// The trailer is written last, in the same write as the rest; a journal
// whose trailer or checksum is missing or wrong, or whose body does not
// parse to exactly the trailer, decodes to nothing: it was cut short
// before the change touched any file.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/record_file.h"

namespace korvu::journal {

struct FileEntry {
  std::string name;
  std::size_t recordLength = 0;
  long countBefore = 0;
};

struct RecordEntry {
  std::size_t file = 0;  // index into Journal::files
  long record = 0;
  Bytes before;
  Bytes after;
};

struct Journal {
  std::vector<FileEntry> files;
  std::vector<RecordEntry> records;
};

Bytes encode(const Journal& journal);
// Nothing for a journal that is not complete and intact.
std::optional<Journal> decode(std::span<const std::uint8_t> bytes);

}  // namespace korvu::journal
