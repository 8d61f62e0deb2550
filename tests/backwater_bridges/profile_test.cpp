// Pellisk's profile drawing as drawing lists: the structure notes and the steps of the water
// surface, on one page and across a page break; without structures the backwater pages.
#include "backwater_bridges/profile.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/backwater_bridges/fixtures.h"

using namespace backwater_bridges;
using backwater::ProfilePage;
using draw::Step;

namespace {

// Sections 0..n every `length` m; levels from `zc`; structures at `at` with (H1, H2).
struct Structure { int section; Real h1, h2; };

Results Profile(const std::vector<Real>& zc, Real length, const std::vector<Structure>& at) {
  Results r;
  r.N = static_cast<Int>(zc.size() - 1);
  r.MN = 3;
  r.Z0 = zc[0];
  r.ZC = zc;
  for (size_t i = 0; i < zc.size(); ++i) {
    r.L.push_back(i == 0 ? 0 : length);
    r.SumL.push_back(static_cast<Real>(length * i));
    r.KM.push_back(static_cast<Real>(static_cast<int>(length * i) / 1000));
    r.MT.push_back(r.SumL.back() - 1000 * r.KM.back());
  }
  r.structures = !at.empty();
  r.N4 = {0};
  r.H1 = {0};
  r.H2 = {0};
  for (const Structure& s : at) {
    r.N4.push_back(static_cast<Int>(s.section));
    r.H1.push_back(s.h1);
    r.H2.push_back(s.h2);
  }
  return r;
}

// The page geometry the drawing used for `page`.
ProfilePage Geometry(const Results& r, draw::Target target, int first, int last) {
  const auto s = backwater::ChooseScales(r);
  ProfilePage g;
  g.r = &r;
  g.CW = ProfilePage::PW / backwater::TargetOf(target).columnDivisor;
  g.RH = ProfilePage::PH / backwater::TargetOf(target).rowDivisor;
  g.LSTEP = s.LSTEP;
  g.ZSTEP = s.ZSTEP;
  g.ZT0 = s.ZT0;
  g.first = first;
  g.last = last;
  return g;
}

bool HasLine(const std::vector<Step>& steps, double x1, double y1, double x2, double y2) {
  return std::any_of(steps.begin(), steps.end(), [&](const Step& s) {
    return s.kind == Step::Line && std::abs(s.x - x1) < 1e-9 && std::abs(s.y - y1) < 1e-9 &&
           std::abs(s.x2 - x2) < 1e-9 && std::abs(s.y2 - y2) < 1e-9;
  });
}

const Step* TextAt(const std::vector<Step>& steps, const std::string& starts) {
  for (const Step& s : steps)
    if (s.kind == Step::Text && s.text.rfind(starts, 0) == 0) return &s;
  return nullptr;
}

}  // namespace

TEST(ProfileNotes, TextOfANote) {
  EXPECT_EQ(StructureNote(2, 105.234f, 104.9f), "2号桥或陂； 上水位=105.23； 下水位=104.90");
  EXPECT_EQ(StructureNote(12, 9.5f, 9.5f), "12号桥或陂； 上水位=9.50； 下水位=9.50");
}

TEST(ProfileNotes, StepAtAStructureOnOnePage) {
  // One structure at section 3, sections 0 to 6 on one page; ZC(3) holds its upper level.
  const Results r = Profile({30, 30.4f, 30.7f, 31.2f, 31.3f, 31.5f, 31.6f}, 50, {{3, 30.9f, 31.2f}});
  for (draw::Target target : {draw::Target::Window, draw::Target::Printer}) {
    const auto d = BuildProfile(r, target);
    ASSERT_EQ(backwater::PagesOf(d).size(), 1u);
    const auto steps = backwater::PagesOf(d)[0];
    const ProfilePage g = Geometry(r, target, 0, 6);
    EXPECT_TRUE(HasLine(steps, g.X(30.7f), g.Y(2), g.X(30.9f), g.Y(3)));  // arrives at H1
    EXPECT_TRUE(HasLine(steps, g.X(31.2f), g.Y(3), g.X(30.9f), g.Y(3)));  // the step
    EXPECT_TRUE(HasLine(steps, g.X(31.2f), g.Y(3), g.X(31.3f), g.Y(4)));  // leaves from ZC(3)
    const Step* note = TextAt(steps, "1号桥或陂");
    ASSERT_TRUE(note);
    EXPECT_EQ(note->text, "1号桥或陂； 上水位=31.20； 下水位=30.90");
    EXPECT_DOUBLE_EQ(note->x, ProfilePage::XL + 0.2 * g.CW);
    EXPECT_DOUBLE_EQ(note->y, g.TextTop(3) + g.RH);  // one row unit below the number
    EXPECT_TRUE(TextAt(steps, " 31.2 "));           // the level text shows ZC(3)
    EXPECT_TRUE(draw::AllFinite(steps));
  }
}

TEST(ProfileNotes, StructuresAtTheLastSectionAndTwoAtOneSection) {
  // Structures 1 and 2 at section 2 (2 the higher-numbered), structure 3 at the last section.
  const Results r = Profile({30, 30.4f, 30.8f, 31.3f}, 50,
                            {{2, 30.8f, 31.0f}, {2, 31.0f, 31.1f}, {3, 31.3f, 31.6f}});
  const auto d = BuildProfile(r, draw::Target::Window);
  ASSERT_EQ(backwater::PagesOf(d).size(), 1u);
  const auto steps = backwater::PagesOf(d)[0];
  const ProfilePage g = Geometry(r, draw::Target::Window, 0, 3);
  EXPECT_TRUE(HasLine(steps, g.X(30.4f), g.Y(1), g.X(31.0f), g.Y(2)));  // H1 of structure 2
  EXPECT_TRUE(HasLine(steps, g.X(31.0f), g.Y(2), g.X(30.8f), g.Y(2)));
  EXPECT_TRUE(HasLine(steps, g.X(31.1f), g.Y(2), g.X(31.0f), g.Y(2)));
  EXPECT_TRUE(HasLine(steps, g.X(30.8f), g.Y(2), g.X(31.3f), g.Y(3)));  // ends at H1 of 3
  EXPECT_FALSE(HasLine(steps, g.X(31.6f), g.Y(3), g.X(31.3f), g.Y(3)));  // no step at N
  const Step* second = TextAt(steps, "2号桥或陂");
  ASSERT_TRUE(second);
  EXPECT_DOUBLE_EQ(second->y, TextAt(steps, "1号桥或陂")->y + g.RH);  // notes one under another
  EXPECT_TRUE(TextAt(steps, "3号桥或陂； 上水位=31.60； 下水位=31.30"));
}

TEST(ProfileNotes, StructureAtThePageBreakShowsOnBothPages) {
  // Only the first reach rises: the length step is 10 m, a page holds 240 m, so the first page
  // ends at section 2 and the second begins there.
  const Results r = Profile({30, 30.5f, 30.45f, 30.4f, 30.35f}, 100, {{2, 30.3f, 30.45f}});
  const auto d = BuildProfile(r, draw::Target::Printer);
  ASSERT_EQ(backwater::PagesOf(d).size(), 2u);
  const ProfilePage one = Geometry(r, draw::Target::Printer, 0, 2);
  const ProfilePage two = Geometry(r, draw::Target::Printer, 2, 4);
  EXPECT_TRUE(HasLine(backwater::PagesOf(d)[0], one.X(30.5f), one.Y(1), one.X(30.3f), one.Y(2)));
  EXPECT_FALSE(HasLine(backwater::PagesOf(d)[0], one.X(30.45f), one.Y(2), one.X(30.3f), one.Y(2)));
  EXPECT_TRUE(HasLine(backwater::PagesOf(d)[1], two.X(30.45f), two.Y(2), two.X(30.3f), two.Y(2)));
  for (const auto& page : backwater::PagesOf(d)) EXPECT_TRUE(TextAt(page, "1号桥或陂"));
}

TEST(ProfileNotes, WithoutStructuresThePagesAreTheBackwaterPages) {
  Results r = Profile({30, 30.4f, 30.7f, 31.2f}, 50, {{1, 30.2f, 30.4f}});
  r.structures = false;  // a project whose afflux is not computed, whatever its data holds
  const auto ours = BuildProfile(r, draw::Target::Window);
  const auto plain = backwater::BuildProfile(r, draw::Target::Window);
  EXPECT_EQ(draw::Listing(ours.steps), draw::Listing(plain.steps));
  EXPECT_FALSE(TextAt(ours.steps, "1号桥或陂"));
}

TEST(ProfileNotes, WorkedExampleDrawsWithFiniteCoordinates) {
  const Project p = backwater_bridges::testing::ExampleWithStructures();
  const Computation c = Compute(p);
  ASSERT_TRUE(c.ok) << c.message;
  for (draw::Target target : {draw::Target::Window, draw::Target::Printer}) {
    const auto d = BuildProfile(c.results, target);
    for (const auto& page : backwater::PagesOf(d)) EXPECT_TRUE(draw::AllFinite(page));
    EXPECT_TRUE(draw::TextsOffSheet(d.steps).empty());
    for (int ix = 1; ix <= 3; ++ix)
      EXPECT_TRUE(TextAt(backwater::PagesOf(d).back(), std::to_string(ix) + "号桥或陂")) << ix;
  }
}
