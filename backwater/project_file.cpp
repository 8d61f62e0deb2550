// The project file: writer and reader of records 1 to 6, the shape of the bridge program's
// records 7 and 8, and Quarnel's file with those records kept.
#include "backwater/project_file.h"

#include <stdexcept>

#include "common/textfile.h"

namespace backwater {

namespace {

// A text field that the file could not write back as it stands is refused where it is read.
std::string CheckedText(RecordReader& in, const std::string& what) {
  // Text() checks that the field stands where the record expects it before TextProblem looks at
  // it, so a misplaced field is named as such and not as a bad text. Refuse does not return, so
  // the text comes back only when the file could write it back unchanged.
  std::string text = in.Text();
  const std::string problem = TextProblem(text);
  if (!problem.empty()) in.Refuse(what + problem);
  return text;
}

void CheckWritable(const std::string& text, const std::string& what) {
  const std::string problem = TextProblem(text);
  if (!problem.empty()) throw std::runtime_error(what + problem);
}

// Record 1 holds eight fields on one line, in the same order WriteRecords puts them: name, N, MN,
// A, C1, Z0, L0 and the split choice.
void ReadHeader(RecordReader& in, Project& p) {
  p.ProjectName = CheckedText(in.Record(8), "工程名称");
  p.N = in.Integer();
  p.MN = in.Integer();
  // The counts are refused here, on record 1's line, because ReadRecords sizes every input array
  // from N and MN right after this returns.
  const std::string problem = CountsProblem(p.N, p.MN);
  if (!problem.empty()) in.Refuse(problem);
  p.A = in.Real();
  p.C1 = in.Real();
  p.Z0 = in.Real();
  p.L0 = in.Real();
  p.Split = CheckedText(in, "主边槽选择");
}

// One line per section 0..N, one field each; the count is kept as a real in M and read back
// through Top(i).
void ReadLevelCounts(RecordReader& in, Project& p) {
  for (int i = 0; i <= p.N; ++i) {
    p.M[i] = in.Record(1).Real();
    const int top = p.Top(i);
    // Top(i) later bounds the level-table loops (j from 0 to Top(i)), so a count outside 0..MN
    // must stop the read here.
    if (top < 0 || top > p.MN)
      in.Refuse("第 " + std::to_string(i) + " 断面的级数 M=" + common::TextNum(p.M[i]) +
                " 不在 0 至 MN=" + std::to_string(p.MN) + " 之间");
  }
}

// Sections 1..N each get a reach line: place name, length, discharge and N0, plus NL when the
// project is split, so 5 fields instead of 4. Section 0's place name sits alone on its own line
// and is read before this.
void ReadReaches(RecordReader& in, Project& p) {
  const bool split = p.IsSplit();
  for (int i = 1; i <= p.N; ++i) {
    p.AA2[i] = CheckedText(in.Record(split ? 5 : 4), "断面地点");
    p.L[i] = in.Real();
    // The length is refused before the discharge is read, so the message still names this reach's
    // line.
    const std::string problem = ReachLengthProblem(i, p.L[i]);
    if (!problem.empty()) in.Refuse(problem);
    p.Q[i] = in.Real();
    p.N0[i] = in.Real();
    if (split) p.NL[i] = in.Real();
  }
}

// Where line `line` (from 1) of the text starts, its line ends counted as the field reader
// counts them: CR LF, CR or LF alone.
size_t LineStart(const std::string& text, int line) {
  size_t at = 0;
  for (int l = 1; l < line && at < text.size(); ++l) {
    const size_t end = text.find_first_of("\r\n", at);
    // There are fewer lines than asked for, so the caller's substr gets an empty tail.
    if (end == std::string::npos) return text.size();
    at = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return at;
}

}  // namespace

void WriteRecords(common::RecordWriter& out, const Project& p) {
  // Every text is checked before the first field goes to `out`, so a refusal leaves the writer
  // without a partial record.
  CheckWritable(p.ProjectName, "工程名称");
  CheckWritable(p.Split, "主边槽选择");
  for (int i = 0; i <= p.N; ++i) CheckWritable(p.AA2[i], "第 " + std::to_string(i) + " 断面地点");
  const bool split = p.IsSplit();
  out.Text(p.ProjectName).Integer(p.N).Integer(p.MN).Real(p.A).Real(p.C1).Real(p.Z0).Real(p.L0);
  out.Text(p.Split).End();
  for (int i = 0; i <= p.N; ++i) out.Real(p.M[i]).End();
  // Section 0 has no reach, so its place name takes a line of its own; ReadRecords reads it with
  // Record(1).
  out.Text(p.AA2[0]).End();
  for (int i = 1; i <= p.N; ++i) {
    out.Text(p.AA2[i]).Real(p.L[i]).Real(p.Q[i]).Real(p.N0[i]);
    if (split) out.Real(p.NL[i]);
    out.End();
  }
  // Record 5 has Top(i) + 1 lines per section, each holding level, main width and side width.
  // Record 6 then holds only column 0 of Wy, one line per section.
  for (int i = 0; i <= p.N; ++i)
    for (int j = 0; j <= p.Top(i); ++j) out.Real(p.Z(i, j)).Real(p.BY(i, j)).Real(p.BL(i, j)).End();
  for (int i = 0; i <= p.N; ++i) out.Real(p.Wy(i, 0)).End();
}

void ReadRecords(RecordReader& in, Project& p) {
  ReadHeader(in, p);
  // Dimension must come between the header and the level counts, since it sizes M and the other
  // arrays from the N and MN just read.
  p.Dimension();
  ReadLevelCounts(in, p);
  p.AA2[0] = CheckedText(in.Record(1), "第 0 断面地点");
  ReadReaches(in, p);
  for (int i = 0; i <= p.N; ++i)
    for (int j = 0; j <= p.Top(i); ++j) {
      p.Z(i, j) = in.Record(3).Real();
      p.BY(i, j) = in.Real();
      p.BL(i, j) = in.Real();
    }
  for (int i = 0; i <= p.N; ++i) p.Wy(i, 0) = in.Record(1).Real();
}

void ReadStructureRecords(RecordReader& in, StructureRecords& values) {
  // Bridge sees the answer even when it is not Yes; in that case record 8 is absent and nothing
  // more is read.
  const std::string answer = CheckedText(in.Record(1), "建桥或陂的选择");
  values.Bridge(in, answer);
  if (!IsYes(answer)) return;
  const Int k4 = in.Record(2).Integer();
  // The second argument is read as the second field of the same two-field line that holds K4.
  values.Counts(in, k4, in.Integer());
  for (int ii = 1; ii <= k4; ++ii) values.Station(in, ii, in.Record(1).Integer());
  for (int ii = 1; ii <= k4; ++ii) {
    // Each structure line holds four fields (kind, mm, span count, ee1), read in that order. Its
    // span count then decides how many two-field span lines follow; a count of 0 or less reads
    // none.
    const std::string kind =
        CheckedText(in.Record(4), "第 " + std::to_string(ii) + " 座栏河建筑物的类型");
    const Real mm = in.Real();
    const Int cc = in.Integer();
    values.Structure(in, ii, kind, mm, cc, in.Real());
    for (int c = 1; c <= cc; ++c) {
      const Real b = in.Record(2).Real();
      values.Span(in, ii, c, b, in.Real());
    }
  }
}

std::string ProjectFileBytes(const Project& p) {
  common::RecordWriter w;
  WriteRecords(w, p);
  const auto kept = common::Utf8ToGbk(p.Kept);
  // Kept was cut from the UTF-8 content, so it must be turned back into GBK before it can follow
  // record 6's bytes.
  if (!kept) throw std::runtime_error("桥或陂的记录含有无法以 GBK 编码保存的字符");
  return w.Bytes() + *kept;
}

bool SaveProjectFile(const std::filesystem::path& path, const Project& p, std::string* error) {
  try {
    // ProjectFileBytes is evaluated before ReplaceFile is called, so a throw from it never reaches
    // the file.
    return common::ReplaceFile(path, ProjectFileBytes(p), error);
  } catch (const std::runtime_error& e) {  // a text the file cannot hold: nothing written
    if (error) *error = e.what();
    return false;
  }
}

std::optional<Project> ParseProjectFile(const std::string& utf8, std::string* error) {
  return common::ParseRecords<Project>(utf8, error, [&utf8](common::FieldReader& f, Project& p) {
    RecordReader in(f);
    ReadRecords(in, p);
    // A file that ends after record 6 leaves Kept as it was in the fresh project.
    if (in.AtEnd()) return;
    // The bridge program's records: their shape is checked, their values kept as they stand.
    const int from = in.Line() + 1;
    // The base class ignores every value, so only the records' shape is checked.
    StructureRecords shape;
    ReadStructureRecords(in, shape);
    // Anything after record 8 refuses the whole file before Kept is taken. Kept runs from record
    // 7's line to the end, with its line ends as they stand.
    in.End();
    p.Kept = utf8.substr(LineStart(utf8, from));
  });
}

std::optional<Project> LoadProjectFile(const std::filesystem::path& path, std::string* error) {
  const auto utf8 = common::ReadRecordFile(path, error);
  // ReadRecordFile has already filled `error`.
  if (!utf8) return std::nullopt;
  return ParseProjectFile(*utf8, error);
}

}  // namespace backwater
