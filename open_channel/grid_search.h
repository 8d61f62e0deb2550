// The stepping searches of the solvers without walking every step. A search adds a step to a
// single-precision value until a test holds; between two powers of two the sums it tries form
// an arithmetic sequence, so whole stretches of it can be ruled out at once by a bound and only
// the values near the answer are tried one by one, in order, giving exactly the stepping answer.
#pragma once
#include <limits>

namespace open_channel {

// What the search test says of one value.
enum class Trial { Go, Stop, Fail };

class Probe {
 public:
  virtual ~Probe() = default;
  // The test at one value, computed exactly as the stepping search computes it.
  virtual Trial At(float x) = 0;
  // Whether some single-precision value from a to b (either order) might stop or fail the
  // search, and, when it might, where between them it most likely does (0 at a, 1 at b).
  struct Chance {
    bool may = true;
    double where = 0.5;
  };
  virtual Chance Between(double a, double b) = 0;
};

// How a search ended: at the value x whose trial is Stop or Fail, or (Go) at the value x that
// no longer moves when the step is added, so the stepping search would never end.
struct SearchEnd {
  Trial how = Trial::Go;
  float x = 0;
};

// The first of start (unless skipStart), start + step, (start + step) + step, ... (each sum
// taken in double and rounded to single precision) whose trial is not Go. `hint`, when
// finite, is where the answer is expected (the answer of a neighbouring row): the values
// before it are then ruled out first; it changes only the work, never the answer.
SearchEnd FirstEnd(float start, double step, bool skipStart, Probe& probe,
                   double hint = std::numeric_limits<double>::quiet_NaN());

}  // namespace open_channel
