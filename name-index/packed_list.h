// The blank-run compression of the account name index's keys, the scan and
// insert of a node's packed entry list, and the functions that build and
// read index entries.
//
// An entry of a list: a length byte L, a 4-byte child pointer, then the L
// bytes that are compared: the key type, the key compressed by PACKBLANKS
// and a 4-byte record pointer. Pointers are unsigned 32-bit numbers stored
// most significant byte first. A list ends at a length byte 0.
//
// Texts are CP437 byte strings held in std::string; comparisons are of
// unsigned bytes, a text that is a prefix of the other being the smaller.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korvu {

// A run of n blanks (2 to 32) becomes one byte 33 - n; a single blank stays
// a blank; a longer run gives one byte 1 per full 32 blanks and one byte for
// the rest. Every other byte is copied.
std::string PACKBLANKS(std::string_view text);
// Each byte 1 to 31 becomes 33 - byte blanks; every other byte is copied.
std::string UNPACKBLANKS(std::string_view packed);

// "" for "", else PACKBLANKS of the text.
std::string FNPACK(std::string_view text);
// UNPACKBLANKS into a work area of 128 characters: a longer expansion is
// cut there.
std::string FNUNPACK(std::string_view packed);

// x as four bytes, most significant first.
std::string FNPTR(std::uint32_t x);
// The last four bytes of `text` read most significant first (0 for a text
// shorter than four bytes).
std::uint32_t FNPTRVAL(std::string_view text);

// An index entry: the byte n + 5, FNPTR(child), the key type, the n bytes
// of FNPACK(key), FNPTR(record). A packed key of more than 250 bytes cannot
// be held (its length byte would pass 255): RunError 50.
std::string FNMACENTRY(std::string_view key, std::uint32_t child, std::uint8_t keyType,
                       std::uint32_t record);

struct ListPosition {
  std::size_t position = 1;  // bytes from 1
  bool found = false;
};

// Scans `list` from the entry at `start` (bytes from 1) for `search`: stops
// at the first entry the search entry is smaller than (the position is then
// that of the last entry passed over, or `start` when none was), at an
// equal entry (found) or at the end of the list (the last entry). An entry
// whose length byte would reach past the list counts as the end.
ListPosition LISTFIND(std::string_view search, std::string_view list, std::size_t start);

// Moves the bytes of `list` from `position` (bytes from 1) right by the
// entry's length and copies the entry in; the list keeps its length, so its
// last bytes (the zero filler) fall off.
void LISTINSERT(std::string_view entry, std::string& list, std::size_t position);

// The compared part of an entry (its L bytes from the key type on) against
// another's: <0, 0 or >0.
int compareEntries(std::string_view a, std::string_view b);

}  // namespace korvu
