// The water-surface profile drawing (see profile_drawing.h), page by page.
#include "backwater/profile_drawing.h"

#include <algorithm>
#include <cmath>

#include "common/numtext.h"

namespace backwater {

namespace {

using common::Prec;
using common::PrintNum;
using P = ProfilePage;

const ProfileTarget kWindow = {draw::Target::Window, 70, 40, 1, false,
                               {"段号", " 桩  号", " 水位"}, 0.2, 2, "水 面 线", false,
                               "回车显示下页", "", {}};
const ProfileTarget kPrinter = {draw::Target::Printer, 90, 60, 1.5, true,
                                {"段  号", " 桩    号", " 水  位"}, 1, 4, " 水  面  线", true,
                                "回车打印下页", "打印完毕", draw::kA4Portrait};

double LevelStep(double rise) {
  if (rise < 1) return 0.2;
  if (rise < 10) return 2;
  if (rise < 100) return 20;
  return 200;
}

double LengthStep(double length) {
  const double bands[][2] = {{100, 5},   {200, 10},  {400, 20},   {800, 40},
                             {1200, 60}, {2300, 100}, {4500, 200}};
  for (const auto& b : bands)
    if (length < b[0]) return b[1];
  return 300;
}

// A page's frame and title, before its rows.
void PageHead(draw::List& out, const ProfileTarget& t, const P& g) {
  out.Cls();
  out.Scale(0, 0, P::PW, P::PH);
  out.Cell(g.CW, g.RH);
  out.OnPage(t.page);
  out.FontName("宋体");
  out.Width(1);
  out.Color(draw::kBlack);
  out.FontSize(14);
  out.Bold(true);
  out.Underline(true);
  out.Text(1, t.titleTop, " 河道水面线图 ");
  out.Underline(false);
  out.FontSize(12);
  if (!t.boldAfterTitle) out.Bold(false);
  const double y = P::YT + t.headerRow * g.RH;
  out.Text(P::XL + 0.5 * g.CW, y, t.headers[0]);
  out.Text(P::XL + 1.5, y, t.headers[1]);
  out.Text(P::XL + 4, y, t.headers[2]);
  out.Line(P::XL, P::YT + 1.5, P::XL + 16, P::YT + 1.5);
  out.FontSize(9);
}

// Section i's station and level are written when it starts the page or stands far enough
// below the section before it.
bool ShowsStation(const P& g, int i) {
  return i == 0 || i == g.first || (g.r->SumL[i] - g.r->SumL[i - 1]) / g.LSTEP > 0.3;
}

void Row(draw::List& out, const P& g, const ProfileExtras& extras, int i) {
  const Results& r = *g.r;
  out.Style(draw::LineStyle::Solid);
  out.Line(P::XL, g.Y(i), g.X(r.ZC[i]), g.Y(i));
  extras.RowNotes(out, g, i);
  out.Text(P::XL + 0.2 * g.CW, g.TextTop(i), PrintNum(i));
  if (!ShowsStation(g, i)) return;
  out.Text(P::XL + 1.5, g.TextTop(i),
           PrintNum(r.KM[i]) + "+" + common::Format(r.MT[i], "000"));
  out.Text(P::XL + 4 + 0.1 * g.CW, g.TextTop(i),
           PrintNum(std::floor(r.ZC[i] * 1000.0 + 0.5) / 1000, Prec::Double));
}

// The last row of a page that starts at `first`: rows go on while the next section lies within
// the page's 24 length steps; a reach longer than that still ends its page one row further,
// so every page but the last advances.
int LastRow(const Results& r, int first, double lstep) {
  int i = first;
  while (i < r.N) {
    if ((r.SumL[i + 1] - r.SumL[first]) / lstep > P::kCapacity && i > first) break;
    ++i;
    if ((r.SumL[i] - r.SumL[first]) / lstep > P::kCapacity) break;
  }
  return i;
}

void ThickLines(draw::List& out, const ProfileTarget& t, const P& g, const ProfileExtras& extras) {
  const double foot = g.Y(g.last);
  out.Width(t.thickWidth);
  out.Line(P::XL, foot, P::XL + 16, foot);
  out.Line(P::XL, P::YT, P::XL + 6, P::YT);
  out.Line(P::XL, P::YT + 1.5, P::XL + 16, P::YT + 1.5);
  out.Line(P::XL, P::YT, P::XL, foot);
  out.Line(P::XL + 6, P::YT, P::XL + 6, foot);
  for (int j = g.first; j < g.last; ++j) extras.Segment(out, g, j);
  out.Width(1);
}

// The label at the middle of the page's first reach.
void Label(draw::List& out, const ProfileTarget& t, const P& g) {
  if (g.last == g.first) return;
  const Results& r = *g.r;
  const double xm = g.X((static_cast<double>(r.ZC[g.first]) + r.ZC[g.first + 1]) / 2);
  const double ym = (g.Y(g.first) + g.Y(g.first + 1)) / 2;
  out.Line(xm, ym, xm + 1.5, ym + 1.5);
  out.Line(xm + 1.5, ym + 1.5, xm + 3.5, ym + 1.5);
  out.Text(xm + 1.5, ym + 1.5 - g.RH, t.label);
}

void AxisAndGrid(draw::List& out, const P& g) {
  const double foot = g.Y(g.last);
  out.Color(draw::kRed);
  out.Line(P::XL + 1.5, P::YT, P::XL + 1.5, foot);
  out.Line(P::XL + 4, P::YT, P::XL + 4, foot);
  for (int c = 0; c <= 10; ++c) {
    out.Line(P::XL + 6 + c, P::YT, P::XL + 6 + c, P::YT + 1.5);
    const auto value = static_cast<Real>(g.ZT0 + c * g.ZSTEP);
    out.Text(P::XL + 5.5 + c, P::YT - 1.2 * g.RH, PrintNum(value));
  }
  out.Style(draw::LineStyle::Dot);
  for (int c = 1; c <= 10; ++c) {
    out.Line(P::XL + 6 + c, P::YT, P::XL + 6 + c, foot);
    out.Line(P::XL + 6 + c, P::YT, P::XL + 6 + c, P::YT + 1.5);
  }
}

// The end of a page: on the printer its page number and the next sheet or the end of the
// document; then the message the engineer answers.
void PageEnd(draw::List& out, const ProfileTarget& t, int number, bool lastPage) {
  if (t.pageNumbers) {
    out.Color(draw::kRed);
    out.Bold(true);
    out.Text(P::XL + 16, P::YT + 1.5, "页 号： " + common::StrNum(number));
    if (lastPage) {
      out.EndDoc();
    } else {
      out.NewPage();
    }
  }
  const std::string message = lastPage ? t.afterLast : t.betweenPages;
  if (!message.empty()) out.Pause(message);
  if (lastPage && t.pageNumbers) {
    out.Bold(false);
    out.FontSize(12);
  }
}

}  // namespace

const ProfileTarget& TargetOf(draw::Target target) {
  return target == draw::Target::Printer ? kPrinter : kWindow;
}

double ProfilePage::Y(int i) const {
  const double steps = (r->SumL[i] - r->SumL[first]) / LSTEP;
  return YT + 1.5 + std::min(steps, kCapacity);
}

double ProfilePage::X(double z) const { return XL + 6 + (z - ZT0) / ZSTEP; }

double ProfilePage::TextTop(int i) const { return i == first ? Y(i) : Y(i) - 0.9 * RH; }

void ProfileExtras::RowNotes(draw::List&, const ProfilePage&, int) const {}

void ProfileExtras::Segment(draw::List& out, const ProfilePage& g, int j) const {
  out.Line(g.X(g.r->ZC[j]), g.Y(j), g.X(g.r->ZC[j + 1]), g.Y(j + 1));
}

ProfileScales ChooseScales(const Results& r) {
  ProfileScales s;
  Real top = r.Z0;
  Real length = 0;
  for (int i = 1; i <= r.N; ++i)
    if (r.ZC[i] > top) {
      top = r.ZC[i];
      length = static_cast<Real>(static_cast<double>(length) + r.L[i]);
    }
  s.ZTOP = top;
  s.LSUM = length;
  s.ZSTEP = LevelStep(static_cast<double>(top) - r.Z0);
  s.LSTEP = LengthStep(length);
  // The ten axis steps of 0.2 m span 2 m: a base at the whole metre below Z0 keeps a profile
  // that rises less than 1 m on the grid; the coarser steps start at the ten metres below Z0.
  s.ZT0 = s.ZSTEP < 1 ? std::floor(r.Z0) : 10 * std::floor(r.Z0 / 10.0);
  return s;
}

draw::Sheet BuildProfile(const Results& r, draw::Target target, const ProfileExtras* extras) {
  static const ProfileExtras kNone;
  const ProfileExtras& add = extras != nullptr ? *extras : kNone;
  const ProfileTarget& t = TargetOf(target);
  const ProfileScales s = ChooseScales(r);
  draw::Sheet sheet;
  sheet.target = target;
  draw::List out(&sheet);
  P g;
  g.r = &r;
  g.CW = P::PW / t.columnDivisor;
  g.RH = P::PH / t.rowDivisor;
  g.LSTEP = s.LSTEP;
  g.ZSTEP = s.ZSTEP;
  g.ZT0 = s.ZT0;
  for (int first = 0, number = 1;; ++number) {
    g.first = first;
    g.last = LastRow(r, first, s.LSTEP);
    PageHead(out, t, g);
    for (int i = g.first; i <= g.last; ++i) Row(out, g, add, i);
    ThickLines(out, t, g, add);
    Label(out, t, g);
    AxisAndGrid(out, g);
    const bool lastPage = g.last >= r.N;
    PageEnd(out, t, number, lastPage);
    if (lastPage) break;
    first = g.last;
  }
  return sheet;
}

std::vector<std::vector<draw::Step>> PagesOf(const draw::Sheet& sheet) {
  std::vector<std::vector<draw::Step>> pages;
  for (const draw::Step& s : sheet.steps) {
    if (s.kind == draw::Step::Cls) pages.emplace_back();
    if (!pages.empty()) pages.back().push_back(s);
  }
  return pages;
}

}  // namespace backwater
