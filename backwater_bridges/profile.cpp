// Pellisk's additions to the profile drawing: the structure notes on their rows and the
// water-surface line stepping at each structure.
#include "backwater_bridges/profile.h"

#include "backwater_bridges/texts.h"
#include "common/numtext.h"

namespace backwater_bridges {

namespace {

using backwater::ProfilePage;

class Structures : public backwater::ProfileExtras {
 public:
  explicit Structures(const Results& r) : r_(r) {}

  // Below the row's line, in the section-number column; further notes at the same section
  // each one row unit lower.
  void RowNotes(draw::List& out, const ProfilePage& g, int i) const override {
    double y = g.Y(i) + 0.1 * g.RH;
    for (int ix = 1; ix < static_cast<int>(r_.N4.size()); ++ix) {
      if (r_.N4[ix] != i) continue;
      out.Text(ProfilePage::XL + 0.2 * g.CW, y, StructureNote(ix, r_.H2[ix], r_.H1[ix]));
      y += g.RH;
    }
  }

  // The segment from section j arrives at a structure of section j+1 at its lower level; the
  // structures of section j draw their steps from the upper level to the lower one.
  void Segment(draw::List& out, const ProfilePage& g, int j) const override {
    double a = r_.ZC[j], b = r_.ZC[j + 1];
    for (int ix = 1; ix < static_cast<int>(r_.N4.size()); ++ix) {
      if (r_.N4[ix] == j + 1) b = r_.H1[ix];
      else if (r_.N4[ix] == j) out.Line(g.X(r_.H2[ix]), g.Y(j), g.X(r_.H1[ix]), g.Y(j));
    }
    out.Line(g.X(a), g.Y(j), g.X(b), g.Y(j + 1));
  }

 private:
  const Results& r_;
};

}  // namespace

std::string StructureNote(int ix, Real h2, Real h1) {
  return std::to_string(ix) + text::kNoteUpper + common::Format(h2, "####0.00") +
         text::kNoteLower + common::Format(h1, "###0.00");
}

draw::Sheet BuildProfile(const Results& r, draw::Target target) {
  if (!r.structures) return backwater::BuildProfile(r, target);
  const Structures extras(r);
  return backwater::BuildProfile(r, target, &extras);
}

}  // namespace backwater_bridges
