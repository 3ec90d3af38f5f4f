// The tax report's work file: the receipts threaded into one chain per tax
// code, so that they can be listed code by code without sorting.
//
// "KORVUTAX." + the station's three digits, 8-byte records:
//   OFFSET SIZE TYPE        DESCRIPTION
//        0    4 MBF single  receipt number
//        4    4 MBF single  record of the next entry of the same code (0 ends)
//
// The file is made new (created exclusively: a file of that name is this
// station's own leftover and is removed first) and removed again when the
// chains go out of scope, after an Esc or an error too. Chain heads are
// kept for codes 0 to 1000; a receipt with any other code is counted
// apart and never used as an index.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/record_file.h"

namespace korvu {

class Frame;

inline constexpr int kLastChainedCode = 1000;

class TaxChains {
 public:
  TaxChains(Frame& frame, const std::string& station);
  ~TaxChains();
  TaxChains(const TaxChains&) = delete;
  TaxChains& operator=(const TaxChains&) = delete;

  static std::string fileName(const std::string& station) { return "KORVUTAX." + station; }

  // Puts `receipt` at the head of the chain of `code`. Called from the
  // last receipt down, so each chain lists its receipts in ascending order.
  void add(long receipt, long code);
  // The receipts of `code`'s chain, in chain order.
  std::vector<long> chain(long code);
  // Receipts whose code has no chain.
  const std::vector<long>& outside() const { return outside_; }
  const std::filesystem::path& path() const { return path_; }

 private:
  Frame& frame_;
  std::filesystem::path path_;
  std::optional<RecordFile> file_;
  std::array<long, kLastChainedCode + 1> heads_{};
  std::vector<long> outside_;
};

}  // namespace korvu
