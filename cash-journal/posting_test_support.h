// What the cash journals' posting tests read the written files with: the
// journal, message and recap files in a scratch directory, any other file
// by name, and byte helpers for the records.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/mbf.h"
#include "platform/record_file.h"
#include "records/journal.h"
#include "records/ledger_totals.h"
#include "testing/test_platform.h"

namespace korvu::testing {

inline std::string text(const Bytes& b) {
  return {b.begin(), b.end()};
}

inline Bytes mbfBytes(double v) {
  const mbf::Double d = mbf::doubleOf(v);
  return {d.begin(), d.end()};
}

inline Bytes slice(const Bytes& b, std::size_t from, std::size_t n) {
  return {b.begin() + static_cast<long>(from), b.begin() + static_cast<long>(from + n)};
}

inline std::string pad(std::string s, std::size_t n) {
  s.resize(n, ' ');
  return s;
}

class PostingTest : public ::testing::Test {
 protected:
  // Record `n` of the file `name`.
  Bytes record(const std::string& name, std::size_t length, long n) {
    RecordFile f(dir / name, length);
    return f.read(n);
  }
  // The records in the file `name`; -1 when it was never written.
  long count(const std::string& name, std::size_t length) {
    if (!std::filesystem::exists(dir / name)) return -1;
    RecordFile f(dir / name, length);
    return f.count();
  }

  TempDir dir;
  RecordFile journal{dir / kJournalFile, GLAREC::kLength};
  RecordFile messages{dir / "KORVUMES.DTA", 50};
  RecordFile recap{dir / kCheckingRecapFile, ROAREC::kLength};
};

}  // namespace korvu::testing
