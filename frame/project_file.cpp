// Reading and writing the frame project file, record by record in a fixed sequence.
#include "frame/project_file.h"

#include "common/records.h"

namespace frame {
namespace {

// The end a cantilever's record in the last group fills: the left cantilever of a row-1
// node, else the right cantilever of a row-P node, else none.
int CantileverEnd(int node, int p) {
  // The remainder by P gives the node's place in its row. For example, with P = 3, node 4 gives 1
  // (the left end), node 6 gives 0 (the right end) and node 5 gives 2, which has no cantilever.
  if (node % p == 1) return kLeft;
  if (node % p == 0) return kRight;
  return -1;
}

}  // namespace

// Writes every record after the header in the fixed order that ReadTables reads back field by
// field, so any new table or reordered value must be changed in both functions together. Each
// End() closes one record.
void WriteTables(common::RecordWriter& w, const Project& p) {
  const int n = p.N, r = p.P, k = p.Nodes();
  // There are P−1 spans, so a project with one column row writes no span record at all.
  for (int j = 1; j <= r - 1; ++j) w.Real(p.L1(j)).End();
  for (int i = 1; i <= n; ++i) w.Real(p.H1(i)).End();
  for (int node = 1; node <= k; ++node)
    for (int d = 0; d < 4; ++d) w.Real(p.B2(node, d)).Real(p.H2(node, d)).End();
  // Each load group keeps the field order of the pointer lists in ReadTables. The left-column
  // loads take one record of 6 values, the column loads two records (6 then 5), the beam loads
  // four records (6, 5, 4, 4) and the right-column loads one record of 6.
  for (int node = 1; node <= k; ++node)
    w.Real(p.LCQ(node)).Real(p.LCQ1(node)).Real(p.LCA1(node)).Real(p.LCT(node))
        .Real(p.LCP(node)).Real(p.LCAP(node)).End();
  for (int node = 1; node <= k; ++node) {
    w.Real(p.CQ(node)).Real(p.CT1(node)).Real(p.CT2(node)).Real(p.CM(node)).Real(p.CAM(node))
        .Real(p.CP1(node)).End();
    w.Real(p.CAP1(node)).Real(p.CP2(node)).Real(p.CAP2(node)).Real(p.CP3(node))
        .Real(p.CAP3(node)).End();
  }
  for (int node = 1; node <= k; ++node) {
    w.Real(p.BQ(node)).Real(p.BQ1(node)).Real(p.BA1(node)).Real(p.BQ2(node)).Real(p.BA2(node))
        .Real(p.BT1(node)).End();
    w.Real(p.BT2(node)).Real(p.BM(node)).Real(p.BAM(node)).Real(p.BP1(node)).Real(p.BAP1(node))
        .End();
    w.Real(p.BP2(node)).Real(p.BAP2(node)).Real(p.BP3(node)).Real(p.BAP3(node)).End();
    w.Real(p.BP4(node)).Real(p.BAP4(node)).Real(p.BP5(node)).Real(p.BAP5(node)).End();
  }
  for (int node = 1; node <= k; ++node)
    w.Real(p.RCQ(node)).Real(p.RCQ1(node)).Real(p.RCA1(node)).Real(p.RCT(node))
        .Real(p.RCP(node)).Real(p.RCAP(node)).End();
  // Each node end gets four reals and then the integer KQ. The reader expects that integer in the
  // fifth place of each group of five.
  for (int node = 1; node <= k; ++node)
    for (int d = 0; d < 4; ++d)
      w.Real(p.MF(node, d)).Real(p.QF(node, d)).Real(p.M0(node, d)).Real(p.L(node, d))
          .Integer(p.KQ(node, d)).End();
  for (int i = 1; i <= n; ++i) w.Real(p.MS(i)).End();
  for (int j = 1; j <= r; ++j) w.Real(p.MFG(j)).Real(p.QFG(j)).End();
  // Each cantilever writes its node number on a record of its own, 0 when No has no entry for that
  // cantilever.
  for (int c = 1; c <= p.NC; ++c) {
    const int node = c <= p.No.Last() ? p.No(c) : 0;
    w.Integer(node).End();
    // The r > 0 test keeps CantileverEnd from taking a remainder by zero. A node in the middle of
    // a row gives −1, so it gets no section record, just as ReadTables reads none for it.
    const int d = r > 0 ? CantileverEnd(node, r) : -1;
    if (d >= 0 && node >= 0 && node <= k)
      w.Real(p.B2(node, d)).Real(p.H2(node, d)).Real(p.L(node, d)).End();
  }
}

// Record 1 holds the name, N, P and NC, read in that order by ReadProjectText before the project
// is sized.
void WriteProject(common::RecordWriter& w, const Project& p) {
  w.Text(p.ProjectName).Integer(p.N).Integer(p.P).Integer(p.NC).End();
  WriteTables(w, p);
}

std::string ProjectText(const Project& p) {
  common::RecordWriter w;
  WriteProject(w, p);
  return w.Utf8();
}

// The caller must already have sized q with Resize from the header, because every loop bound and
// index comes from N, P, NC and Nodes().
void ReadTables(common::FieldReader& f, Project& q) {
  const int n = q.N, r = q.P, nc = q.NC, k = q.Nodes();
  for (int j = 1; j <= r - 1; ++j) q.L1(j) = f.Real();
  for (int i = 1; i <= n; ++i) q.H1(i) = f.Real();
  for (int node = 1; node <= k; ++node)
    for (int d = 0; d < 4; ++d) {
      q.B2(node, d) = f.Real();
      q.H2(node, d) = f.Real();
    }
  for (int node = 1; node <= k; ++node)
    for (List<Real>* t : {&q.LCQ, &q.LCQ1, &q.LCA1, &q.LCT, &q.LCP, &q.LCAP})
      (*t)(node) = f.Real();
  for (int node = 1; node <= k; ++node)
    for (List<Real>* t : {&q.CQ, &q.CT1, &q.CT2, &q.CM, &q.CAM, &q.CP1, &q.CAP1, &q.CP2,
                          &q.CAP2, &q.CP3, &q.CAP3})
      (*t)(node) = f.Real();
  for (int node = 1; node <= k; ++node)
    for (List<Real>* t : {&q.BQ, &q.BQ1, &q.BA1, &q.BQ2, &q.BA2, &q.BT1, &q.BT2, &q.BM,
                          &q.BAM, &q.BP1, &q.BAP1, &q.BP2, &q.BAP2, &q.BP3, &q.BAP3,
                          &q.BP4, &q.BAP4, &q.BP5, &q.BAP5})
      (*t)(node) = f.Real();
  for (int node = 1; node <= k; ++node)
    for (List<Real>* t : {&q.RCQ, &q.RCQ1, &q.RCA1, &q.RCT, &q.RCP, &q.RCAP})
      (*t)(node) = f.Real();
  for (int node = 1; node <= k; ++node)
    for (int d = 0; d < 4; ++d) {
      q.MF(node, d) = f.Real();
      q.QF(node, d) = f.Real();
      q.M0(node, d) = f.Real();
      q.L(node, d) = f.Real();
      q.KQ(node, d) = f.Integer();
    }
  for (int i = 1; i <= n; ++i) q.MS(i) = f.Real();
  for (int j = 1; j <= r; ++j) {
    q.MFG(j) = f.Real();
    q.QFG(j) = f.Real();
  }
  // The node number is range-checked before it is used as an index. The thrown error names the
  // line, the cantilever's place in the list and the allowed range 1..k.
  for (int c = 1; c <= nc; ++c) {
    const int node = f.Integer();
    if (node < 1 || node > k)
      throw common::RecordError(f.Line(), 1,
                                "第 " + std::to_string(f.Line()) + " 行：第 " + std::to_string(c) +
                                    " 条悬臂梁的节点号 " + std::to_string(node) + " 不在 1 到 " +
                                    std::to_string(k) + " 之间。");
    q.No(c) = static_cast<Int>(node);
    const int d = CantileverEnd(node, r);
    if (d >= 0) {
      q.B2(node, d) = f.Real();
      q.H2(node, d) = f.Real();
      q.L(node, d) = f.Real();
    }
  }
}

bool NameFitsTheFile(const std::string& name, std::string* error) {
  if (name.find_first_of("\"\r\n") == std::string::npos) return true;
  *error = "第 1 行：工程名称中不能有双引号或换行。";
  return false;
}

bool ReadProjectText(std::string_view utf8, Project& q, std::string* error) {
  try {
    common::FieldReader f{std::string(utf8)};
    std::string name = f.Text();
    if (!NameFitsTheFile(name, error)) return false;
    const int n = f.Integer();
    const int r = f.Integer();
    const int nc = f.Integer();
    // The product is taken in long so that large counts cannot overflow int. For example, N = 200
    // and P = 200 gives 40000, which is above 32767 and refused.
    if (n < 1 || r < 1 || nc < 0 || static_cast<long>(n) * r > 32767) {
      *error = "第 1 行的框架层数、柱排数或悬臂梁条数不合理（N=" + std::to_string(n) +
               "，P=" + std::to_string(r) + "，悬臂梁 " + std::to_string(nc) + " 条）。";
      return false;
    }
    // The name is moved in and the project resized only after every header check has passed. A
    // later throw still leaves q partly filled.
    q.ProjectName = std::move(name);
    q.Resize(n, r, nc);
    ReadTables(f, q);
  } catch (const common::RecordError& e) {
    *error = e.what();
    return false;
  }
  return true;
}

bool SaveRecords(const std::filesystem::path& path,
                 const std::function<void(common::RecordWriter&)>& write, std::string* error) {
  // An empty path means no file has been created or opened yet for this project.
  if (path.empty()) {
    *error = "尚未建立或打开资料文件，无法存盘。";
    return false;
  }
  return common::SaveRecordFile(path, write, error);
}

// Reading into a separate project leaves p untouched when any step fails.
bool OpenProject(const std::filesystem::path& path, Project& p, std::string* error) {
  Project fresh;
  if (!ReadFresh(path, ReadProjectText, fresh, error)) return false;
  // What the walks remember for the whole run stays.
  fresh.KC = p.KC;
  fresh.KB = p.KB;
  fresh.KS = p.KS;
  fresh.B2C = p.B2C;
  fresh.H2C = p.H2C;
  fresh.B2B = p.B2B;
  fresh.H2B = p.H2B;
  // p is replaced by a single move, and only after the whole file has been read.
  p = std::move(fresh);
  return true;
}

bool SaveProject(const Project& p, const std::filesystem::path& path, std::string* error) {
  return SaveRecords(path, [&p](common::RecordWriter& w) { WriteProject(w, p); }, error);
}

}  // namespace frame
