// Pellisk's project file: records 1 to 6 through the backwater reader and writer, then the
// structure records 7 and 8.
#include "backwater_bridges/project_file.h"

#include <stdexcept>

#include "backwater/project_file.h"

namespace backwater_bridges {

namespace {

std::string S(long v) { return std::to_string(v); }
std::string LineText(int line) { return "第 " + S(line) + " 行："; }

[[noreturn]] void Refuse(const common::FieldReader& in, const std::string& what) {
  throw common::RecordError(in.Line(), 0, LineText(in.Line()) + what);
}

std::string CheckedText(common::FieldReader& in, const std::string& what) {
  std::string text = in.Text();
  const std::string problem = backwater::TextProblem(text);
  if (!problem.empty()) Refuse(in, what + problem);
  return text;
}

void CheckWritable(const std::string& text, const std::string& what) {
  const std::string problem = backwater::TextProblem(text);
  if (!problem.empty()) throw std::runtime_error(what + problem);
}

void ReadStructureCounts(common::FieldReader& in, Project& p) {
  p.K4 = in.Integer();
  p.MCC = in.Integer();
  const std::string problem = StructureCountsProblem(p.K4, p.MCC);
  if (!problem.empty()) Refuse(in, problem);
  p.DimensionStructures();
  for (int ii = 1; ii <= p.K4; ++ii) {
    p.N4[ii] = in.Integer();
    if (p.N4[ii] < 0 || p.N4[ii] > p.N)
      Refuse(in, "第 " + S(ii) + " 座栏河建筑物所在的断面号 " + S(p.N4[ii]) + " 不在 0 至 N=" +
                     S(p.N) + " 之间");
  }
}

void ReadStructure(common::FieldReader& in, Project& p, int ii) {
  p.Kind[ii] = CheckedText(in, "第 " + S(ii) + " 座栏河建筑物的类型");
  p.MM[ii] = in.Real();
  p.CC[ii] = in.Integer();
  if (p.CC[ii] < 0 || p.CC[ii] > p.MCC)
    Refuse(in, "第 " + S(ii) + " 座栏河建筑物的跨数 " + S(p.CC[ii]) + " 不在 0 至 MCC=" +
                   S(p.MCC) + " 之间");
  p.EE1[ii] = in.Real();
  const std::string problem = CoefficientsProblem(ii, p.MM[ii], p.EE1[ii]);
  if (!problem.empty()) Refuse(in, problem);
  for (int c = 1; c <= p.CC[ii]; ++c) {
    p.B(ii, c) = in.Real();
    const std::string width = SpanWidthProblem(ii, c, p.B(ii, c));
    if (!width.empty()) Refuse(in, width);
    p.D(ii, c) = in.Real();
  }
}

}  // namespace

void WriteRecords(common::RecordWriter& out, const Project& p) {
  backwater::WriteRecords(out, p);
  CheckWritable(p.Bridge, "建桥或陂的选择");
  out.Text(p.Bridge).End();
  if (!p.HasStructures()) return;
  for (int ii = 1; ii <= p.K4; ++ii)
    CheckWritable(p.Kind[ii], "第 " + S(ii) + " 座栏河建筑物的类型");
  out.Integer(p.K4).Integer(p.MCC).End();
  for (int ii = 1; ii <= p.K4; ++ii) out.Integer(p.N4[ii]).End();
  for (int ii = 1; ii <= p.K4; ++ii) {
    out.Text(p.Kind[ii]).Real(p.MM[ii]).Integer(p.CC[ii]).Real(p.EE1[ii]).End();
    for (int c = 1; c <= p.CC[ii]; ++c) out.Real(p.B(ii, c)).Real(p.D(ii, c)).End();
  }
}

void ReadRecords(common::FieldReader& in, Project& p) {
  backwater::ReadRecords(in, p);
  if (in.AtEnd()) {  // written by Quarnel: no structures
    p.Bridge = backwater::kNo;
    return;
  }
  p.Bridge = CheckedText(in, "建桥或陂的选择");
  if (!p.HasStructures()) return;
  ReadStructureCounts(in, p);
  for (int ii = 1; ii <= p.K4; ++ii) ReadStructure(in, p, ii);
}

bool SaveProjectFile(const std::filesystem::path& path, const Project& p, std::string* error) {
  return common::SaveRecordFile(path, [&p](common::RecordWriter& w) { WriteRecords(w, p); }, error);
}

std::optional<Project> ParseProjectFile(const std::string& utf8, std::string* error) {
  return common::ParseRecords<Project>(
      utf8, error, [](common::FieldReader& in, Project& p) { ReadRecords(in, p); });
}

std::optional<Project> LoadProjectFile(const std::filesystem::path& path, std::string* error) {
  const auto utf8 = common::ReadRecordFile(path, error);
  return utf8 ? ParseProjectFile(*utf8, error) : std::nullopt;
}

}  // namespace backwater_bridges
