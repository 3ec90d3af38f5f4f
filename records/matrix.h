// The matrix files: the headings and cell directory of every matrix item
// in "KORVUGRD.DTA" and its cells in "KORVUMAT.DTA". The item editor's
// matrix window writes them; the inventory reports read them.
//
// A matrix item holds its stock per cell (h1, h2, h3), each 1..16, the
// heading chosen in column 1, 2 and 3. Slot = 16 * (h1 - 1) + h2 (1..256)
// selects a cell record; h3 selects the cell inside it.
//
// GRDREC, 329 bytes, heading form (the matrix head and the heading lists):
//
//   OFFSET          SIZE TYPE        DESCRIPTION
//        0             4 MBF single  item number
//        4             2 int16       kind: 1000 + d for a head (d = dimension
//                                    setting 1..3), 2001 a column-2 list,
//                                    3001 a column-3 list
//   6 + 19 * (k - 1)  15 text        entry k = 1..17: heading k (1..16) or the
//                                    column title (17); " - - - - - - - "
//                                    when unnamed
//  21 + 19 * (k - 1)   4 MBF single  link of entry k
//
// Links: in the head, link k (1..16) is the column-2 list of column-1
// heading k and link 17 the first cell-directory record; in a column-2
// list, link k is the column-3 list of heading k; 0 = none yet.
//
// GRDREC, cell-directory form (four records chained from the head's link
// 17; directory record p covers slots 64 * (p - 1) + 1 to 64 * p):
//
//   OFFSET          SIZE TYPE        DESCRIPTION
//        0             6 -           not read
//   6 + 4 * (j - 1)    4 MBF single  j = 1..64: the slot's record in
//                                    "KORVUMAT.DTA"; 0 = no cell record yet
//      262             4 MBF single  next directory record; 0 in the fourth
//      266            63 -           not used
//
// MATREC, 460 bytes, the 16 cells of one slot:
//
//   OFFSET          SIZE TYPE        DESCRIPTION
//        0             4 MBF single  item number
//        4             2 int16       slot 1..256
//   6 + 28 * (c - 1)   4 MBF single  cell c = h3 (1..16): quantity on hand
//  10 + 28 * (c - 1)   4 MBF single  quantity committed (other programs)
//  14 + 28 * (c - 1)   4 MBF single  quantity on order (other programs)
//  18 + 28 * (c - 1)   4 MBF single  quantity sold (other programs)
//  22 + 28 * (c - 1)  12 text        comment
//      454             6 -           not used
//
// Bytes no field owns are kept as they were read.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace korvu {

inline constexpr const char* kMatrixHeadingFile = "KORVUGRD.DTA";
inline constexpr const char* kMatrixCellFile = "KORVUMAT.DTA";

namespace matrix {
inline constexpr int kHeadings = 16;    // headings per column
inline constexpr int kEntries = 17;     // the headings and the title
inline constexpr int kTitleEntry = 17;  // the column title; in the head also
                                        // the link to the cell directory
inline constexpr int kSlots = 256;      // cell records per matrix
inline constexpr int kDirectoryRecords = 4;
inline constexpr int kSlotsPerDirectory = 64;
inline constexpr int kCells = 16;  // cells per cell record
inline constexpr int kHeadingWidth = 15;
inline constexpr int kCommentWidth = 12;
inline constexpr std::int16_t kHeadBase = 1000;  // a head's kind: 1000 + d
inline constexpr std::int16_t kColumn2List = 2001;
inline constexpr std::int16_t kColumn3List = 3001;
// An unnamed heading or title.
inline constexpr const char* kUnnamed = " - - - - - - - ";

// 16 * (h1 - 1) + h2.
constexpr int slotOf(int h1, int h2) {
  return kHeadings * (h1 - 1) + h2;
}
}  // namespace matrix

// The heading form of a GRDREC: a matrix head or a heading list.
struct GRDREC {
  static constexpr std::size_t kLength = 329;

  float item = 0;         // 0
  std::int16_t kind = 0;  // 4
  // Entry k (1..17) at index k - 1: texts of 15 characters and their links.
  std::array<std::string, matrix::kEntries> entries{};
  std::array<float, matrix::kEntries> links{};

  std::array<std::uint8_t, kLength> raw{};

  // A shorter buffer reads as if NUL-padded (a record past the end).
  static GRDREC decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> encode() const;

  // A new record of `kind`: every entry unnamed, every link 0.
  static GRDREC fresh(float item, std::int16_t kind);

  // A head is of kind 1001 to 1003; its dimension setting is kind - 1000.
  bool isHead() const { return kind > matrix::kHeadBase && kind <= matrix::kHeadBase + 3; }
  int dimension() const { return kind - matrix::kHeadBase; }
};

// The cell-directory form of a GRDREC.
struct GridDirectory {
  static constexpr std::size_t kLength = GRDREC::kLength;

  // Slot 64 * (p - 1) + j at index j - 1.
  std::array<float, matrix::kSlotsPerDirectory> cells{};
  float next = 0;  // 262

  std::array<std::uint8_t, kLength> raw{};

  static GridDirectory decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> encode() const;
};

struct MatrixCell {
  float onHand = 0;
  float committed = 0;
  float onOrder = 0;
  float sold = 0;
  std::string comment = std::string(matrix::kCommentWidth, ' ');
};

struct MATREC {
  static constexpr std::size_t kLength = 460;

  float item = 0;         // 0
  std::int16_t slot = 0;  // 4
  // Cell c (1..16) at index c - 1.
  std::array<MatrixCell, matrix::kCells> cells{};

  std::array<std::uint8_t, kLength> raw{};

  static MATREC decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> encode() const;

  // The record a slot without one shows: zeros and blank comments, the
  // item number and slot filled in.
  static MATREC blank(float item, std::int16_t slot);
  // True when no cell has an on-hand quantity or a comment (such a slot
  // needs no record).
  bool holdsNothing() const;
};

}  // namespace korvu
