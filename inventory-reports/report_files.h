// The data files the Inventory Reports program opens at start and keeps
// open for its run (all shared, random access; only read).
#pragma once

#include <string>

#include "platform/platform.h"
#include "platform/record_file.h"
#include "records/config.h"

namespace korvu {

struct ReportFiles {
  explicit ReportFiles(const Platform& p);
  RecordFile stockKeys;   // "KORVUIDK.DTA", IDKREC
  RecordFile inventory;   // "KORVUINV.DTA", INVREC
  RecordFile vendors;     // "KORVUVEN.DTA", SUPREC
  RecordFile consignors;  // "KORVUCON.DTA", SUPREC
  RecordFile receipts;    // "KORVUREC.DTA", RCPTREC
  RecordFile itemLines;   // "KORVUITM.DTA", ITMREC
};

// The stock key of item n (14 characters; blank past the end).
std::string stockKeyOf(const RecordFile& stockKeys, long n);
// The same into `into`, reusing its storage.
void stockKeyOf(const RecordFile& stockKeys, long n, std::string& into);

}  // namespace korvu
