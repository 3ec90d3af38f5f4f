// The volume discount box (DISCBOX) and the length of "KORVUVDF.DTA"
// (VDFSIZE).
//
// A schedule has five breaks: break k's discount applies from the
// previous break's amount + 0.01 up to its own amount (1,000,000 meaning
// no limit), on the total volume (kind "1") or on each sale (kind "2").
// The box stands beside the customer form on rows 15 to 23, columns 40 to
// 76: edited there (F1 help, PgUp/PgDn switch the basis, Enter stores,
// Esc leaves the record as it was), or only shown.
#pragma once

#include <array>

#include "records/customer_settings.h"

namespace korvu {

class Frame;
class RecordFile;

struct DiscountSchedule {
  std::array<double, VDFREC::kBreaks> amounts{};
  std::array<float, VDFREC::kBreaks> percents{};
};

// The check of break k (0 to 4) when its row is left: an amount above
// 1,000,000 becomes 1,000,000 and a percent above 99.99 becomes 99.99; an
// amount of 0 sets this and every later break to 1,000,000; otherwise
// every break from k on that is not above the previous one becomes the
// previous + 0.01 (at most 1,000,000). From k on, a percent below the
// previous break's is raised to it.
void normaliseBreak(DiscountSchedule& schedule, int k);

// The lower bound shown for break k: 0 for break 1 or after an amount of
// 0, else the previous amount + 0.01 (at most 1,000,000).
double lowerBound(const DiscountSchedule& schedule, int k);

// DISCBOX on `vdf`. The straight discount is set to 0 (a schedule replaces
// it). Edit mode: true when Enter stored the breaks and the basis; on Esc
// the breaks and the basis stay as they were, and the box is cleared away
// when the basis is "0". Show mode draws the box and returns false.
bool DISCBOX(Frame& frame, VDFREC& vdf, bool edit);

// Clears rows 15 to 23 from column 40 (the schedule display).
void clearScheduleDisplay(Frame& frame);

// VDFSIZE: "KORVUVDF.DTA" as long as the customer master (`customers`
// records), no-discount records appended under lock 100.
void VDFSIZE(Frame& frame, RecordFile& discounts, long customers);

}  // namespace korvu
