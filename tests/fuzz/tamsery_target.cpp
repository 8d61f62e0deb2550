// Fuzz target of Tamsery's project file: open, save and open again to the same project,
// then rebuild the report from the stored schemes: each scheme that cannot be solved is
// named with its reason and has no table; no NaN or infinity in the report.
#include <cstring>
#include <string>

#include "common/textfile.h"
#include "tests/fuzz/fuzz_target.h"
#include "open_channel/project_file.h"
#include "open_channel/report.h"

namespace {

using open_channel::Project;

constexpr auto Open = fuzz::OpenFresh<Project, open_channel::LoadProjectFile>;
constexpr auto Save = fuzz::SaveTo<Project, open_channel::SaveProjectFile>;

// The name and the schemes (bit for bit) alike; the section last evaluated may differ.
bool SameSchemes(const Project& a, const Project& b) {
  if (a.Mane != b.Mane || a.NS != b.NS) return false;
  for (auto f : {&Project::M, &Project::Q, &Project::Qc, &Project::J, &Project::n, &Project::B,
                 &Project::B1, &Project::B2, &Project::H, &Project::H1, &Project::H2,
                 &Project::V, &Project::V0, &Project::F, &Project::W})
    if (std::memcmp(&(a.*f)[1], &(b.*f)[1], sizeof(common::Real) * a.NS) != 0) return false;
  return std::memcmp(&a.E[1], &b.E[1], sizeof(common::Int) * a.NS) == 0;
}

// Result tables in a report: their titles, with the project name taken out.
int Tables(std::string text, const std::string& name) {
  if (!name.empty())
    for (auto at = text.find(name); at != std::string::npos; at = text.find(name, at))
      text.erase(at, name.size());
  const std::string title = "计算成果表：";
  int n = 0;
  for (auto at = text.find(title); at != std::string::npos; at = text.find(title, at + 1)) ++n;
  return n;
}

// Schemes of a kind the report has a table for.
int SchemesWithKind(const Project& p) {
  int n = 0;
  for (int s = 1; s <= p.NS && s <= open_channel::kMaxSchemes; ++s)
    if (p.E[s] >= 1 && p.E[s] <= 6) ++n;
  return n;
}

}  // namespace

FUZZ_TARGET(input) {
  const auto read = fuzz::OpenSaveOpen<Project>(input, Open, Save, SameSchemes);
  if (!read) return;
  std::string error;

  Project p = read->second;
  const open_channel::RebuiltReport report = open_channel::RebuildReport(p);
  for (const auto& f : report.failures)
    fuzz::Require(!open_channel::SolveErrorText(f.error).empty(),
                  "scheme " + std::to_string(f.scheme) + " refused without a reason");
  fuzz::Require(Tables(report.text, p.Mane) == SchemesWithKind(p) - int(report.failures.size()),
                "a refused scheme has a table, or a solved one has none");
  fuzz::RequireCleanPage(report.text, open_channel::kReportFile, {p.Mane});
  const auto& folder = fuzz::scratch::Fresh();
  fuzz::Require(open_channel::WriteReport(folder, report.text, &error),
                "the report cannot be written: " + error);
}

FUZZ_FOREIGN(own, other) {
  fuzz::RequireOwnOpensForeignRefused<Project>(own, other, Open, SameSchemes);
}
