// "Change  Settings": the billing-cycle settings edited in place on the
// menu screen's settings panel. Enter saves record 1 of "KORVUABC.DTA"
// (a blank message takes its default); Esc leaves the record as it was.
#pragma once

namespace korvu {

class Frame;
class RecordFile;
struct ABCREC;

inline constexpr const char* kSettingsSavedText = "SYSXXX:Setting changes have been saved";

// True when the settings were saved.
bool editBillingSettings(Frame& frame, ABCREC& cycle, RecordFile& settings);

}  // namespace korvu
