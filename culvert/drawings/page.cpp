// The culvert's page extents (see page.h).
#include "culvert/drawings/page.h"

namespace culvert::drawings {

void PageExtents(const Frame& f, Fields& w) {
  frame::drawings::Extents(f, w);
  const double dx = f.P <= 2 ? 0.47 : 0.35;
  const double dy = f.P <= 2 ? 0.2 : f.P == 3 ? 0.4 : 0.75;
  w.DX = static_cast<Real>(dx * w.WF);
  w.DY = static_cast<Real>(dy * w.HF);
}

}  // namespace culvert::drawings
