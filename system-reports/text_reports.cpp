/*
 * Both reports expect pages that start has already opened, and end them on their own, so the
 * caller must not end them again. Message records count from 1.
 */
#include "system-reports/text_reports.h"

#include <string>

#include "frame/frame.h"
#include "frame/message_file.h"
#include "frame/message_texts.h"
#include "system-reports/report_pages.h"

namespace korvu {

void messagesReport(ReportPages& pages) {
  Frame& frame = pages.frame();
  for (int n = 1; n <= kMessageCount; ++n) {
    std::string text;
    frame.guard([&] { text = messageRecordText(frame.messages(), n); });
    pages.line(text);
  }
  pages.end();
}

void supportReport(ReportPages& pages) {
  for (std::string_view l : kSupportLines) pages.line(l);
  pages.line(" ");
  pages.end();
}

}  // namespace korvu
