// The label template "KORVUBAR.DTA": output lines with tags in angle
// brackets, filled from the item being labelled. This is the filling of
// one template line, a pure function; barcode_labels.h sends the results to
// the printer.
//
// Tags are found in the template's own text only, in one pass over the
// line: each tag counts at its first occurrence in the line (a second
// "<SKU>" stays as text), and the values filled in are never looked at
// again, so a description holding "<SHELL>" or "<PRINTER>" prints as those
// characters and does nothing else.
//
// Field tags, each filled left-aligned in its field width, blank-filled or
// cut:
//
//   TAGS                                              VALUE           WIDTH
//   <SKU>                                             element 1       5
//   <PLU> <BARCODE>                                   stock key       its length
//   <DESCRIPTION> <DESC>                              description     30
//   <DETAIL1> <DETAIL 1>                              element 2       30
//   <DETAIL2> <DETAIL 2>                              element 3       30
//   <CROSS REFERENCE> <CROSS REF> <C/R> <CR>          element 4       8
//   <CLASSIFICATION> <CLASS>                          element 5       3
//   <LOCATION> <BIN NUMBER> <BIN>                     element 6       30
//   <UNIT OF MEASURE> <UNITS> <UNIT>                  element 7       2
//   <MAT> <MATID> <MAT ID> <MATRIX ID>                element 8       3
//   <LEVEL #1> <LEVEL 1> <LEVEL1>                     element 9       15
//   <LEVEL #2> <LEVEL 2> <LEVEL2>                     element 10      15
//   <LEVEL #3> <LEVEL 3> <LEVEL3>                     element 11      15
//
// A width tag, one digit "<0>".."<9>" or two "<00>".."<30>", sets the width
// of every field tag of its line (0: each tag's own width); with several,
// the largest two-digit one wins, else the largest one-digit one.
//
// What a line does, the first that applies:
//   1. "<PRINTER>" after some text: that text names the output device.
//   2. "<PAUSE>": wait the seconds given by the number the line's own text
//      starts with (0 when none); nothing is printed.
//   3. "<PRICE>": the line with the price, "$$#,###.##", in place of the tag.
//   4. "<LINE>": an empty line.
//   5. "<SHELL>": run a program. The tag and the template character after
//      it become blanks (the line's width, default 1). The rest of the line
//      is split at blanks into the program's name and its arguments; a
//      filled-in value is never split and never read as anything but text:
//      it stays whole inside the one argument it stands in.
//   6. Otherwise the line is printed unless it is all blanks.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace korvu {

inline constexpr const char* kLabelTemplateFile = "KORVUBAR.DTA";

// What the caller hands in for one label.
struct LabelData {
  std::string description;             // the item description
  std::string price;                   // the regular price, as text
  std::string stockKey;                // the stock key
  std::array<std::string, 11> fields;  // label data elements 1 to 11 at [0] to [10]:
                                       // item number, detail lines 1 and 2,
                                       // cross-reference, class, location, unit,
                                       // matrix ID, the cell's three headings
};

struct LabelLine {
  enum class Kind {
    Nothing,  // print nothing
    Device,   // select the output device `text`
    Print,    // print `text` as one line (empty: an empty line)
    Pause,    // wait `seconds`
    Run,      // run the program argv[0] with `argv`
  };
  Kind kind = Kind::Nothing;
  std::string text;
  double seconds = 0;
  std::vector<std::string> argv;
  // Run: the program's name would come (in part) from a filled-in value.
  bool programFromValue = false;

  bool operator==(const LabelLine&) const = default;
};

LabelLine fillLabelLine(std::string_view line, const LabelData& data);

}  // namespace korvu
