#include "frame/message_texts.h"

#include <array>

namespace korvu {

namespace {

// Entry n - 1 is message n.
constexpr std::array<std::string_view, kMessageCount> kTexts = {
    // 1: cursor at the first column of a field (Left, Backspace)
    "SYS101:Start of Field.",
    // 2: field full, or the cursor at its last column
    "SYS102:End of Field.",
    // 3: a key or character not allowed at this place
    "SYS103:Invalid Operator Response",
    // 4: a character other than the digits and signs a number field takes
    "SYS104:Entry Must Be Numeric.",
    // 5: a typed value or code outside what the field allows
    "SYS105:Entry Out of Range.",
    // 6: confirm a save: Y or Enter saves, any other key edits on
    "SYS106:Is data correct ?  [ Y / N ]",
    // 7: an opening balance is being posted
    "SYS107:Updating Files .. stand by",
    // 8: a required field is blank, zero or not accepted
    "SYS108:Required Entry Missing or Incomplete.",
    // 9: supplier number not on file, account outside its range or unassigned
    "SYS109:Invalid or Unassigned Account.",
    // 10: not shown by any program
    "SYS110:Not available",
    // 11: not shown by any program
    "SYS111:Not available",
    // 12: not shown by any program
    "SYS112:Not available",
    // 13: not shown by any program
    "SYS113:Not available",
    // 14: not shown by any program
    "SYS114:Not available",
    // 15: a number or date part above its limit, or a range end below its start
    "SYS115:Entry Too High or End Before Start.",
    // 16: a number or date part below its limit, zero, or no such account
    "SYS116:Entry Too Low or Not on File.",
    // 17: not shown by any program
    "SYS117:Not available",
    // 18: not shown by any program
    "SYS118:Not available",
    // 19: no item for the typed item number or stock key
    "SYS119:Item Not Found.",
    // 20: an amount or batch total above 99999.99
    "SYS120:Amount Too Large.",
    // 21: not shown by any program
    "SYS121:Not available",
    // 22: not shown by any program
    "SYS122:Not available",
    // 23: not shown by any program
    "SYS123:Not available",
    // 24: not shown by any program
    "SYS124:Not available",
    // 25: not shown by any program
    "SYS125:Not available",
    // 26: not shown by any program
    "SYS126:Not available",
    // 27: not shown by any program
    "SYS127:Not available",
    // 28: a report goes to a printer or spool file
    "SYS128:Printing report.. stand by",
    // 29: not shown by any program
    "SYS129:Not available",
    // 30: error trap: device I/O or disk-media error; the program ends
    "SYS130:Disk or Device I/O Error. Press any key",
    // 31: error trap: disk full; the program ends
    "SYS131:Disk Full. Press any key",
    // 32: error trap: device unavailable; the program ends
    "SYS132:Device Unavailable. Press any key",
    // 33: error trap: device time-out or fault; a key retries, Esc goes back
    "SYS133:Device Not Ready. Any Key=Retry  Esc=Exit",
    // 34: error trap: disk not ready; a key retries
    "SYS134:Disk Not Ready. Press any key to retry",
    // 35: device error text the error trap does not map
    "SYS135:Device Error",
    // 36: error trap: printer out of paper; a key retries
    "SYS136:Out of Paper. Press any key to retry",
    // 37: error trap: too many files, file access or path not found; the program ends
    "SYS137:File or Path Access Error. Press any key",
    // 38: error trap: record locked by another station, no network; a key retries
    "SYS138:Record Locked. Press any key to retry",
    // 39: not shown by any program
    "SYS139:Not available",
    // 40: not shown by any program
    "SYS140:Not available",
    // 41: an invoice, card or label alignment test goes to the printer
    "SYS141:Sending Data to Printer ... Stand by",
    // 42: an account was saved, or a batch or check posted
    "SYS142:Transaction complete.",
    // 43: not shown by any program
    "SYS143:Not available",
    // 44: not shown by any program
    "SYS144:Not available",
    // 45: not shown by any program
    "SYS145:Not available",
    // 46: no account, page or entry before this one
    "SYS146:Beginning of List.",
    // 47: no account, page or entry after this one, or none at all
    "SYS147:End of List.",
    // 48: not shown by any program
    "SYS148:Not available",
    // 49: not shown by any program
    "SYS149:Not available",
    // 50: the operator's level is below the program's security record
    "SYS150:Operator Level Too Low for This Program",
    // 51: not shown by any program
    "SYS151:Not available",
    // 52: not shown by any program
    "SYS152:Not available",
    // 53: not shown by any program
    "SYS153:Not available",
    // 54: not shown by any program
    "SYS154:Not available",
    // 55: not shown by any program
    "SYS155:Not available",
    // 56: not shown by any program
    "SYS156:Not available",
    // 57: not shown by any program
    "SYS157:Not available",
    // 58: not shown by any program
    "SYS158:Not available",
    // 59: not shown by any program
    "SYS159:Not available",
    // 60: not shown by any program
    "SYS160:Not available",
    // 61: not shown by any program
    "SYS161:Not available",
    // 62: not shown by any program
    "SYS162:Not available",
    // 63: not shown by any program
    "SYS163:Not available",
    // 64: not shown by any program
    "SYS164:Not available",
    // 65: not shown by any program
    "SYS165:Not available",
    // 66: not shown by any program
    "SYS166:Not available",
    // 67: not shown by any program
    "SYS167:Not available",
    // 68: not shown by any program
    "SYS168:Not available",
    // 69: not shown by any program
    "SYS169:Not available",
    // 70: not shown by any program
    "SYS170:Not available",
    // 71: not shown by any program
    "SYS171:Not available",
    // 72: not shown by any program
    "SYS172:Not available",
    // 73: not shown by any program
    "SYS173:Not available",
    // 74: not shown by any program
    "SYS174:Not available",
    // 75: not shown by any program
    "SYS175:Not available",
    // 76: not shown by any program
    "SYS176:Not available",
    // 77: not shown by any program
    "SYS177:Not available",
    // 78: not shown by any program
    "SYS178:Not available",
    // 79: not shown by any program
    "SYS179:Not available",
    // 80: not shown by any program
    "SYS180:Not available",
    // 81: not shown by any program
    "SYS181:Not available",
    // 82: not shown by any program
    "SYS182:Not available",
    // 83: not shown by any program
    "SYS183:Not available",
    // 84: not shown by any program
    "SYS184:Not available",
    // 85: not shown by any program
    "SYS185:Not available",
    // 86: not shown by any program
    "SYS186:Not available",
    // 87: not shown by any program
    "SYS187:Not available",
    // 88: the end of a date range comes before its start
    "SYS188:Ending Date Before Starting Date.",
    // 89: not shown by any program
    "SYS189:Not available",
    // 90: not shown by any program
    "SYS190:Not available",
    // 91: not shown by any program
    "SYS191:Not available",
};

}  // namespace

std::string_view messageText(int n) {
  if (n < 1 || n > kMessageCount) return {};
  return kTexts[static_cast<std::size_t>(n - 1)];
}

}  // namespace korvu
