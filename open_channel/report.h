// The report "QDL-4A.out": its header, the rebuild of every table from the stored schemes
// when a project is opened, and the table appended for each scheme the loop adds.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "open_channel/hydraulics.h"
#include "open_channel/model.h"
#include "open_channel/tables.h"

namespace open_channel {

inline constexpr const char* kReportFile = "QDL-4A.out";

// The seven header lines (UTF-8, CR LF).
std::string ReportHeader(const std::string& mane);

// A stored scheme that got no table, and why.
struct SchemeFailure {
  int scheme;
  SolveError error;
};

struct RebuiltReport {
  std::string text;                     // header and tables (UTF-8, CR LF)
  std::vector<SchemeFailure> failures;  // schemes of kind 1..6 that could not be solved
};

// Recomputes every stored scheme from its inputs and writes its table; a scheme whose kind
// is not 1..6 gets none, and one the solvers refuse gets none and is listed.
RebuiltReport RebuildReport(Project& p);

// The table of scheme s with its rows, as it goes to the report (UTF-8, CR LF).
std::string SchemeReportText(const Project& p, int s, const std::vector<Row>& rows);
// The same table as the main window shows it, with its lead line.
std::vector<WindowLine> SchemeWindowLines(const Project& p, int s, const std::vector<Row>& rows);
// Both at once (each value formatted once): what a computed scheme needs.
struct SchemeTables {
  std::string report;
  std::vector<WindowLine> window;
};
SchemeTables BuildSchemeTables(const Project& p, int s, const std::vector<Row>& rows);

// Replaces the report in `folder` with `utf8` (GBK, written beside and renamed).
bool WriteReport(const std::filesystem::path& folder, const std::string& utf8, std::string* error);
// Adds `utf8` at the end of the report in `folder` (a missing report is started).
bool AppendReport(const std::filesystem::path& folder, const std::string& utf8,
                  std::string* error);

// The outcome of adding one scheme.
struct AddedScheme {
  SolveError error = SolveError::None;  // the solvers refused the scheme
  std::string fileError;                // the report could not be written
  std::vector<Row> rows;
  std::vector<WindowLine> window;       // the table for the main window
  bool ok() const { return error == SolveError::None && fileError.empty(); }
};

// Solves the scheme entered at index entry.NS of `entry` (the project with the new count
// and the answers stored), appends its table to the report in `folder` and only then
// makes `entry` the project. On any failure `p` and the report are left as they were.
AddedScheme AddScheme(Project& p, Project entry, const std::filesystem::path& folder);

}  // namespace open_channel
