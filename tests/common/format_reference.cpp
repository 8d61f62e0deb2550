// Format masks worked out the plain way (see format_reference.h).
#include "tests/common/format_reference.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace reference {
namespace {

// A finite non-zero magnitude as decimal digits: value = d[0].d[1]d[2]... × 10^e,
// no leading or trailing zeros in d.
struct Decimal {
  std::string d;
  int e = 0;
};

bool IsExactFloat(double v);

// The digits of |v|: a single's the fewest that read back to it, found by printing it with
// one digit, two, ... until it does; any other double's 15 significant digits.
Decimal DigitsOf(double v) {
  char buf[64];
  if (IsExactFloat(v)) {
    const float f = std::fabs(static_cast<float>(v));
    for (int digits = 1; digits <= 9; ++digits) {
      std::snprintf(buf, sizeof buf, "%.*e", digits - 1, static_cast<double>(f));
      if (std::strtof(buf, nullptr) == f) break;
    }
  } else {
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(v));
  }
  Decimal x;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (*p != '.') x.d.push_back(*p);
  x.e = std::atoi(p + 1);
  while (x.d.size() > 1 && x.d.back() == '0') x.d.pop_back();
  return x;
}

bool IsExactFloat(double v) {
  if (!std::isfinite(v)) return false;
  if (std::fabs(v) > std::numeric_limits<float>::max()) return false;
  return static_cast<double>(static_cast<float>(v)) == v;
}

// round(|x| × 10^dec) half up on the decimal digits, as a digit string without leading
// zeros ("0" for zero).
std::string ScaledRounded(const Decimal& x, int dec) {
  long k = static_cast<long>(x.e) + 1 + dec;  // integer digits of |x| × 10^dec
  if (k < 0) return "0";
  if (k == 0) return x.d[0] >= '5' ? "1" : "0";
  std::string s = x.d.substr(0, std::min<size_t>(static_cast<size_t>(k), x.d.size()));
  if (static_cast<size_t>(k) > s.size()) s.append(static_cast<size_t>(k) - s.size(), '0');
  if (static_cast<size_t>(k) < x.d.size() && x.d[static_cast<size_t>(k)] >= '5') {
    size_t i = s.size();
    while (i > 0) {
      --i;
      if (s[i] == '9') {
        s[i] = '0';
      } else {
        ++s[i];
        break;
      }
      if (i == 0) s.insert(s.begin(), '1');
    }
  }
  size_t nz = s.find_first_not_of('0');
  return nz == std::string::npos ? "0" : s.substr(nz);
}

std::string NonFinite(double v) {
  if (std::isnan(v)) return "NaN";
  return v < 0 ? "-Inf" : "Inf";
}

}  // namespace

std::string Format(double v, std::string_view mask) {
  if (!std::isfinite(v)) return NonFinite(v);
  // The mask: integer part before the first point, fraction part after it.
  const size_t point = mask.find('.');
  const std::string_view intMask = mask.substr(0, point);
  const std::string_view fracMask =
      point == std::string_view::npos ? std::string_view() : mask.substr(point + 1);
  auto isPh = [](char c) { return c == '0' || c == '#'; };
  int intPh = 0, minInt = 0;
  bool seenZero = false;
  for (char c : intMask) {
    if (!isPh(c)) continue;
    ++intPh;
    if (c == '0') seenZero = true;
    if (seenZero) ++minInt;
  }
  int dec = 0, minDec = 0;
  for (char c : fracMask) {
    if (!isPh(c)) continue;
    ++dec;
    if (c == '0') minDec = dec;
  }

  // The digits of |v| rounded half away from zero at `dec` decimals.
  std::string scaled = "0";
  if (v != 0) {
    Decimal x = DigitsOf(v);
    scaled = ScaledRounded(x, dec);
  }
  const bool zero = scaled == "0";
  if (static_cast<int>(scaled.size()) < dec + 1)
    scaled.insert(0, static_cast<size_t>(dec + 1) - scaled.size(), '0');
  std::string intDigits = scaled.substr(0, scaled.size() - static_cast<size_t>(dec));
  std::string fracDigits = scaled.substr(scaled.size() - static_cast<size_t>(dec));
  intDigits.erase(0, std::min(intDigits.find_first_not_of('0'), intDigits.size()));
  if (static_cast<int>(intDigits.size()) < minInt)
    intDigits.insert(0, static_cast<size_t>(minInt) - intDigits.size(), '0');
  while (static_cast<int>(fracDigits.size()) > minDec && fracDigits.back() == '0')
    fracDigits.pop_back();

  // Integer part, filled from the right; digits beyond the mask go in front of the
  // first placeholder.
  std::string intOut;
  {
    std::string rev;
    int di = static_cast<int>(intDigits.size()) - 1;
    int phLeft = intPh;
    for (size_t i = intMask.size(); i-- > 0;) {
      char c = intMask[i];
      if (isPh(c)) {
        --phLeft;
        if (phLeft == 0) {
          while (di >= 0) rev.push_back(intDigits[static_cast<size_t>(di--)]);
        } else if (di >= 0) {
          rev.push_back(intDigits[static_cast<size_t>(di--)]);
        }
      } else {
        rev.push_back(c);
      }
    }
    if (intPh == 0) {
      // No integer placeholder: the digits stand before the point.
      std::string lead;
      while (di >= 0) lead.push_back(intDigits[static_cast<size_t>(di--)]);
      intOut.assign(rev.rbegin(), rev.rend());
      intOut.append(lead.rbegin(), lead.rend());
    } else {
      intOut.assign(rev.rbegin(), rev.rend());
    }
  }
  std::string out = intOut;
  if (point != std::string_view::npos) {
    out.push_back('.');
    size_t fi = 0;
    for (char c : fracMask) {
      if (isPh(c)) {
        if (fi < fracDigits.size()) out.push_back(fracDigits[fi++]);
      } else {
        out.push_back(c);
      }
    }
  }
  if (v < 0 && !zero) out.insert(out.begin(), '-');
  return out;
}

}  // namespace reference
