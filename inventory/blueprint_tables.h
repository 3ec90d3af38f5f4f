// The blueprint price table of a perpetual, non-matrix item: a setup
// amount, a minimum width, a screen amount, a sale type and a price factor
// for each of eleven paper sizes and three custom sizes, kept on the item's
// page of "KORVUBLU.DTA" (records/blueprint.h). BLUEPRNT is its pop-up
// editor on the item form's F9.
//
// The box, in black on white, rows 4 to 23, columns 22 to 55:
//
//   row  5      the item description
//   rows 7-10   " Setup Amt:", " Min Width:", " SCREEN X :", " Sale Type:",
//               each value at columns 34-41
//   rows 11-17  the sizes 8.5 .. 24 with their factors at column 29, the
//               sizes 30 .. 54 and custom 1 to 3 with theirs at column 44
//               ("#.####", blank when 0); a custom size that is defined
//               shows at columns 39-42 over its ">1" .. ">3" label
//   row 19      the edit line: the current field's line, the pointer at
//               column 33, typing from column 34 to column 41
//   rows 21-22  the key help
//
// Eighteen fields in order: setup, width, screen, sale type, the factors
// of the left column, then of the right one. Tab/Down and Shift-Tab/Up
// commit the field and move (wrapping); Enter commits and saves; Esc leaves
// without saving. A commit out of range shows message 15 and keeps the
// field. The box is the edit buffer: the save reads the figures from the
// screen. Limits: setup 99999.99, width 99, screen 99.99, sale type 32767
// (its 16-bit field), factors 9.9999.
#pragma once

#include <string>
#include <string_view>

#include "platform/record_file.h"

namespace korvu {

class DayWatch;
class Frame;

// The three files of the tables.
struct BlueprintFiles {
  RecordFile itemPages;   // "KORVUBLB.DTA": item -> page
  RecordFile pageOwners;  // "KORVUBLT.DTA": page -> item
  RecordFile pages;       // "KORVUBLU.DTA": the pages

  // Opens (creating when missing) the files in `dir`.
  static BlueprintFiles open(const std::filesystem::path& dir);
};

struct BlueprintPage {
  long page = 0;        // the item's page; 0 when refused
  std::string problem;  // why the item's map entry cannot be used (message text)
};

// The item's page, a new one made when it has none: the item map is filled
// with zero records up to the item; the new page goes at the page count
// + 1; the page map is filled up to it and grown with zero records to the
// next multiple of 100. The map entry is written last, so a failure on the
// way leaves the item without a page rather than pointing at nothing. An
// entry that points past the pages, or at a page of another item, is
// refused. The caller holds lock 100 on a network.
BlueprintPage blueprintPageOf(BlueprintFiles& files, long item);

struct BlueprintResult {
  bool saved = false;   // Enter wrote the page
  std::string problem;  // the editor did not open: why (shown on the message line)
};

// The editor for `item` with `description` (the form's row 7). Colours,
// the key-state texts and the network flag come from the frame's context;
// `watch` is the program's day watch, which the status clock line keeps.
// The caller saves the screen before and restores it after.
BlueprintResult BLUEPRNT(Frame& frame, DayWatch& watch, long item, std::string_view description);

}  // namespace korvu
