// The consignor lists: a heading of the column titles, one line per
// consignor (number, name, street, city line, telephone); a new page after
// 16 consignors on the screen, once a key is pressed, and after 44 on
// paper.
#pragma once

#include "account-lists/supplier_lists.h"

namespace korvu {

inline constexpr const char* kConsignorListTitle = "Consignor Listing";

class ConsignorListLayout : public SupplierListLayout {
 public:
  explicit ConsignorListLayout(bool alphabetical) : alphabetical_(alphabetical) {}
  void start(SupplierReport& report) const override;
  void account(SupplierReport& report, long number, const SUPREC& account,
               std::string_view name) const override;
  void pageBreak(SupplierReport& report) const override;

 private:
  bool alphabetical_;
};

}  // namespace korvu
