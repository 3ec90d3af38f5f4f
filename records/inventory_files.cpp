/*
 * Sets up the data files of a new installation and reports which were made and which were already
 * there. One helper handles a single file, and createInventoryFiles calls it in a fixed order that
 * the report lists keep.
 */
#include "records/inventory_files.h"

#include <system_error>

#include "platform/data_path.h"
#include "platform/new_file.h"
#include "platform/run_error.h"
#include "records/clerk.h"
#include "records/supplier.h"

namespace korvu {

namespace {

// Makes `name` with `records` records of NULs unless it exists.
void createIfMissing(const std::filesystem::path& dir, const char* name, std::size_t length,
                     long records, CreatedFiles& report) {
  const std::filesystem::path path = dataPath(name, dir);
  // Creation doubles as the existence test: a false result returns before the resize, so a file
  // already present keeps its length.
  if (!writeNewFile(path, {})) {
    report.kept.emplace_back(name);
    return;
  }
  if (records > 0) {
    // Unused records read as NULs and take no disk space.
    std::error_code ec;
    // 99998 records of 410 bytes give 40,999,180 bytes. The error_code form reports failure
    // without throwing, so the next line can raise the program's own error with the path.
    std::filesystem::resize_file(path, static_cast<std::uintmax_t>(records) * length, ec);
    if (ec) throwSysError(ec.value(), SysOp::Write, path.string());
  }
  report.created.emplace_back(name);
}

}  // namespace

CreatedFiles createInventoryFiles(const std::filesystem::path& dir, long itemCount) {
  CreatedFiles report;
  createIfMissing(dir, kInventoryFile, INVREC::kLength, itemCount, report);
  createIfMissing(dir, kVendorFile, SUPREC::kLength, 0, report);
  createIfMissing(dir, kConsignorFile, SUPREC::kLength, 0, report);
  createIfMissing(dir, kClerkFile, CLKREC::kLength, 0, report);
  return report;
}

}  // namespace korvu
