// The report pages of Quarnel: "HD-2A.out" (page mark, project box, input echo, width table and,
// for a small project, the result table) and "HD-2B.out" (the result table of a large project).
#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "backwater/model.h"
#include "backwater/results.h"
#include "common/reportline.h"

namespace backwater {

inline const char* const kPage1 = "HD-2A.out";
inline const char* const kPage2 = "HD-2B.out";

// Page 1 from its first line through the width table.
void WritePageHead(common::ReportPage& page, const Project& p);
// The result table: title, header, one row per section, bottom border.
void WriteResultTable(common::ReportPage& page, const Project& p, const Results& r);

// The pages of one computation; `second` is there when the result table moved to page 2.
struct Pages {
  common::ReportPage first;
  std::optional<common::ReportPage> second;
};

// Writes page 1 and, when there is one, page 2 into the folder (GBK, CR LF). False with the
// reason on the first failure.
bool SavePages(const std::filesystem::path& folder, const Pages& pages, std::string* error);

}  // namespace backwater
