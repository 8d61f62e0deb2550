// Pellisk's report pages, line by line: the page head and input echo, the width table, the
// result table with the warnings of the step, and the structure blocks of page 3.
#include "backwater_bridges/report.h"

#include <cmath>

#include "backwater_bridges/texts.h"
#include "common/reportline.h"
#include "common/textfile.h"

namespace backwater_bridges {

namespace {

using common::Prec;
using common::ReportPage;
using common::TextNum;
namespace t = text;

// ⌊scale·x + 0.5⌋ / scale: a value taken half up to the given decimals.
double Round(double x, double scale) { return std::floor(x * scale + 0.5) / scale; }

// The page opens with a blank line and a page-mark line padded to 87 spaces on the left and 5 on
// the right. The structure echo, two lines per structure, appears only when the project has
// structures.
void Head(ReportPage& pg, const Project& p) {
  pg.EndLine();
  pg.Text(std::string(87, ' ') + t::kPageMark + std::string(5, ' ')).EndLine();
  pg.Text(t::kStars1).EndLine();
  pg.Text(t::kTitleLeft).Text(p.ProjectName).Text(t::kTitleRight).EndLine();
  pg.Text(t::kStars2).EndLine();
  pg.EndLine();
  pg.Text(t::kEchoN).Num(p.N).EndLine();
  pg.Text(t::kEchoMN).Num(p.MN).EndLine();
  pg.Text(t::kEchoA).Num(p.A).EndLine();
  pg.Text(t::kEchoC1).Num(p.C1).EndLine();
  pg.Text(t::kEchoZ0).Num(p.Z0).EndLine();
  pg.Text(t::kEchoL0).Num(p.L0).Text(t::kEchoMetres).EndLine();
  pg.Text(p.IsSplit() ? t::kEchoSplit : t::kEchoNotSplit).EndLine();
  if (p.HasStructures()) {
    pg.Text(t::kEchoK4).Num(p.K4).Text(t::kEchoUnits).EndLine();
    for (int ii = 1; ii <= p.K4; ++ii) {
      pg.Text(t::kEchoStructure1).Text(TextNum(ii)).Text(t::kEchoStructure2);
      pg.Text(TextNum(p.N4[ii])).Text(t::kEchoStructure3).Text(p.Kind[ii]);
      pg.Text(t::kEchoStructure4).Text(TextNum(p.CC[ii])).Text(t::kEchoStructure5).EndLine();
      pg.Text(t::kEchoCoefficient1).Text(TextNum(p.MM[ii])).Text(t::kEchoCoefficient2);
      pg.Text(TextNum(p.EE1[ii])).Text(t::kEchoCoefficient3).EndLine();
    }
  }
  pg.EndLine();
}

// One row of the width table: the levels j..j+3 of section i that exist.
void WidthRow(ReportPage& pg, const Project& p, int i, int j) {
  // Bars are drawn even for levels above Top(i), so a short last row keeps the frame aligned. Z is
  // rounded to 2 decimals, BY to 1, and BL to a whole number.
  pg.Text(t::kWidthRule).EndLine();
  pg.Text(t::kFrame);
  // Only the first row of a section (j == 0) carries the section number and its area below level
  // 0.
  if (j == 0) pg.Num(i);
  pg.Tab(6).Text(t::kBar);
  for (int g = 0; g < 4; ++g) {
    const int level = j + g;
    if (level <= p.Top(i)) {
      // Each group of three cells is 19 columns wide: for g=2 the tabs fall at 52, 58 and 63, and
      // the bar at 63.
      pg.Num(Round(p.Z(i, level), 100), Prec::Double).Tab(14 + 19 * g);
      pg.Num(Round(p.BY(i, level), 10), Prec::Double).Tab(20 + 19 * g);
      pg.Num(std::floor(double(p.BL(i, level)) + 0.5), Prec::Double);
    }
    pg.Tab(25 + 19 * g).Text(t::kBar);
  }
  if (j == 0) pg.Num(Round(p.Wy(i, 0), 10), Prec::Double);
  pg.Tab(89).Text(t::kFrame).EndLine();
}

void WidthTable(ReportPage& pg, const Project& p) {
  pg.Text(t::kWidthTitle).EndLine();
  pg.Text(t::kWidthTop).EndLine();
  pg.Text(t::kWidthHead).EndLine();
  // A section takes one row for each four levels: with Top=5, j runs 0 and 4, and the second row
  // shows levels 4 and 5.
  for (int i = 0; i <= p.N; ++i)
    for (int j = 0; j <= p.Top(i); j += 4) WidthRow(pg, p, i, j);
  pg.Text(t::kWidthBottom).EndLine();
}

// The columns after the place name, moved left by its double-width characters.
struct Columns {
  int d;
  int operator()(int column) const { return column - d; }
};

void Row0(ReportPage& pg, const Project& p, const Results& r) {
  // Every tab stop after the place name is reduced by the number of double-width characters in the
  // name: a name with 3 of them puts the next bar at 29 instead of 32.
  const Columns at{common::DoubleWidthCount(p.AA2[0])};
  // Section 0 has no discharge or roughness cells; its level is written with Num and its velocity
  // comes from r.V[0], not from Q/WW.
  pg.Text(t::kRowStart).Text(" 0").Tab(8).Text(t::kBar).Num(r.KM[0]).Text("+");
  pg.Mask(r.MT[0], " 000").Tab(19).Text(t::kBar).Text(p.AA2[0]);
  pg.Tab(at(32)).Text(t::kBar).Mask(p.L0, "###0.0");
  pg.Tab(at(39)).Text(t::kBar);
  pg.Tab(at(48)).Text(t::kBar).Num(r.Zstep[0]);  // Z0: the level below any structure there
  pg.Tab(at(57)).Text(t::kBar).Mask(Round(r.V[0], 1000), "#0.000");
  pg.Tab(at(64)).Text(t::kBar).Tab(at(71)).Text(t::kBar);
  pg.Tab(at(78)).Text(t::kBar).Mask(r.WW[0], "###0.0");
  pg.Tab(at(85)).Text(t::kFrame).EndLine();
}

void Row(ReportPage& pg, const Project& p, const Results& r, int k) {
  const Columns at{common::DoubleWidthCount(p.AA2[k])};
  pg.Text(t::kRowStart).Num(k).Tab(8).Text(t::kBar).Num(r.KM[k]).Text("+");
  pg.Mask(r.MT[k], " 000").Tab(19).Text(t::kBar).Text(p.AA2[k]);
  pg.Tab(at(32)).Text(t::kBar).Mask(p.L[k], "###0.0");
  pg.Tab(at(39)).Text(t::kBar).Mask(p.Q[k], "####0.00");
  pg.Tab(at(48)).Text(t::kBar).Mask(r.Zstep[k], " ##0.000");
  // The velocity is recomputed as Q/WW and rounded to 3 decimals: Q=120 and WW=80 give 1.5.
  pg.Tab(at(57)).Text(t::kBar).Mask(Round(double(p.Q[k]) / r.WW[k], 1000), "#0.000");
  pg.Tab(at(64)).Text(t::kBar).Mask(p.N0[k], " #0.000");
  pg.Tab(at(71)).Text(t::kBar).Mask(p.NL[k], "##.###");
  pg.Tab(at(78)).Text(t::kBar).Mask(r.WW[k], "###0.0");
  pg.Tab(at(85)).Text(t::kFrame).EndLine();
}

// The line a trial level outside the table leaves; `page` chooses the page's ending.
void WarningLine(ReportPage& pg, const RangeWarning& w, bool page) {
  // Above the table, the line names the top level w.top; below it, the line names level 0. `page`
  // only chooses the ending text used above the table.
  pg.Text(t::kWarnSection).Num(w.section);
  if (w.above) {
    pg.Text(t::kWarnAboveLevel).Num(w.section).Text(t::kWarnAboveTable).Num(w.section);
    pg.Text(t::kWarnComma).Num(w.top).Text(page ? t::kWarnAbovePageEnd : t::kWarnAboveWindowEnd);
  } else {
    pg.Text(t::kWarnBelowLevel).Num(w.section).Text(t::kWarnBelowTable).Num(w.section);
    pg.Text(t::kWarnComma).Num(0).Text(t::kWarnBelowEnd);
  }
  pg.EndLine();
}

void ResultTable(ReportPage& pg, const Project& p, const Results& r) {
  pg.EndLine();
  for (const char* line : {t::kResultTitle, t::kResultTop, t::kResultHead1, t::kResultHead2,
                           t::kResultHeadRule})
    pg.Text(line).EndLine();
  Row0(pg, p, r);
  for (int k = 1; k <= p.N; ++k) {
    // The warnings raised while solving section k are printed before that section's rule and row.
    for (const RangeWarning& w : r.warnings[k]) WarningLine(pg, w, true);
    pg.Text(t::kResultRule).EndLine();
    Row(pg, p, r, k);
  }
  for (const char* line : {t::kResultBottom, t::kResultNote1, t::kResultNote2})
    pg.Text(line).EndLine();
}

void SpanLine(ReportPage& pg, int c, const Span& s, const SpanResult& v) {
  pg.Text(t::kSpanStart).Tab(7).Num(c);
  pg.Tab(12).Text(t::kBar).Mask(s.B, "###0.000");
  pg.Tab(23).Text(t::kBar).Mask(v.H, "###0.000");
  pg.Tab(34).Text(t::kBar).Mask(v.QC, "####0.000");
  pg.Tab(45).Text(t::kBar).Mask(v.VC, "###0.000 ");
  pg.Tab(56).Text(t::kBar).Mask(v.AC, "####0.000");
  pg.Tab(67).Text(t::kBar).Mask(v.SIG, " ##0.0000");
  pg.Tab(78).Text(t::kBar).Mask(s.D, "####0.000");
  pg.Tab(87).Text(t::kFrame).EndLine();
}

void TotalsLine(ReportPage& pg, const Afflux& a) {
  pg.Text(t::kSpanStart).Tab(12).Text(t::kBar).Text(t::kBlockTotal).Tab(21).Text(t::kBar);
  pg.Tab(32).Text(t::kBar).Mask(a.SumQ, "#####0.00").Tab(43).Text(t::kBar);
  pg.Tab(54).Text(t::kBar).Mask(a.SumA, "####0.00").Tab(65).Text(t::kBar);
  pg.Tab(76).Text(t::kBar).Tab(85).Text(t::kFrame).EndLine();
}

void ResultLine(ReportPage& pg, const std::string& label, double x, const char* unit) {
  pg.Text(label).Num(Round(x, 1000), Prec::Double).Text(unit).EndLine();
}

void Block(ReportPage& pg, const StructureRun& run) {
  const AffluxInput& in = run.in;
  const Afflux& a = run.out;
  pg.EndLine();
  pg.Text(t::kBlockTitle1).Text(TextNum(in.IX)).Text(t::kBlockTitle2).Text(in.Kind);
  pg.Text(t::kBlockTitle3).Text(TextNum(in.N4)).Text(t::kBlockTitle4).EndLine();
  for (const char* line : {t::kBlockTop, t::kBlockHead1, t::kBlockHead2, t::kBlockHeadRule})
    pg.Text(line).EndLine();
  for (size_t c = 0; c < in.spans.size(); ++c) {
    // The input spans and the result spans are indexed together, so a.spans must be at least as
    // long as in.spans.
    SpanLine(pg, static_cast<int>(c) + 1, in.spans[c], a.spans[c]);
    pg.Text(t::kBlockRule).EndLine();
  }
  TotalsLine(pg, a);
  for (const char* line : {t::kBlockBottom, t::kBlockResults, t::kBlockLine})
    pg.Text(line).EndLine();
  const std::string ix = TextNum(in.IX);
  // Velocity head V1²/19.62, that is V1²/(2·9.81): V1=2 gives 4/19.62 ≈ 0.204.
  const double hv = double(a.V1) * a.V1 / 19.62;
  ResultLine(pg, t::kBlockH1 + ix + t::kBlockLabelEnd, in.H1, t::kBlockLevelUnit);
  ResultLine(pg, t::kBlockH2 + ix + t::kBlockLabelEnd, a.H2, t::kBlockLevelUnit);
  ResultLine(pg, t::kBlockV1, a.V1, t::kBlockV1Unit);
  ResultLine(pg, t::kBlockHV, hv, t::kBlockMetres);
  // The rise of the level across the structure, H2 − H1.
  ResultLine(pg, t::kBlockDZ, double(a.H2) - in.H1, t::kBlockMetres);
  // Only a structure that is not a bridge gets this line. Its value comes from the first span, so
  // this case needs at least one span result.
  if (!a.bridge) ResultLine(pg, t::kBlockHo, a.spans.front().H0, t::kBlockHoUnit);
  pg.Text(t::kBlockLine).EndLine();
}

}  // namespace

// Page A is always built. The result table goes on page B when HasSecondPage says so; otherwise it
// is appended to A before A's text is taken. Page C gets one block per structure run, and only
// when the results have structures.
Pages MakePages(const Project& p, const Results& r) {
  Pages out;
  ReportPage a;
  Head(a, p);
  WidthTable(a, p);
  out.hasB = backwater::HasSecondPage(p.N, p.MN);
  if (out.hasB) {
    ReportPage b;
    ResultTable(b, p, r);
    out.b = b.Utf8();
  } else {
    ResultTable(a, p, r);
  }
  out.a = a.Utf8();
  out.hasC = r.structures;
  if (out.hasC) {
    ReportPage c;
    for (const StructureRun& run : r.runs) Block(c, run);
    out.c = c.Utf8();
  }
  return out;
}

std::string WarningWindowLine(const RangeWarning& w) {
  ReportPage pg;
  WarningLine(pg, w, false);
  std::string line = pg.Utf8();
  // A single warning line ends in CR LF; its last two bytes are cut off for the window.
  return line.substr(0, line.size() - 2);  // without its CR LF
}

std::string WarningMessage(const RangeWarning& w) {
  // The message depends only on whether the level lies above or below the table, not on the
  // section.
  return w.above ? t::kWarnAboveMessage : t::kWarnBelowMessage;
}

bool WritePages(const std::filesystem::path& folder, const Pages& pages, std::string* error) {
  // Page A is always in the batch, and B and C join it only when their flags are set; the whole
  // list goes to WriteGbkFiles in one call.
  std::vector<common::FileText> files{{common::InFolder(folder, kPageA), pages.a}};
  if (pages.hasB) files.push_back({common::InFolder(folder, kPageB), pages.b});
  if (pages.hasC) files.push_back({common::InFolder(folder, kPageC), pages.c});
  return common::WriteGbkFiles(files, error);
}

}  // namespace backwater_bridges
