// The message records and texts both cash journals show.
#pragma once

namespace korvu::journal_messages {

// Message records.
inline constexpr int kStartOfField = 1;
inline constexpr int kEndOfField = 2;
inline constexpr int kInvalidResponse = 3;
inline constexpr int kNotAccepted = 4;
inline constexpr int kIncomplete = 8;
inline constexpr int kUnassigned = 9;
inline constexpr int kTooHigh = 15;
inline constexpr int kTooLow = 16;
inline constexpr int kTooLarge = 20;
inline constexpr int kPosted = 42;

inline constexpr const char* kConfirmText = "SYS106:Is data correct ?  [ Y / N ]";
inline constexpr const char* kF10NotValidText = "SYSXXX:F10 Key not valid from this field.";
// The posting stop handler appends file names straight after this text, so the trailing space
// separates them. Its 37 characters count towards the row's 78, leaving room for a first name of
// up to 41.
inline constexpr const char* kStoppedText = "SYSXXX:Posting stopped. Not written: ";

}  // namespace korvu::journal_messages
