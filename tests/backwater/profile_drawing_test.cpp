// The profile drawing as drawing lists: worked example 1 point by point against the computed
// levels, the scale bands, the paging of long rivers and reaches, and the printer's sheets.
#include "backwater/profile_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "backwater/step.h"
#include "tests/backwater/fixtures.h"

namespace backwater {
namespace {

using draw::Step;
constexpr double XL = 3.35, YT = 3;

bool HasLine(const std::vector<Step>& steps, double x1, double y1, double x2, double y2) {
  return std::any_of(steps.begin(), steps.end(), [&](const Step& s) {
    return s.kind == Step::Line && std::fabs(s.x - x1) < 1e-6 && std::fabs(s.y - y1) < 1e-6 &&
           std::fabs(s.x2 - x2) < 1e-6 && std::fabs(s.y2 - y2) < 1e-6;
  });
}

const Step* FindText(const std::vector<Step>& steps, const std::string& text) {
  for (const Step& s : steps)
    if (s.kind == Step::Text && s.text == text) return &s;
  return nullptr;
}

std::vector<std::string> Pauses(const draw::Sheet& sheet) {
  std::vector<std::string> texts;
  for (const Step& s : draw::StepsOf(sheet.steps, Step::Pause)) texts.push_back(s.text);
  return texts;
}

// A river given directly by its levels and reach lengths (no computation needed).
Results River(std::vector<Real> zc, std::vector<Real> lengths) {
  Results r;
  r.N = static_cast<Int>(zc.size() - 1);
  r.Z0 = zc[0];
  r.ZC = zc;
  r.L = {0};
  r.L.insert(r.L.end(), lengths.begin(), lengths.end());
  r.SumL = r.KM = r.MT = std::vector<Real>(zc.size(), 0);
  for (size_t i = 1; i < zc.size(); ++i) r.SumL[i] = r.SumL[i - 1] + r.L[i];
  for (size_t i = 0; i < zc.size(); ++i) {
    r.KM[i] = std::floor(r.SumL[i] / 1000);
    r.MT[i] = r.SumL[i] - 1000 * r.KM[i];
  }
  return r;
}

TEST(ProfileDrawing, WorkedExampleOneOnTheWindow) {
  const Computation c = Compute(testing::Example1());
  ASSERT_TRUE(c.completed);
  const Results& r = c.results;
  const draw::Sheet d = BuildProfile(r, draw::Target::Window);
  ASSERT_EQ(PagesOf(d).size(), 1u);
  const auto& steps = d.steps;
  EXPECT_TRUE(draw::AllFinite(steps));
  // The levels rise 5.1 m over 1400 m: 2 m per unit across from 30 m, 100 m per unit down.
  auto x = [](double z) { return XL + 6 + (z - 30) / 2; };
  auto y = [&](int i) { return YT + 1.5 + r.SumL[i] / 100.0; };
  const double rh = 29.0 / 40;
  for (int i = 0; i <= r.N; ++i) {
    EXPECT_TRUE(HasLine(steps, XL, y(i), x(r.ZC[i]), y(i))) << "row " << i;
    if (i < r.N) {
      EXPECT_TRUE(HasLine(steps, x(r.ZC[i]), y(i), x(r.ZC[i + 1]), y(i + 1))) << i;
    }
    const Step* number = FindText(steps, common::PrintNum(i));
    ASSERT_TRUE(number) << i;
    EXPECT_NEAR(number->y, i == 0 ? y(0) : y(i) - 0.9 * rh, 1e-9);
  }
  for (const char* text : {" 34.8 ", " 39.128 ", " 39.261 ", " 39.669 ", " 39.945 ", " 0 +000",
                           " 0 +300", " 0 +700", " 1 +100", " 1 +400", "水 面 线", "段号"})
    EXPECT_TRUE(FindText(steps, text)) << text;
  for (int c = 0; c <= 10; ++c) {
    const Step* label = FindText(steps, common::PrintNum(30 + 2 * c));
    ASSERT_TRUE(label) << c;
    EXPECT_NEAR(label->x, XL + 5.5 + c, 1e-9);
    EXPECT_NEAR(label->y, YT - 1.2 * rh, 1e-9);
    EXPECT_TRUE(HasLine(steps, XL + 6 + c, YT, XL + 6 + c, YT + 1.5)) << c;
    if (c > 0) {
      EXPECT_TRUE(HasLine(steps, XL + 6 + c, YT, XL + 6 + c, y(4))) << c;
    }
  }
  EXPECT_EQ(draw::StepsOf(steps, Step::NewPage).size(), 0u);
  EXPECT_TRUE(Pauses(d).empty());
}

TEST(ProfileDrawing, PrinterSheetsEndTheDocument) {
  const Computation c = Compute(testing::Example1());
  const draw::Sheet d = BuildProfile(c.results, draw::Target::Printer);
  ASSERT_EQ(PagesOf(d).size(), 1u);
  const auto& steps = d.steps;
  EXPECT_TRUE(FindText(steps, "页 号：  1"));
  EXPECT_TRUE(FindText(steps, " 水  面  线"));
  EXPECT_TRUE(FindText(steps, "段  号"));
  // The document ends, the engineer is told, and the printer is back to regular 12-point type.
  ASSERT_GE(steps.size(), 4u);
  const size_t n = steps.size();
  EXPECT_EQ(steps[n - 4].kind, Step::EndDoc);
  EXPECT_EQ(steps[n - 3].kind, Step::Pause);
  EXPECT_EQ(steps[n - 3].text, "打印完毕");
  EXPECT_EQ(steps[n - 2].kind, Step::FontBold);
  EXPECT_EQ(steps[n - 2].value, 0);
  EXPECT_EQ(steps[n - 1].kind, Step::FontSize);
  EXPECT_EQ(steps[n - 1].number, 12);
}

TEST(ProfileDrawing, ReachLongerThanAPageStillAdvances) {
  // The middle reach falls, so its length does not count in choosing the length step
  // (10 m per unit): 5000 m is 500 steps, far more than a page holds.
  const Results r = River({10, 10.5f, 10.4f, 10.6f}, {50, 5000, 50});
  for (draw::Target t : {draw::Target::Window, draw::Target::Printer}) {
    const draw::Sheet d = BuildProfile(r, t);
    ASSERT_EQ(PagesOf(d).size(), 3u);
    EXPECT_TRUE(draw::AllFinite(d.steps));
    EXPECT_TRUE(draw::TextsOffSheet(d.steps).empty());
    for (const auto& page : PagesOf(d)) {
      for (const Step& s : page) {
        if (s.kind == Step::Line) {
          EXPECT_LE(std::max(s.y, s.y2), YT + 1.5 + 24 + 1e-9);
        }
      }
    }
    const bool printer = t == draw::Target::Printer;
    EXPECT_EQ(draw::StepsOf(PagesOf(d)[2], Step::EndDoc).size(), printer ? 1u : 0u);
    EXPECT_EQ(draw::StepsOf(d.steps, Step::NewPage).size(), printer ? 2u : 0u);
    const std::string between = printer ? "回车打印下页" : "回车显示下页";
    std::vector<std::string> pauses = {between, between};
    if (printer) pauses.push_back("打印完毕");
    EXPECT_EQ(Pauses(d), pauses);
  }
}

TEST(ProfileDrawing, LongRiverRepeatsTheLastRowOnTheNextPage) {
  // 40 reaches of 100 m; only the first four rise above all levels below them, so the
  // length step is that of 400 m, 40 m per unit: a page holds 24 units, 960 m.
  std::vector<Real> zc = {50, 50.1f, 50.2f, 50.3f, 50.4f};
  zc.resize(41, 50.35f);
  const Results r = River(zc, std::vector<Real>(40, 100));
  const auto pages = PagesOf(BuildProfile(r, draw::Target::Window));
  ASSERT_EQ(pages.size(), 5u);  // sections 0-9, 9-18, 18-27, 27-36, 36-40
  // Page 2 starts with section 9 (written below its line) and shows its station again.
  const Step* first = FindText(pages[1], " 9 ");
  ASSERT_TRUE(first);
  EXPECT_NEAR(first->y, YT + 1.5, 1e-9);
  EXPECT_TRUE(FindText(pages[0], " 0 +900"));
  EXPECT_TRUE(FindText(pages[1], " 0 +900"));
  EXPECT_TRUE(FindText(pages[4], " 4 +000"));
}

TEST(ProfileDrawing, CloseSectionsShowOnlyTheirNumber) {
  const Results r = River({10, 10.55f, 10.65f}, {100, 2});  // 2 m: under 0.3 of a 10 m step
  const auto steps = BuildProfile(r, draw::Target::Window).steps;
  EXPECT_TRUE(FindText(steps, " 2 "));
  EXPECT_TRUE(FindText(steps, " 0 +100"));
  EXPECT_FALSE(FindText(steps, " 0 +102"));
  EXPECT_TRUE(FindText(steps, " 10.55 "));
  EXPECT_FALSE(FindText(steps, " 10.65 "));
}

TEST(ProfileDrawing, ScaleBands) {
  const std::vector<std::pair<Real, double>> lengths = {
      {99, 5},    {100, 10},   {199, 10},   {200, 20},   {249, 20},  {250, 20},
      {400, 40},  {800, 60},   {1200, 100}, {2300, 200}, {4500, 300}};
  for (const auto& [length, step] : lengths)
    EXPECT_EQ(ChooseScales(River({10, 10.5f}, {length})).LSTEP, step) << length;
  const std::vector<std::pair<Real, double>> rises = {
      {0.5f, 0.2}, {1, 2}, {9.5f, 2}, {10, 20}, {100, 200}};
  for (const auto& [rise, step] : rises)
    EXPECT_EQ(ChooseScales(River({40, 40 + rise}, {100})).ZSTEP, step) << rise;
  EXPECT_EQ(ChooseScales(River({40, 45}, {100})).ZT0, 40);
  EXPECT_EQ(ChooseScales(River({39.99f, 45}, {100})).ZT0, 30);
  // A falling reach does not count in the length.
  EXPECT_EQ(ChooseScales(River({10, 11, 10.5f, 12}, {150, 300, 40})).LSUM, 190);
}

TEST(ProfileDrawing, SmallRiseLiesOnTheGrid) {
  const Results r = River({35.7f, 36.1f, 36.45f}, {100, 100});
  const ProfileScales s = ChooseScales(r);
  EXPECT_EQ(s.ZSTEP, 0.2);
  for (Real z : r.ZC) {
    const double x = XL + 6 + (z - s.ZT0) / s.ZSTEP;
    EXPECT_GE(x, XL + 6);
    EXPECT_LE(x, XL + 16);
  }
}

}  // namespace
}  // namespace backwater
