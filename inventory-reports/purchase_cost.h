// PURCCOST: an item's cost from its purchase history ("KORVUIPH.DTA").
//
// The history of an item is a doubly linked list; the item may point at any
// entry of it. The walk goes up to the top end of the list, then down to
// its bottom end, adding for every entry the quantity purchased, the
// quantity still in stock and both at the entry's unit cost. The units on
// hand that the history does not account for are valued at the item's own
// unit cost, the others at their purchase costs.
//
// Every walk is bounded by the file's record count, so a damaged (cyclic)
// list ends; a record number of 0 or past the end reads as a blank entry,
// which ends the list there.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/record_file.h"

namespace korvu {

struct PurchaseCostResult {
  double purchased = 0;        // quantity purchased
  double inStock = 0;          // quantity still in stock
  double averagePurchase = 0;  // average purchase cost
  double averageStock = 0;     // average cost of the stock
  double costPerUnit = 0;      // cost per unit on hand
};

class PurchaseCost {
 public:
  explicit PurchaseCost(std::filesystem::path historyFile) : path_(std::move(historyFile)) {}

  // The history file is opened (shared) on the first call and stays open
  // until close().
  PurchaseCostResult PURCCOST(double onHand, double historyPointer, double unitCost);
  void close() { file_.reset(); }

 private:
  std::filesystem::path path_;
  std::optional<RecordFile> file_;
};

}  // namespace korvu
