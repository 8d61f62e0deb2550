// The benchmarks' frame (see square_frame.h).
#include "bench/square_frame.h"

namespace benchframe {

frame::Project Square(int n) {
  frame::Project p;
  p.ProjectName = "基准";
  p.Resize(n, n);
  for (int j = 1; j < n; ++j) p.L1(j) = 6;
  for (int i = 1; i <= n; ++i) p.H1(i) = 3.6f;
  const double q = 2, L = 6, side = 0.5, h = 3.6;
  for (int k = 1; k <= p.Nodes(); ++k) {
    // Nodes run storey by storey, n to a storey: with n = 10, k = 23 gives row 3 of storey 3.
    const int row = (k - 1) % n + 1, storey = (k - 1) / n + 1;
    p.B2(k, frame::kDown) = 0.4f;
    p.H2(k, frame::kDown) = 0.6f;
    if (storey > 1) p.B2(k - n, frame::kUp) = 0.4f, p.H2(k - n, frame::kUp) = 0.6f;
    if (row < n) {
      p.B2(k, frame::kRight) = p.B2(k + 1, frame::kLeft) = 0.3f;
      p.H2(k, frame::kRight) = p.H2(k + 1, frame::kLeft) = 0.7f;
      // With q = 2 and L = 6, the values set for each span are ∓6, ±6 and 9.
      p.MF(k, frame::kRight) = static_cast<float>(-q * L * L / 12);
      p.MF(k + 1, frame::kLeft) = static_cast<float>(q * L * L / 12);
      p.QF(k, frame::kRight) = static_cast<float>(q * L / 2);
      p.QF(k + 1, frame::kLeft) = static_cast<float>(-q * L / 2);
      p.M0(k, frame::kRight) = static_cast<float>(q * L * L / 8);
    }
  }
  // A side load of 0.5 t/m on the left column line, as its storey moments.
  double above = 0;
  // Runs from the top storey down, so `above` holds the side load of the storeys already passed.
  for (int i = n; i >= 1; --i) {
    // For the top storey, (0.9 + 0) × 2.4 = 2.16; `above` then becomes 1.8, so the next storey
    // down gets 2.7 × 2.4 = 6.48.
    p.MS(i) = static_cast<float>((side * h / 2 + above) * (2.0 / 3.0) * h);
    above += side * h;
  }
  return p;
}

}  // namespace benchframe
