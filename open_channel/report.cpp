// The report file: header, rebuild from the stored schemes, and one appended table per
// scheme added by the loop.
#include "open_channel/report.h"

#include "common/reportline.h"
#include "common/textfile.h"

namespace open_channel {

std::string ReportHeader(const std::string& mane) {
  const char* rule = "            *****************************************************************";
  common::ReportPage page;
  page.EndLine();
  page.Text("                                                                                   第一页").EndLine();
  page.Text(rule).EndLine();
  // The project name sits inside the title line between fixed runs of spaces and asterisks, so a
  // long name shifts the closing asterisks to the right.
  page.Text("            *****           ").Text(mane).Text("工程渠道断面水力计算             ***** ").EndLine();
  page.Text(rule).EndLine();
  page.Text("                   本程序按《水力学》教材中明渠均匀流的基本公式进行计算。").EndLine();
  page.EndLine();
  return page.Utf8();
}

namespace {

// The size of a table without its rows, and of one row, in UTF-8 bytes and in lines (room
// reserved up front, so that a table of thirty thousand rows is built without moving it).
constexpr std::size_t kTableBytes = 2400, kRowBytes = 112, kTableLines = 12;

}  // namespace

std::string SchemeReportText(const Project& p, int s, const std::vector<Row>& rows) {
  common::ReportPage page;
  // Room is reserved from the row count; for example, 100 rows reserve 2400 + 100·112 = 13600
  // bytes.
  page.Reserve(kTableBytes + rows.size() * kRowBytes);
  ReportOut out(page);
  WriteTable(out, Target::Report, p, s, rows);
  return page.TakeUtf8();
}

std::vector<WindowLine> SchemeWindowLines(const Project& p, int s, const std::vector<Row>& rows) {
  WindowOut out;
  out.Reserve(kTableLines + rows.size());
  WriteTable(out, Target::Window, p, s, rows);
  return out.TakeLines();
}

SchemeTables BuildSchemeTables(const Project& p, int s, const std::vector<Row>& rows) {
  common::ReportPage page;
  page.Reserve(kTableBytes + rows.size() * kRowBytes);
  ReportOut report(page);
  WindowOut window;
  window.Reserve(kTableLines + rows.size());
  // One WriteTables pass feeds both outputs, so each value is formatted once; AddScheme relies on
  // this.
  WriteTables({{report, Target::Report}, {window, Target::Window}}, p, s, rows);
  return {page.TakeUtf8(), window.TakeLines()};
}

RebuiltReport RebuildReport(Project& p) {
  RebuiltReport r;
  r.text = ReportHeader(p.Mane);
  std::vector<Row> rows;
  for (int s = 1; s <= p.NS && s <= kMaxSchemes; ++s) {
    // KS is set before the kind check, so it also marks the schemes that are skipped.
    p.KS = static_cast<Int>(s);
    // Kinds outside 1..6 are skipped before solving, so they never appear in failures.
    if (p.E[s] < 1 || p.E[s] > 6) continue;
    // rows is reused for each scheme; SolveScheme changes the project only on success, so a failed
    // scheme keeps its stored values.
    const SolveError e = SolveScheme(p, s, rows);
    if (e != SolveError::None) {
      r.failures.push_back({s, e});
      continue;
    }
    r.text += SchemeReportText(p, s, rows);
  }
  return r;
}

bool WriteReport(const std::filesystem::path& folder, const std::string& utf8, std::string* error) {
  return common::WriteGbkFile(common::InFolder(folder, kReportFile), utf8, error);
}

bool AppendReport(const std::filesystem::path& folder, const std::string& utf8,
                  std::string* error) {
  const auto path = common::InFolder(folder, kReportFile);
  std::string bytes;
  // A missing report starts from empty bytes, so the appended table then stands without a header.
  if (std::filesystem::exists(path)) {
    auto old = common::ReadBytes(path);
    if (!old) {
      if (error) *error = "无法读取成果文件 " + path.string();
      return false;
    }
    bytes = std::move(*old);
  }
  // The text is converted before anything is written, so characters GBK cannot hold fail without
  // touching the file; otherwise the whole old report plus the new table is written back through
  // ReplaceFile.
  auto gbk = common::Utf8ToGbk(utf8);
  if (!gbk) {
    if (error) *error = "成果表中有无法以 GBK 保存的字符";
    return false;
  }
  bytes += *gbk;
  return common::ReplaceFile(path, bytes, error);
}

AddedScheme AddScheme(Project& p, Project entry, const std::filesystem::path& folder) {
  AddedScheme a;
  const int s = entry.NS;
  // The new scheme is solved on the copy held by entry, not on p.
  a.error = SolveScheme(entry, s, a.rows);
  if (a.error != SolveError::None) return a;
  SchemeTables tables = BuildSchemeTables(entry, s, a.rows);
  // If the append fails, a.rows is filled but a.window stays empty and p is unchanged.
  if (!AppendReport(folder, tables.report, &a.fileError)) return a;
  a.window = std::move(tables.window);
  // p is replaced only after the report has taken the table, so the project and the report change
  // together.
  p = std::move(entry);
  return a;
}

}  // namespace open_channel
