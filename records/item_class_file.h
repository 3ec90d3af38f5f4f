// CLSREC: the item class names, "KORVUCLS.DTA", 20-byte records.
//
//   OFFSET SIZE TYPE DESCRIPTION
//        0   20 text the class name, blank-padded; "*** NOT ASSIGNED ***"
//                    for a class without a name
//
// Record n is class n, 1 to 999; a class number is shown as three digits
// with leading zeros. A file of length 0 is laid out with 999 unassigned
// classes the first time the class menu opens it.
#pragma once

#include <string>
#include <string_view>

namespace korvu {

class RecordFile;

inline constexpr const char* kClassFile = "KORVUCLS.DTA";
inline constexpr std::size_t kClassRecordLength = 20;
inline constexpr int kClassCount = 999;
inline constexpr const char* kUnassignedClass = "*** NOT ASSIGNED ***";

// The name of class n, 20 characters (blanks for a record the file does
// not hold).
std::string className(const RecordFile& classes, int n);
// Writes class n's name, blank-filled to 20 characters.
void writeClassName(RecordFile& classes, int n, std::string_view name);
// Writes the 999 unassigned classes into an empty file; true when it did.
bool layOutEmptyClassFile(RecordFile& classes);

// A class number as three digits with leading zeros ("007").
std::string classNumberText(int n);

}  // namespace korvu
