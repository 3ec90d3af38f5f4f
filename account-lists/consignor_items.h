// What the consignor reports ask of an item: whether a consignor placed it
// (supplier type "2" and the consignor's number), and its stock key.
#pragma once

#include <string>

namespace korvu {

class RecordFile;
struct INVREC;

bool isConsignedBy(const INVREC& item, long consignor);

// The stock key of item n, record n of "KORVUIDK.DTA" (14 characters;
// blank past the end).
std::string itemStockKey(const RecordFile& stockKeys, long n);

}  // namespace korvu
