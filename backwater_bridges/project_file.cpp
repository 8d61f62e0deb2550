// Pellisk's project file: records 1 to 6 through the backwater reader and writer, then the
// structure records 7 and 8.
#include "backwater_bridges/project_file.h"

#include <stdexcept>

#include "backwater/project_file.h"

namespace backwater_bridges {

namespace {

using backwater::RecordReader;

std::string S(long v) { return std::to_string(v); }

// Asks backwater::TextProblem whether the text can be written; a non-empty answer becomes a
// std::runtime_error whose message is `what` directly followed by that answer.
void CheckWritable(const std::string& text, const std::string& what) {
  const std::string problem = backwater::TextProblem(text);
  if (!problem.empty()) throw std::runtime_error(what + problem);
}

// The values of records 7 and 8 into the project, refused where the arrays cannot hold them
// or the computation could never use them.
class Structures : public backwater::StructureRecords {
 public:
  // Holds the project by reference, so the project must outlive every call the record reader makes
  // back into this object.
  explicit Structures(Project& p) : p_(p) {}

  void Bridge(RecordReader&, const std::string& answer) override { p_.Bridge = answer; }

  // The counts are stored before they are checked, and the structure arrays are dimensioned only
  // after the check, so Station, Structure and Span can index arrays sized from these K4 and MCC.
  void Counts(RecordReader& in, Int k4, Int mcc) override {
    p_.K4 = k4;
    p_.MCC = mcc;
    const std::string problem = StructureCountsProblem(k4, mcc);
    if (!problem.empty()) in.Refuse(problem);
    p_.DimensionStructures();
  }

  // The section number must lie in 0..N inclusive: with N=10, 10 stands and 11 is refused.
  void Station(RecordReader& in, int ii, Int n4) override {
    p_.N4[ii] = n4;
    if (n4 < 0 || n4 > p_.N)
      in.Refuse("第 " + S(ii) + " 座栏河建筑物所在的断面号 " + S(n4) + " 不在 0 至 N=" +
                S(p_.N) + " 之间");
  }

  // The span count is checked against the MCC stored by Counts: with MCC=3, a count of 4 is
  // refused. All four values are stored before any check.
  void Structure(RecordReader& in, int ii, const std::string& kind, Real mm, Int cc,
                 Real ee1) override {
    p_.Kind[ii] = kind;
    p_.MM[ii] = mm;
    p_.CC[ii] = cc;
    p_.EE1[ii] = ee1;
    if (cc < 0 || cc > p_.MCC)
      in.Refuse("第 " + S(ii) + " 座栏河建筑物的跨数 " + S(cc) + " 不在 0 至 MCC=" + S(p_.MCC) +
                " 之间");
    const std::string problem = CoefficientsProblem(ii, mm, ee1);
    if (!problem.empty()) in.Refuse(problem);
  }

  // Only the width goes through SpanWidthProblem; the bottom value D is stored unchecked.
  void Span(RecordReader& in, int ii, int c, Real b, Real d) override {
    p_.B(ii, c) = b;
    p_.D(ii, c) = d;
    const std::string problem = SpanWidthProblem(ii, c, b);
    if (!problem.empty()) in.Refuse(problem);
  }

 private:
  Project& p_;
};

}  // namespace

// Every structure type is checked before the counts line is appended, so a type the file cannot
// hold throws before any part of record 8 is written. Record 8 then runs: the counts line, one
// section line per structure, and for each structure its type line followed by CC span lines.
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

void ReadRecords(RecordReader& in, Project& p) {
  backwater::ReadRecords(in, p);
  // A file that ends after record 6 is read as having no structures, and Bridge is set to
  // backwater::kNo.
  if (in.AtEnd()) {  // written by Quarnel: no structures
    p.Bridge = backwater::kNo;
    return;
  }
  Structures values(p);
  backwater::ReadStructureRecords(in, values);
  in.End();
}

bool SaveProjectFile(const std::filesystem::path& path, const Project& p, std::string* error) {
  return common::SaveRecordFile(path, [&p](common::RecordWriter& w) { WriteRecords(w, p); }, error);
}

std::optional<Project> ParseProjectFile(const std::string& utf8, std::string* error) {
  // The FieldReader is wrapped in a backwater RecordReader, so records 1 to 6 and records 7 and 8
  // are read through the same reader.
  return common::ParseRecords<Project>(utf8, error, [](common::FieldReader& f, Project& p) {
    RecordReader in(f);
    ReadRecords(in, p);
  });
}

std::optional<Project> LoadProjectFile(const std::filesystem::path& path, std::string* error) {
  const auto utf8 = common::ReadRecordFile(path, error);
  // When the file cannot be read, the error that ReadRecordFile set is kept and nothing is parsed.
  return utf8 ? ParseProjectFile(*utf8, error) : std::nullopt;
}

}  // namespace backwater_bridges
