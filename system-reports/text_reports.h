// The two short reports of the menu: the system message texts and the
// support contact lines.
#pragma once

#include <array>
#include <string_view>

namespace korvu {

class ReportPages;

inline constexpr const char* kMessagesTitle = "System Messages";
inline constexpr const char* kSupportTitle = "System Support Information";

// The contact lines of the installation's supplier.
inline constexpr std::array<std::string_view, 8> kSupportLines = {
    "Merchantivale Systems - Dealer Support Center",
    "Ask your dealer for the support center's street address",
    "",
    "Customer Service  Mon-Fri  9:00am - 5:00pm  (telephone: your dealer)",
    "Orders            Mon-Fri  9:00am - 5:00pm  (telephone: your dealer)",
    "Facsimile         24 hours                  (number: your dealer)",
    "Bulletin Board    24 hours                  (number: your dealer)",
    "The bulletin board carries program updates and notes for dealers.",
};

// Message records 1 to 91, one 50-character line each; ends the pages.
void messagesReport(ReportPages& pages);
// The support lines and a line with one blank; ends the pages.
void supportReport(ReportPages& pages);

}  // namespace korvu
