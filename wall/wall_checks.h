// Refusals of the wall computations: a zero denominator, an undefined earth-pressure
// coefficient or a result that is not finite, each named in a Chinese message.
#pragma once
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "common/numtext.h"
#include "wall/wall_data.h"

namespace wall {

// Collects the first problem found; later checks are skipped once one failed.
class WallChecks {
 public:
  // `what` names the quantity, e.g. "墙背斜坡高 H3+H4".
  bool NonZero(double v, const std::string& what) {
    if (failed()) return false;
    if (v == 0 || !std::isfinite(v)) {
      message_ = what + (std::isfinite(v) ? " 为零" : " 不是有限数") + "，无法运算，请校对数据后再运算";
    }
    return !failed();
  }
  // Each value in turn as NonZero: a list of the divisors of one step.
  bool AllNonZero(std::initializer_list<std::pair<double, const char*>> values) {
    for (const auto& [v, what] : values) NonZero(v, what);
    return !failed();
  }
  bool Finite(double v, const std::string& what) {
    if (failed()) return false;
    if (!std::isfinite(v)) message_ = "计算结果 " + what + " 不是有限数，无法运算，请校对数据后再运算";
    return !failed();
  }
  // Every value a page prints, as printed (before the rounding to three decimals).
  bool Printed(std::initializer_list<std::pair<double, const char*>> values) {
    for (const auto& [v, name] : values)
      if (!Finite(v, name) || !Finite(1000.0 * v + 0.5, name)) return false;
    return true;
  }
  // Refuses a coefficient that is not defined; always false, so that a step can return it.
  bool Coefficient(const std::string& backName, const std::string& phiName, float phiDeg,
                   float betaDeg) {
    if (failed()) return false;
    message_ = backName + "土压力系数无解（" + phiName + "=" + common::TextNum(phiDeg) +
               "度，B=" + common::TextNum(betaDeg) + "度" +
               (betaDeg > phiDeg ? "，墙顶背填土角大于摩擦角" : "") +
               "），无法运算，请校对数据后再运算";
    return false;
  }
  bool failed() const { return !message_.empty(); }
  WallOutcome Outcome() const { return {false, common::kErrorTitle, message_}; }

 private:
  std::string message_;
};

}  // namespace wall
