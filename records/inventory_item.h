// INVREC: the inventory item master, one 410-byte record per item in
// "KORVUINV.DTA"; record number = item number. The point of sale and the
// other programs of the suite read and write the same bytes, so every field
// stays at its offset and bytes no field owns are kept as they were read.
//
//   OFFSET SIZE TYPE        DESCRIPTION
//        0    3 text        item class number, 3 digits ("000" = no class)
//        3   30 text        invoice description
//       33   30 text        detail line 1
//       63   30 text        detail line 2
//       93    2 text        unit of measure IN (default "EA")
//       95    8 text        cross-reference number
//      103    4 text        unit of measure OUT: 2 characters used, 2 blank
//      107    1 text        commission code: "0" none, "1" % of sale, "2" % of profit
//      108   10 text        minimum selling price per OUT unit
//      118    2 -           not used
//      120    2 int16       blueprint flag: 2 once a blueprint price table exists
//      122    1 text        in-use mark "@"
//      123   30 text        entry clerk name (written outside this system)
//      153   30 text        bin number / location
//      183    4 MBF single  customer account of the last sale (outside)
//      187    4 MBF single  last sold price (outside)
//      191    8 MBF double  quantity on hand
//      199    8 MBF double  quantity sold (outside)
//      207    8 MBF double  quantity committed (outside; available = on hand - committed)
//      215    8 MBF double  quantity on order (outside)
//      223    8 MBF double  minimum quantity (reorder point), 0..99999
//      231    8 MBF double  maximum quantity, 0..99999
//      239    8 -           not used
//      247    8 text        date entered, mm-dd-yy
//      255    8 MBF double  total cost of units sold (outside)
//      263    8 MBF double  total amount sold (outside)
//      271    8 MBF double  freight per unit (included in the unit cost)
//      279    8 MBF double  conversion factor, OUT units per IN unit; 0 reads as 1
//      287    4 MBF single  first record of the item's matrix ("KORVUGRD.DTA"); 0 none
//      291    4 MBF single  first record of the purchase history ("KORVUIPH.DTA"); 0 none
//      295    2 int16       sale start date, packed DOS date (outside)
//      297    2 int16       sale end date, packed DOS date (outside)
//      299    4 MBF single  sale price (outside)
//      303    1 text        supplier type: "1" vendor, "2" consignor
//      304    6 text        vendor or consignor account number (4 characters used)
//      310    1 text        consignment agreement: "1" flat, "2" % of sale, "3" cost + % of profit
//      311    2 text        consignment percentage
//      313   10 text        status: "Inventory ", "* DELETED ", "** SOLD **", "* RENTED *",
//      "DELIVERED " 323   10 text        date acquired / last stocked, mm-dd-yyyy (outside) 333 10
//      text        unit cost per IN unit (consignment "1"/"3": the agreed amount) 343   10 text
//      mark-up percentage 353   10 text        regular selling price per OUT unit 363   10 text
//      last sold date (outside) 373    6 text        invoice number of the last sale (outside) 379
//      1 text        tax code "0".."7" (default "0") 380   10 -           not used 390   10 text
//      invoice or receipt number the item was acquired under 400   10 -           not used
//
// Numbers held as text are kept as the text the screen showed; read them
// with basic::val.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace korvu {

inline constexpr const char* kInventoryFile = "KORVUINV.DTA";
// The miscellaneous (non-inventory) sale of the point of sale; never a record.
inline constexpr long kMiscSaleItem = 99999;
// The highest item number a record can have.
inline constexpr long kMaxItemNumber = 99998;

inline constexpr const char* kStatusInventory = "Inventory ";
inline constexpr const char* kStatusDeleted = "* DELETED ";
inline constexpr const char* kStatusSold = "** SOLD **";
inline constexpr const char* kStatusRented = "* RENTED *";
inline constexpr const char* kStatusDelivered = "DELIVERED ";

struct INVREC {
  static constexpr std::size_t kLength = 410;

  std::string classNumber;         // 0, 3
  std::string description;         // 3, 30
  std::string detail1;             // 33, 30
  std::string detail2;             // 63, 30
  std::string unitIn;              // 93, 2
  std::string crossReference;      // 95, 8
  std::string unitOut;             // 103, 4
  std::string commissionCode;      // 107, 1
  std::string minimumPrice;        // 108, 10
  std::int16_t blueprintFlag = 0;  // 120
  std::string inUseMark;           // 122, 1
  std::string entryClerk;          // 123, 30
  std::string location;            // 153, 30
  float lastCustomer = 0;          // 183
  float lastSoldPrice = 0;         // 187
  double onHand = 0;               // 191
  double sold = 0;                 // 199
  double committed = 0;            // 207
  double onOrder = 0;              // 215
  double minimumQuantity = 0;      // 223
  double maximumQuantity = 0;      // 231
  std::string dateEntered;         // 247, 8
  double costOfSales = 0;          // 255
  double amountSold = 0;           // 263
  double freight = 0;              // 271
  double conversion = 0;           // 279
  float matrixPointer = 0;         // 287
  float historyPointer = 0;        // 291
  std::int16_t saleStart = 0;      // 295
  std::int16_t saleEnd = 0;        // 297
  float salePrice = 0;             // 299
  std::string supplierType;        // 303, 1
  std::string supplierNumber;      // 304, 6
  std::string agreement;           // 310, 1
  std::string consignPercent;      // 311, 2
  std::string status;              // 313, 10
  std::string dateAcquired;        // 323, 10
  std::string unitCost;            // 333, 10
  std::string markup;              // 343, 10
  std::string regularPrice;        // 353, 10
  std::string lastSoldDate;        // 363, 10
  std::string lastInvoice;         // 373, 6
  std::string taxCode;             // 379, 1
  std::string acquiredUnder;       // 390, 10

  // The record as read; encode() lays the fields over it.
  std::array<std::uint8_t, kLength> raw{};

  // A shorter buffer is read as if NUL-padded (a record past the end of
  // the file); bytes beyond 410 are ignored.
  static INVREC decode(std::span<const std::uint8_t> bytes);
  // The same into `into`, whose texts keep their storage: a report decoding
  // every record of the file reuses one INVREC.
  static void decode(std::span<const std::uint8_t> bytes, INVREC& into);
  std::vector<std::uint8_t> encode() const;

  bool inUse() const { return inUseMark == "@"; }
  bool isMatrix() const { return matrixPointer != 0; }
  bool isConsignment() const { return supplierType == "2"; }
  // The conversion factor as every reader takes it: 0 counts as 1.
  double conversionFactor() const { return conversion == 0 ? 1.0 : conversion; }
};

// Perpetual items (number at most the configuration's perpetual limit) are
// counted by quantity; unique items (above it) are one of a kind.
enum class ItemKind { Perpetual, Unique };
ItemKind itemKind(long itemNumber, long perpetualLimit);

// An item number that can be a record of a file of `recordCount` items:
// 1 to the count, never the miscellaneous sale 99999.
bool isItemRecord(long itemNumber, long recordCount);

}  // namespace korvu
