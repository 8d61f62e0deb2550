// Reading and writing the culvert project file: its own first record, then the frame's.
#include "culvert/project_file.h"

#include <cmath>
#include <limits>

#include "common/numtext.h"
#include "common/records.h"
#include "frame/project_file.h"

namespace culvert {

namespace {

void Write(common::RecordWriter& w, const Project& p) {
  w.Text(p.ProjectName).Integer(p.N).Integer(p.P3).Integer(p.P).Integer(p.NC);
  w.Real(p.HHH1).Real(p.HHH2).Real(p.HHH3).End();
  frame::WriteTables(w, p);
}

// The level heights follow from the axis height (SetLevels). A file may hold them rounded
// as a single was once printed (seven digits), never further off: such a file is refused,
// since every sheet and shear would be scaled by the wrong height. Within that rounding
// the stored heights are kept as they stand.
bool LevelsAgree(const Project& q, std::string* error) {
  Project derived;
  derived.HHH1 = q.HHH1;
  derived.H1.Resize(kTop);
  SetLevels(derived);
  for (int I = kBottom; I <= kTop; ++I) {
    const double want = derived.H1(I), got = q.H1(I);
    if (std::fabs(got - want) <= 2e-6 * std::fabs(want) + std::numeric_limits<Real>::min()) continue;
    const std::string line = std::to_string(q.P + I);  // after record 1 and the P - 1 widths
    const std::string h = "H1(" + std::to_string(I) + ")=" + common::RoundTripReal(q.H1(I));
    const std::string axis = "箱涵孔轴线高 HHH1=" + common::RoundTripReal(q.HHH1);
    *error = "第 " + line + " 行：" + (I == kBottom ? "底板一层的层高 " : "顶板一层的层高 ") + h + " 与" +
             axis + (I == kBottom ? " 不符，应为 HHH1 的 0.00001 倍。" : " 不符，应与 HHH1 相等。");
    return false;
  }
  return true;
}

}  // namespace

std::string ProjectText(const Project& p) {
  common::RecordWriter w;
  Write(w, p);
  return w.Utf8();
}

bool ReadProjectText(std::string_view utf8, Project& q, std::string* error) {
  try {
    common::FieldReader f{std::string(utf8)};
    std::string name = f.Text();
    if (!frame::NameFitsTheFile(name, error)) return false;
    const int n = f.Integer();
    const int p3 = f.Integer();
    const int p = f.Integer();
    const int nc = f.Integer();
    // Every culvert has two node levels and one wall more than cells; the counts size the
    // tables that follow, so a first record of another shape (a frame's file, a damaged
    // one) is refused before anything is read out of step.
    if (n != 2 || p3 < 1 || p3 > kMostCells || p != p3 + 1 || nc < 0) {
      *error = "第 1 行不是箱涵的资料（节点层数 N=" + std::to_string(n) + "，孔数 P3=" +
               std::to_string(p3) + "，墙数 P=" + std::to_string(p) + "，悬臂梁 " +
               std::to_string(nc) + " 条）：应为 N=2，P3 为 1 至 " + std::to_string(kMostCells) +
               "，P=P3+1。";
      return false;
    }
    q.ProjectName = std::move(name);
    q.P3 = static_cast<Int>(p3);
    q.HHH1 = f.Real();
    q.HHH2 = f.Real();
    q.HHH3 = f.Real();
    q.Resize(n, p, nc);
    frame::ReadTables(f, q);
  } catch (const common::RecordError& e) {
    *error = e.what();
    return false;
  }
  return LevelsAgree(q, error);
}

bool OpenProject(const std::filesystem::path& path, Project& p, std::string* error) {
  Project fresh;
  if (!frame::ReadFresh(path, ReadProjectText, fresh, error)) return false;
  p = std::move(fresh);
  return true;
}

bool SaveProject(const Project& p, const std::filesystem::path& path, std::string* error) {
  return frame::SaveRecords(path, [&p](common::RecordWriter& w) { Write(w, p); }, error);
}

}  // namespace culvert
