// The project file: writer and reader of records 1 to 6.
#include "backwater/project_file.h"

#include <stdexcept>


namespace backwater {

namespace {

std::string LineText(int line) { return "第 " + std::to_string(line) + " 行："; }

// A text field that the file could not write back as it stands is refused where it is read.
std::string CheckedText(common::FieldReader& in, const char* what) {
  std::string text = in.Text();
  const std::string problem = TextProblem(text);
  if (!problem.empty())
    throw common::RecordError(in.Line(), 0, LineText(in.Line()) + what + problem);
  return text;
}

void CheckWritable(const std::string& text, const std::string& what) {
  const std::string problem = TextProblem(text);
  if (!problem.empty()) throw std::runtime_error(what + problem);
}

void ReadHeader(common::FieldReader& in, Project& p) {
  p.ProjectName = CheckedText(in, "工程名称");
  p.N = in.Integer();
  p.MN = in.Integer();
  const std::string problem = CountsProblem(p.N, p.MN);
  if (!problem.empty()) throw common::RecordError(in.Line(), 0, LineText(in.Line()) + problem);
  p.A = in.Real();
  p.C1 = in.Real();
  p.Z0 = in.Real();
  p.L0 = in.Real();
  p.Split = CheckedText(in, "主边槽选择");
}

void ReadLevelCounts(common::FieldReader& in, Project& p) {
  for (int i = 0; i <= p.N; ++i) {
    p.M[i] = in.Real();
    const int top = p.Top(i);
    if (top < 0 || top > p.MN)
      throw common::RecordError(in.Line(), 0,
                                LineText(in.Line()) + "第 " + std::to_string(i) + " 断面的级数 M=" +
                                    common::TextNum(p.M[i]) + " 不在 0 至 MN=" +
                                    std::to_string(p.MN) + " 之间");
  }
}

}  // namespace

void WriteRecords(common::RecordWriter& out, const Project& p) {
  CheckWritable(p.ProjectName, "工程名称");
  CheckWritable(p.Split, "主边槽选择");
  for (int i = 0; i <= p.N; ++i) CheckWritable(p.AA2[i], "第 " + std::to_string(i) + " 断面地点");
  const bool split = p.IsSplit();
  out.Text(p.ProjectName).Integer(p.N).Integer(p.MN).Real(p.A).Real(p.C1).Real(p.Z0).Real(p.L0);
  out.Text(p.Split).End();
  for (int i = 0; i <= p.N; ++i) out.Real(p.M[i]).End();
  out.Text(p.AA2[0]).End();
  for (int i = 1; i <= p.N; ++i) {
    out.Text(p.AA2[i]).Real(p.L[i]).Real(p.Q[i]).Real(p.N0[i]);
    if (split) out.Real(p.NL[i]);
    out.End();
  }
  for (int i = 0; i <= p.N; ++i)
    for (int j = 0; j <= p.Top(i); ++j) out.Real(p.Z(i, j)).Real(p.BY(i, j)).Real(p.BL(i, j)).End();
  for (int i = 0; i <= p.N; ++i) out.Real(p.Wy(i, 0)).End();
}

void ReadRecords(common::FieldReader& in, Project& p) {
  ReadHeader(in, p);
  p.Dimension();
  ReadLevelCounts(in, p);
  p.AA2[0] = CheckedText(in, "第 0 断面地点");
  const bool split = p.IsSplit();
  for (int i = 1; i <= p.N; ++i) {
    p.AA2[i] = CheckedText(in, "断面地点");
    p.L[i] = in.Real();
    const std::string problem = ReachLengthProblem(i, p.L[i]);
    if (!problem.empty()) throw common::RecordError(in.Line(), 0, LineText(in.Line()) + problem);
    p.Q[i] = in.Real();
    p.N0[i] = in.Real();
    if (split) p.NL[i] = in.Real();
  }
  for (int i = 0; i <= p.N; ++i)
    for (int j = 0; j <= p.Top(i); ++j) {
      p.Z(i, j) = in.Real();
      p.BY(i, j) = in.Real();
      p.BL(i, j) = in.Real();
    }
  for (int i = 0; i <= p.N; ++i) p.Wy(i, 0) = in.Real();
}

std::string ProjectFileBytes(const Project& p) {
  common::RecordWriter w;
  WriteRecords(w, p);
  return w.Bytes();
}

bool SaveProjectFile(const std::filesystem::path& path, const Project& p, std::string* error) {
  return common::SaveRecordFile(path, [&p](common::RecordWriter& w) { WriteRecords(w, p); }, error);
}

std::optional<Project> ParseProjectFile(const std::string& utf8, std::string* error) {
  Project p;
  try {
    common::FieldReader in(utf8);
    ReadRecords(in, p);
  } catch (const common::RecordError& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
  return p;
}

std::optional<Project> LoadProjectFile(const std::filesystem::path& path, std::string* error) {
  const auto utf8 = common::ReadRecordFile(path, error);
  if (!utf8) return std::nullopt;
  return ParseProjectFile(*utf8, error);
}

}  // namespace backwater
