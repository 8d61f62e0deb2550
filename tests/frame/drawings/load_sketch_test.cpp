// The whole load sketch on a frame with every kind of load: what it shows and in which colour,
// where the window's and the printer's sketches differ, and the frames it refuses.
#include "frame/drawings/load_sketch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>

#include "frame/project_file.h"
#include "tests/frame/drawings/sketch_fixture.h"

namespace frame::drawings {
namespace {

using draw::Step;
using frametest::EveryLoadFrame;
using frametest::Texts;
using frametest::UnloadedFrame;

int CountStarting(const std::vector<std::string>& texts, const std::string& prefix) {
  return static_cast<int>(std::count_if(texts.begin(), texts.end(), [&](const std::string& t) {
    return t.rfind(prefix, 0) == 0;
  }));
}

bool IsNodeNumber(const std::string& t) {
  return t.size() == 2 && t[0] == ' ' && t[1] >= '1' && t[1] <= '9';
}

TEST(LoadSketch, ShowsEveryLoadOnceWithItsLabel) {
  for (draw::Target target : {draw::Target::Window, draw::Target::Printer}) {
    const draw::Sheet sheet = LoadSketch(EveryLoadFrame(), target);
    ASSERT_TRUE(sheet.ok) << sheet.message;
    EXPECT_TRUE(draw::AllFinite(sheet.steps));
    const auto texts = Texts(sheet.steps);
    const bool printer = target == draw::Target::Printer;
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), IsNodeNumber), 6);  // each node once
    EXPECT_EQ(CountStarting(texts, "q="), 17);
    EXPECT_EQ(CountStarting(texts, "M="), 4);
    EXPECT_EQ(CountStarting(texts, "P"), 13);
    EXPECT_EQ(CountStarting(texts, "梁断面="), 3);  // node 4 has no beam, row 3 none
    EXPECT_EQ(CountStarting(texts, "柱断面="), 6);
    EXPECT_EQ(CountStarting(texts, "L="), 2);
    EXPECT_EQ(CountStarting(texts, "悬梁="), 2);
    EXPECT_EQ(sheet.steps.front().kind == Step::Cls, !printer);
    EXPECT_EQ(sheet.steps.back().kind == Step::EndDoc, printer);
  }
}

// Outline and node numbers blue, loads and their labels red, dimensions black, sections and
// cantilever lengths magenta.
TEST(LoadSketch, ColourOfEachKind) {
  for (draw::Target target : {draw::Target::Window, draw::Target::Printer}) {
    const auto shown = frametest::Colours(LoadSketch(EveryLoadFrame(), target).steps);
    std::vector<int> lineColours;
    for (const auto& s : shown) {
      if (s.text.empty()) {
        lineColours.push_back(s.colour);
        continue;
      }
      int want = draw::kBlack;  // title, note, dimension values
      if (IsNodeNumber(s.text)) want = draw::kBlue;
      for (const char* p : {"q=", "M=", "P"})
        if (s.text.rfind(p, 0) == 0) want = draw::kRed;
      for (const char* p : {"梁断面=", "柱断面=", "L=", "悬梁="})
        if (s.text.rfind(p, 0) == 0) want = draw::kMagenta;
      EXPECT_EQ(s.colour, want) << s.text;
    }
    for (int c : {draw::kBlue, draw::kRed, draw::kBlack, draw::kMagenta})
      EXPECT_GT(std::count(lineColours.begin(), lineColours.end(), c), 10) << std::hex << c;
    EXPECT_EQ(std::count_if(lineColours.begin(), lineColours.end(),
                            [](int c) {
                              return c != draw::kBlue && c != draw::kRed && c != draw::kBlack &&
                                     c != draw::kMagenta;
                            }),
              0);
  }
}

TEST(LoadSketch, PageTitleNoteAndNumbersPerTarget) {
  const Project p = EveryLoadFrame();
  const auto win = LoadSketch(p, draw::Target::Window).steps;
  const auto prn = LoadSketch(p, draw::Target::Printer).steps;
  // Sheet 2·3.6 + 10.5 wide, 2·1.32 + 6.6 high.
  const double dx = 3.6, dy = 0.2 * 6.6f;
  const Step wt = frametest::TextStarting(win, "工程荷载草图");
  const Step pt = frametest::TextStarting(prn, "工程荷载草图");
  EXPECT_NEAR(wt.x, 0.2 * dx, 1e-5);
  EXPECT_NEAR(wt.y, 0.1 * dy, 1e-5);
  EXPECT_NEAR(pt.x, dx + 0.5 * 10.5, 1e-5);
  EXPECT_NEAR(pt.y, 0.075 * dy, 1e-5);
  EXPECT_EQ(frametest::TextStarting(win, "附:1").text, kWindowSketch.note);
  EXPECT_EQ(frametest::TextStarting(prn, "附:1").text, kPrinterSketch.note);
  // Each printed node number stands once, where the printed outline puts it: on paper two
  // copies a fraction of a cell apart read as one wrong number ("22", "177").
  const double tw = (2 * dx + 10.5) / 76;
  for (const auto& [number, x] : {std::pair{" 1", dx + 0.1 * tw}, std::pair{" 2", dx + 6 - 5.7 * tw}}) {
    std::vector<Step> found;
    for (const Step& s : prn)
      if (s.kind == Step::Text && s.text == number) found.push_back(s);
    ASSERT_EQ(found.size(), 1u) << number;
    EXPECT_NEAR(found[0].x, x, 1e-5) << number;
  }
}

// What one load adds to the unloaded frame's sketch, on the window and on the printer.
std::vector<std::string> Added(const Project& loaded, draw::Target target) {
  auto a = frametest::Visible(LoadSketch(loaded, target).steps);
  auto b = frametest::Visible(LoadSketch(UnloadedFrame(), target).steps);
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  std::vector<std::string> added, removed;
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(added));
  std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(removed));
  for (const std::string& r : removed) added.push_back("removed " + r);
  return added;
}

// The entries of `a` missing from `b`, counted by kind and colour: "4 black L, 1 black T";
// an entry the load took away from the unloaded sketch counts as "gone".
std::string Only(std::vector<std::string> a, std::vector<std::string> b) {
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  std::vector<std::string> only;
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(only));
  const std::map<std::string, std::string> names = {
      {"000000", "black"}, {"FF0000", "red"}, {"FF00FF", "magenta"}, {"0000FF", "blue"}};
  std::map<std::string, int> counts;
  for (const std::string& entry : only) {
    std::istringstream in(entry);
    std::vector<std::string> t{std::istream_iterator<std::string>(in), {}};
    const bool gone = t[0] == "removed";
    if (gone) t.erase(t.begin());
    const std::string& colour = t[0] == "L" ? t[5] : t[3];
    ++counts[(gone ? "gone " : "") + names.at(colour) + " " + t[0]];
  }
  std::string out;
  for (const auto& [what, n] : counts)
    out += (out.empty() ? "" : ", ") + std::to_string(n) + " " + what;
  return out.empty() ? "-" : out;
}

// Each load kind alone: the window and the printer draw it alike, except where the printed
// sketch has its own rule, and there exactly so: a positive beam moment's mark red; no printed
// dimension (4 or 5 black lines and the value) for a negative beam point load 1, for point
// load 2, for a negative column moment, a negative column point load 1 or a positive point
// load 2; a negative right partial load dimensioned; the right triangle on its own scale; the
// four cantilever barbs sized from the last right cantilever's uniform load. "window / printer"
// is what only that target draws.
TEST(LoadSketch, WindowAndPrinterDifferOnlyWhereListed) {
  using Set = std::function<void(Project&)>;
  const char* same = "- / -";
  const char* noDimension4 = "4 black L, 1 black T / -";
  const char* noDimension5 = "5 black L, 1 black T / -";
  const char* barbs = "- / 4 gone magenta L, 4 magenta L";
  const char* triangle = "31 red L, 1 red T / 4 gone magenta L, 4 magenta L, 31 red L, 1 red T";
  struct Case {
    const char* what;
    Set load;
    const char* differs;
  } cases[] = {
      {"BQ +", [](Project& p) { p.BQ(1) = 2; }, same},
      {"BQ -", [](Project& p) { p.BQ(1) = -2; }, same},
      {"BQ1 +", [](Project& p) { p.BQ1(1) = 1, p.BA1(1) = 2; }, same},
      {"BQ1 -", [](Project& p) { p.BQ1(1) = -1, p.BA1(1) = 2; }, same},
      {"BQ2 +", [](Project& p) { p.BQ2(1) = 1, p.BA2(1) = 1.5f; }, same},
      {"BQ2 -", [](Project& p) { p.BQ2(1) = -1, p.BA2(1) = 1.5f; }, same},
      {"BT1 +", [](Project& p) { p.BT1(1) = 1.5f; }, same},
      {"BT1 -", [](Project& p) { p.BT1(1) = -1.5f; }, same},
      {"BT2 +", [](Project& p) { p.BT2(2) = 1; }, same},
      {"BT2 -", [](Project& p) { p.BT2(2) = -1; }, same},
      {"BM +", [](Project& p) { p.BM(1) = 3, p.BAM(1) = 2; }, "1 black L / 1 red L"},
      {"BM -", [](Project& p) { p.BM(1) = -3, p.BAM(1) = 2; }, same},
      {"BP1 +", [](Project& p) { p.BP1(1) = 10, p.BAP1(1) = 2.5f; }, same},
      {"BP1 + near the node", [](Project& p) { p.BP1(1) = 10, p.BAP1(1) = 0.5f; }, same},
      {"BP1 -", [](Project& p) { p.BP1(1) = -10, p.BAP1(1) = 2.5f; }, noDimension4},
      {"BP2 +", [](Project& p) { p.BP2(1) = 5, p.BAP2(1) = 4; }, noDimension4},
      {"BP2 -", [](Project& p) { p.BP2(1) = -5, p.BAP2(1) = 4; }, noDimension4},
      {"BP2 + near the node", [](Project& p) { p.BP2(1) = 5, p.BAP2(1) = 0.5f; }, same},
      {"BP3", [](Project& p) { p.BP3(1) = 2, p.BAP3(1) = 3; }, same},
      {"BP4", [](Project& p) { p.BP4(1) = -3, p.BAP4(1) = 5; }, same},
      {"BP5", [](Project& p) { p.BP5(1) = 1, p.BAP5(1) = 3; }, same},
      {"CQ +", [](Project& p) { p.CQ(1) = 1; }, same},
      {"CQ -", [](Project& p) { p.CQ(2) = -1; }, same},
      {"CT1 +", [](Project& p) { p.CT1(1) = 0.5f; }, same},
      {"CT1 -", [](Project& p) { p.CT1(1) = -0.5f; }, same},
      {"CT2 +", [](Project& p) { p.CT2(4) = 0.8f; }, same},
      {"CT2 -", [](Project& p) { p.CT2(4) = -0.8f; }, same},
      {"CM +", [](Project& p) { p.CM(1) = 2.5f, p.CAM(1) = 1; }, same},
      {"CM -", [](Project& p) { p.CM(1) = -2.5f, p.CAM(1) = 1; }, noDimension5},
      {"CP1 +", [](Project& p) { p.CP1(1) = 3, p.CAP1(1) = 2; }, same},
      {"CP1 -", [](Project& p) { p.CP1(1) = -3, p.CAP1(1) = 2; }, noDimension5},
      {"CP1 - near the foot", [](Project& p) { p.CP1(1) = -3, p.CAP1(1) = 0.2f; }, same},
      {"CP2 +", [](Project& p) { p.CP2(1) = 2, p.CAP2(1) = 2.5f; }, noDimension5},
      {"CP2 -", [](Project& p) { p.CP2(1) = -2, p.CAP2(1) = 2.5f; }, same},
      {"CP3", [](Project& p) { p.CP3(1) = 2, p.CAP3(1) = 2.5f; }, same},
      {"RCQ +", [](Project& p) { p.RCQ(6) = 1.2f; }, barbs},
      {"RCQ -", [](Project& p) { p.RCQ(6) = -1.2f; }, barbs},
      {"RCQ1 +", [](Project& p) { p.RCQ1(6) = 0.8f, p.RCA1(6) = 0.6f; }, same},
      {"RCQ1 -", [](Project& p) { p.RCQ1(6) = -0.8f, p.RCA1(6) = 0.6f; },
       "- / 5 black L, 1 black T"},
      {"RCT +", [](Project& p) { p.RCT(6) = 0.9f; }, triangle},
      // The printed triangle's value lies on the upper beam's section label, which moves clear
      // of it along its line.
      {"RCT -", [](Project& p) { p.RCT(6) = -0.9f; },
       "31 red L, 1 red T / 4 gone magenta L, 1 gone magenta T, 4 magenta L, 1 magenta T, 31 red "
       "L, 1 red T"},
      {"RCP +", [](Project& p) { p.RCP(6) = 2, p.RCAP(6) = 1; }, same},
      {"RCP -", [](Project& p) { p.RCP(6) = -2, p.RCAP(6) = 1; }, same},
      {"LCQ +", [](Project& p) { p.LCQ(1) = 1; }, same},
      {"LCQ -", [](Project& p) { p.LCQ(1) = -1; }, same},
      {"LCQ1 +", [](Project& p) { p.LCQ1(1) = 0.7f, p.LCA1(1) = 0.5f; }, same},
      {"LCQ1 -", [](Project& p) { p.LCQ1(1) = -0.7f, p.LCA1(1) = 0.5f; }, same},
      {"LCT +", [](Project& p) { p.LCT(1) = 0.6f; }, same},
      // The cantilever's length lies on the triangle's value and moves a line up, a line of
      // the target's own type.
      {"LCT -", [](Project& p) { p.LCT(1) = -0.6f; }, "1 magenta T / 1 magenta T"},
      {"LCP +", [](Project& p) { p.LCP(1) = 1.5f, p.LCAP(1) = 1.2f; }, same},
      {"LCP -", [](Project& p) { p.LCP(1) = -1.5f, p.LCAP(1) = 1.2f; }, same},
  };
  for (const Case& c : cases) {
    Project p = UnloadedFrame();
    c.load(p);
    const auto win = Added(p, draw::Target::Window), prn = Added(p, draw::Target::Printer);
    EXPECT_FALSE(win.empty()) << c.what;
    EXPECT_EQ(Only(win, prn) + " / " + Only(prn, win), c.differs) << c.what;
  }
}

// A beam load stored at a node of the last row (no beam to its right) stays at that node: the
// right-end partial load is measured from the node itself.
TEST(LoadSketch, BeamLoadAtTheLastRowStaysThere) {
  Project p = UnloadedFrame();
  p.BQ2(6) = 1, p.BA2(6) = 1;
  p.BQ2(3) = -1, p.BA2(3) = 1;
  p.BQ(6) = 2;
  for (draw::Target target : {draw::Target::Window, draw::Target::Printer}) {
    const draw::Sheet sheet = LoadSketch(p, target);
    ASSERT_TRUE(sheet.ok);
    EXPECT_TRUE(draw::AllFinite(sheet.steps));
    const double x6 = 3.6 + 6 + 4.5;
    int tails = 0;
    for (const Step& s : sheet.steps)
      if (s.kind == Step::Line && s.color == draw::kRed && std::abs(s.x - x6) < 1e-5 &&
          std::abs(s.x2 - (x6 - 1)) < 1e-5 && s.y == s.y2)
        ++tails;
    EXPECT_EQ(tails, 2);
  }
}

TEST(LoadSketch, RefusesAFrameWithoutExtent) {
  Project oneRow;
  oneRow.Resize(2, 1);
  oneRow.H1(1) = 3, oneRow.H1(2) = 3;
  oneRow.BQ(1) = 1;
  Project flat = EveryLoadFrame();
  flat.H1(1) = flat.H1(2) = 0;
  for (const Project* p : {&oneRow, &flat})
    for (draw::Target target : {draw::Target::Window, draw::Target::Printer}) {
      const draw::Sheet sheet = LoadSketch(*p, target);
      EXPECT_FALSE(sheet.ok);
      EXPECT_EQ(sheet.message, kZeroExtentMessage);
      EXPECT_TRUE(sheet.steps.empty());
    }
}

// The help text's worked example, as its project file holds it.
TEST(LoadSketch, HelpExample) {
  Project p;
  std::string error;
  ASSERT_TRUE(OpenProject(FRAME_DATA_DIR "/example.Txt", p, &error)) << error;
  for (draw::Target target : {draw::Target::Window, draw::Target::Printer}) {
    const draw::Sheet sheet = LoadSketch(p, target);
    ASSERT_TRUE(sheet.ok);
    EXPECT_TRUE(draw::AllFinite(sheet.steps));
    const auto texts = Texts(sheet.steps);
    EXPECT_EQ(CountStarting(texts, "柱断面="), 6);
    EXPECT_EQ(CountStarting(texts, "梁断面="), 3);
    EXPECT_EQ(CountStarting(texts, " 3600"), 1);
    EXPECT_EQ(CountStarting(texts, " 4500"), 2);
  }
}

}  // namespace
}  // namespace frame::drawings
