// The steps of the iteration method shared by the plane frame and the box culvert's closed
// frame: member stiffness, distribution factors, the member pattern, the rotation pass, the
// end forces and the test that ends the passes. The frame adds its sway pass (frame/engine.h).
#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "frame/model.h"

namespace frame {

// What the steps read of a structure laid out in the frame's node table: counts, lengths,
// sections and fixed-end values. The frame's project gives them (MembersOf); the culvert
// points them at its own tables.
struct Members {
  int N = 0, P = 0;  // levels (storeys) and column rows
  const List<Real>& L1;
  const List<Real>& H1;
  const NodeEnds<Real>& B2;
  const NodeEnds<Real>& H2;
  const NodeEnds<Real>& MF;
  const NodeEnds<Real>& QF;
  const NodeEnds<Real>& M0;
  const List<Real>& MFG;
  const List<Real>& QFG;
  int Nodes() const { return N * P; }
};
Members MembersOf(const Project& p);

// The result tables the end-force step fills (sized by the caller).
struct Forces {
  NodeEnds<Real>& M;
  NodeEnds<Real>& MM;
  NodeEnds<Real>& Q;
  NodeEnds<Real>& NA;
  List<Real>& MG;
  List<Real>& QG;
  List<Real>& VG;
};
Forces ForcesOf(Project& p);

// Where a node sits and which members meet there.
class Layout {
 public:
  explicit Layout(const Members& m) : m_(m), n_(m.N), r_(m.P) {}

  int Storey(int n) const { return (n - 1) / r_ + 1; }
  int Row(int n) const { return (n - 1) % r_ + 1; }
  bool Edge(int n) const { return Row(n) == 1 || Row(n) == r_; }
  // A member with both its width and height given.
  bool Exists(int n, int d) const { return m_.B2(n, d) != 0 && m_.H2(n, d) != 0; }
  // A beam end counts as present when either of its sizes is given (cantilevers).
  bool Present(int n, int d) const { return m_.B2(n, d) > 0 || m_.H2(n, d) > 0; }
  // The beam on the inner side of an edge node: the right beam in row 1, the left in row P.
  bool InnerBeam(int n) const;
  // A node that a compound column passes through: an edge node below the top storey
  // without its inner beam but with a column above it. It is no joint.
  bool PassThrough(int n) const;
  // The top of a column that stands free: no beam on either side and no column above.
  // Its top is tied to nothing, so the column sways on its own.
  bool FreeTop(int n) const;
  // The column below node t is the upper part of a compound column.
  bool UpperPart(int t) const { return Storey(t) >= 2 && PassThrough(t - r_); }
  // The column below node t is the lower part of a compound column.
  bool LowerPart(int t) const { return PassThrough(t); }

 private:
  Members m_;
  int n_, r_;
};

// Member ends are numbered node × 4 + end in the pass tables.
inline std::size_t Slot(int n, int e) { return static_cast<std::size_t>(n) * 4 + e; }

// Relative linear stiffness b·h³ / (12·length), rounded to a single as it is stored.
Real MemberStiffness(Real b, Real h, double length);

// Distribution factors: each end's stiffness over the sum at its node (0 where the sum is 0).
NodeEnds<Real> DistributionFactors(const NodeEnds<Real>& stiffness);

// For every member end: the far end's slot (or -1) and the share of the far end's rotation
// moment that reaches this end (one half for a member of one section), and the sway slots
// of the column it belongs to (-1 when none) with the share of their sway moments at this
// end (1 for a column of one section). A compound column's far end is its other end two
// storeys away, and its sway moment is the sum of both of its parts. Nodes that are no
// joint (pass-through nodes) keep rotation moments 0. The same shares for the foot of the
// column of each row on the foundation.
struct Pattern {
  std::vector<long> far;
  std::vector<double> carry;
  std::vector<std::array<long, 2>> sway;
  std::vector<double> swayShare;
  std::vector<char> joint;  // per node
  std::vector<double> baseCarry, baseSway;  // per row
};
Pattern MemberPattern(const Members& m);

// What the passes work on: the rotation moment of every member end (by slot) and the sway
// moment of the lower column of every node. A structure without joint translation leaves
// the sway moments at 0.
struct PassState {
  std::vector<double> mr;
  std::vector<double> smc;
  explicit PassState(int nodes) : mr(Slot(nodes + 1, 0), 0.0), smc(nodes + 1, 0.0) {}
};

// What a pass changed: the largest change of a value and the largest value met.
struct PassChange {
  double change = 0;
  double largest = 0;
  void Saw(double before, double after);
};

// The largest fixed-end moment: the scale the passes measure their change against (the
// frame adds its storey moments).
double MomentScale(const Members& m);

// One rotation pass, node by node from the bottom left, in place: each end's rotation moment
// from the node's fixed-end moments, half the rotation moments at the far ends and the sway
// moments of its columns, times minus its distribution factor.
void RotationPass(const Members& m, const Pattern& pattern, const NodeEnds<Real>& factor,
                  PassState& s, PassChange& c);

// Decides after each pass whether the iteration has settled: from the 21st pass on, when what
// is left to change is below 1e-6 of the largest moment (the last change divided by one less
// the observed contraction per pass, so a slowly settling structure is not stopped early).
// It also sees a structure that will not settle: when the change has stopped shrinking, or
// the contraction seen so far puts settling far beyond the most passes allowed, at each of
// the checks made as the passes double (the 1024th, the 2048th ...), twice in a row.
constexpr int kMinPasses = 21;     // the passes every computation makes at least
constexpr int kMaxPasses = 32767;  // the most (the pass count is a 16-bit number)

class Settling {
 public:
  explicit Settling(int maxPasses = kMaxPasses) : maxPasses_(maxPasses) {}
  bool Settled(int passes, const PassChange& c);
  bool Hopeless() const { return hopeless_ >= 2; }

 private:
  void Window(int passes, const PassChange& c);

  double previous_ = 0;
  int maxPasses_;
  std::vector<double> peaks_;  // the largest change of each window of passes so far
  double peak_ = 0;            // ... of the window under way
  int hopeless_ = 0;           // checks in a row that saw no settling in reach
};

// The end forces from the final rotation and sway moments: base moments, end moments,
// midspan moments, end shears, axial forces and base values, into `out`.
void EndForces(const Members& m, const Pattern& pattern, const NodeEnds<Real>& factor,
               const PassState& s, Forces& out);

// True when every result of `out`, and every rotation moment rounded to a single, is finite.
bool FiniteForces(const Members& m, const PassState& s, const Forces& out);

}  // namespace frame
