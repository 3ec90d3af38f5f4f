// The vendor lists: three lines per vendor (number, name, street and
// telephone; the city line and the first comment line from column 34; an
// empty line), a new page when the line count passes 56 (by account
// number) or 57 (alphabetical).
#pragma once

#include "account-lists/supplier_lists.h"

namespace korvu {

inline constexpr const char* kVendorListTitle = "Vendor Listing";

class VendorListLayout : public SupplierListLayout {
 public:
  explicit VendorListLayout(bool alphabetical) : alphabetical_(alphabetical) {}
  void start(SupplierReport& report) const override;
  void account(SupplierReport& report, long number, const SUPREC& account,
               std::string_view name) const override;
  void pageBreak(SupplierReport& report) const override;

 private:
  bool alphabetical_;
};

}  // namespace korvu
