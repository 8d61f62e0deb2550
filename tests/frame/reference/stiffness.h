// A small dense direct-stiffness solver for plane frames, the exact reference the frame
// analysis is checked against: nearly rigid axially (EA ≫ EI), I = b·h³/12, fixed feet.
#pragma once
#include <vector>

namespace ref {

// A load across a member, in the frame's load directions: a beam's loads act downward,
// a column's from left to right; x is measured from the member's first end (a beam's
// left end, a column's foot). A moment is clockwise positive.
struct Load {
  enum Kind { Distributed, Point, Moment } kind = Distributed;
  double x1 = 0, x2 = 0, q1 = 0, q2 = 0;  // linear load q1 at x1 to q2 at x2
  double a = 0, value = 0;                // point load or moment `value` at x = a
};

struct Node {
  double x = 0, y = 0;
  bool fixed = false;  // held against translation and rotation
  bool held = false;   // held against translation only: it still rotates
};

struct Member {
  int a = 0, b = 0;  // node indexes; a is the left end of a beam, the foot of a column
  double I = 0;
  std::vector<Load> loads;
};

// End forces in the frame's report conventions: end moments clockwise positive on the
// member, end shears positive when they turn the member clockwise, axial force in tension.
struct EndForces {
  double Ma = 0, Mb = 0, Va = 0, Vb = 0, N = 0;
};

struct Model {
  std::vector<Node> nodes;
  std::vector<Member> members;
};

struct Solution {
  std::vector<EndForces> ends;  // per member
  bool ok = false;
};

Solution Solve(const Model& m);

// Bending moment (bottom or right-hand side in tension positive, the frame's midspan
// convention) at x along member `i`.
double MomentAt(const Model& m, const Solution& s, int i, double x);

}  // namespace ref
