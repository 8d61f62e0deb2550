// Numbers as text: the leading-number rule, 16-bit rounding, the general number form
// and format masks (see numtext.h).
//
// Decisions taken where the old programs' rules leave the choice open:
//
// * Exponent form of the general number form (ShortForm / PrintNum / StrNum / TextNum):
//   like C's "%G" with 7 (Single) or 15 (Double) significant digits, which is also how
//   the old runtime behaved: with X the decimal exponent of the value after rounding to
//   that many digits, the plain form is used for -5 < X < digits, else the exponent
//   form "mantissa E sign two-or-more-digits" with the mantissa's trailing zeros dropped:
//   1E+07 (Single 10000000), 1.234568E+08, 1E-05, but 1234567, .0001, .001 plain.
//
// * Which decimal value Format rounds (an exact half at the mask's decimals): a value
//   that is exactly a single (every stored quantity: the callers pass a float widened to
//   double) is rounded from its shortest round-trip decimal form, i.e. the digits the
//   engineer sees (2.675f by "0.00" gives 2.68, 0.125f by "0.00" gives 0.13); any other
//   double is rounded from its 15-significant-digit form (2.675 by "0.00" gives 2.68,
//   Int(x*1000+0.5)/1000 values format as their decimal). Rounding the single's exact
//   binary value instead would make 2.675f print 2.67 although PrintNum shows 2.675.
//
// * Masks ending in optional decimals ("0.##", "##0.##", "###0.#"): the decimal point is
//   always written when the mask holds one, so 12 by "###0.#" gives "12." (as the river
//   report writes it; the drawing labels in "0.##" and "##0.##" read either way) and
//   0 by "##.###" gives ".".
#include "common/numtext.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace common {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Scans a number (sign, digits, one point, exponent E/D with optional sign) from `s`
// starting at `i`. With skipBlanks, blanks/tabs/line breaks are ignored everywhere
// (the leading-number rule). Writes the number in C form ("-12.5e3") into *out and
// returns the index after the last character used; *digits tells whether a mantissa
// digit was seen.
size_t ScanNumber(std::string_view s, size_t i, bool skipBlanks, std::string* out,
                  bool* digits) {
  auto skip = [&](size_t k) {
    if (skipBlanks)
      while (k < s.size() && IsBlank(s[k])) ++k;
    return k;
  };
  out->clear();
  *digits = false;
  i = skip(i);
  size_t end = i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') out->push_back('-');
    i = skip(i + 1);
  }
  bool point = false;
  while (i < s.size()) {
    char c = s[i];
    if (IsDigit(c)) {
      out->push_back(c);
      *digits = true;
    } else if (c == '.' && !point) {
      point = true;
      out->push_back('.');
    } else {
      break;
    }
    i = skip(i + 1);
    end = i;
  }
  if (!*digits) return end;
  end = i;
  // Exponent: only when at least one exponent digit follows.
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    size_t k = skip(i + 1);
    std::string ex = "e";
    if (k < s.size() && (s[k] == '+' || s[k] == '-')) {
      if (s[k] == '-') ex.push_back('-');
      k = skip(k + 1);
    }
    bool expDigits = false;
    size_t kEnd = k;
    while (k < s.size() && IsDigit(s[k])) {
      ex.push_back(s[k]);
      expDigits = true;
      k = skip(k + 1);
      kEnd = k;
    }
    if (expDigits) {
      out->append(ex);
      end = kEnd;
    }
  }
  return end;
}

double ToDouble(const std::string& cform) {
  // from_chars is locale-independent; it rejects a leading '+' (never produced here).
  std::string t = cform;
  bool neg = false;
  if (!t.empty() && t[0] == '-') {
    neg = true;
    t.erase(0, 1);
  }
  // A lone point with digits after it (".5") or before it ("5.") is fine for from_chars.
  double v = 0;
  auto r = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    // Overflow gives an infinite value; underflow gives zero.
    size_t e = t.find('e');
    bool bigExp = e != std::string::npos && t.find('-', e) == std::string::npos;
    v = bigExp ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (r.ec != std::errc()) {
    v = 0;
  }
  return neg ? -v : v;
}

// A finite non-zero magnitude as decimal digits: value = d[0].d[1]d[2]... × 10^e,
// no leading or trailing zeros in d.
struct Decimal {
  std::string d;
  int e = 0;
};

Decimal FromSci(const char* b, const char* end) {
  Decimal x;
  const char* p = b;
  for (; p < end && *p != 'e'; ++p)
    if (IsDigit(*p)) x.d.push_back(*p);
  if (p < end) {
    // The exponent "e+01" / "e-05"; the buffer is not null-terminated.
    const char* q = p + 1;
    if (q < end && *q == '+') ++q;
    std::from_chars(q, end, x.e);
  }
  while (x.d.size() > 1 && x.d.back() == '0') x.d.pop_back();
  return x;
}

// |v| with `sig` significant digits (sig = 0: the shortest form that reads back to the
// same float, v being exactly a float).
Decimal DigitsOf(double v, int sig, bool asFloat) {
  char buf[64];
  std::to_chars_result r;
  if (asFloat) {
    float f = std::fabs(static_cast<float>(v));
    r = sig > 0 ? std::to_chars(buf, buf + sizeof buf, f, std::chars_format::scientific, sig - 1)
                : std::to_chars(buf, buf + sizeof buf, f, std::chars_format::scientific);
  } else {
    double a = std::fabs(v);
    r = sig > 0 ? std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, sig - 1)
                : std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
  }
  *r.ptr = '\0';  // the exponent is read up to the end of the text
  return FromSci(buf, r.ptr);
}

bool IsExactFloat(double v) {
  if (!std::isfinite(v)) return false;
  if (std::fabs(v) > std::numeric_limits<float>::max()) return false;
  return static_cast<double>(static_cast<float>(v)) == v;
}

std::string NonFinite(double v) {
  if (std::isnan(v)) return "NaN";
  return v < 0 ? "-Inf" : "Inf";
}

}  // namespace

double Val(std::string_view text) {
  std::string c;
  bool digits = false;
  ScanNumber(text, 0, true, &c, &digits);
  if (!digits) return 0.0;
  return ToDouble(c);
}

std::optional<double> ParseNumber(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  if (b == e) return std::nullopt;
  std::string_view t = text.substr(b, e - b);
  std::string c;
  bool digits = false;
  size_t used = ScanNumber(t, 0, false, &c, &digits);
  if (!digits || used != t.size()) return std::nullopt;
  double v = ToDouble(c);
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<Int> RoundHalfEven16(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  if (v <= -32769.0 || v >= 32768.0) return std::nullopt;
  // Nearest, ties to even, independent of the current rounding mode.
  double f = std::floor(v);
  double diff = v - f;
  double r;
  if (diff > 0.5)
    r = f + 1;
  else if (diff < 0.5)
    r = f;
  else
    r = (std::fmod(f, 2.0) == 0.0) ? f : f + 1;
  if (r < -32768.0 || r > 32767.0) return std::nullopt;
  return static_cast<Int>(r);
}

double IntFloor(double x) { return std::floor(x); }

std::string ShortForm(double v, Prec p, bool leadingZero) {
  if (!std::isfinite(v)) return NonFinite(v);
  const bool single = p == Prec::Single;
  if (single) {
    float f = static_cast<float>(v);
    if (!std::isfinite(f)) return NonFinite(f);
    v = f;
  }
  if (v == 0) return "0";
  const int sig = single ? 7 : 15;
  Decimal x = DigitsOf(v, sig, single);
  std::string out;
  if (v < 0) out.push_back('-');
  const int n = static_cast<int>(x.d.size());
  if (x.e < -5 + 1 || x.e >= sig) {
    // Exponent form: d.ddddE+XX
    out.push_back(x.d[0]);
    if (n > 1) {
      out.push_back('.');
      out.append(x.d, 1, std::string::npos);
    }
    out.push_back('E');
    out.push_back(x.e < 0 ? '-' : '+');
    int ae = x.e < 0 ? -x.e : x.e;
    if (ae < 10) out.push_back('0');
    out.append(std::to_string(ae));
    return out;
  }
  if (x.e < 0) {
    if (leadingZero) out.push_back('0');
    out.push_back('.');
    out.append(static_cast<size_t>(-x.e - 1), '0');
    out.append(x.d);
  } else if (n <= x.e + 1) {
    out.append(x.d);
    out.append(static_cast<size_t>(x.e + 1 - n), '0');
  } else {
    out.append(x.d, 0, static_cast<size_t>(x.e + 1));
    out.push_back('.');
    out.append(x.d, static_cast<size_t>(x.e + 1), std::string::npos);
  }
  return out;
}

std::string StrNum(double v, Prec p) {
  std::string s = ShortForm(v, p, false);
  if (!s.empty() && s[0] == '-') return s;
  return " " + s;
}

std::string PrintNum(double v, Prec p) { return StrNum(v, p) + " "; }

std::string TextNum(double v, Prec p) { return ShortForm(v, p, true); }

namespace {

// What a format mask asks for: its integer and fraction parts, the placeholders of each, the
// integer digits always written and the decimals always written.
struct MaskShape {
  std::string_view intMask, fracMask;
  bool point = false;
  int intPh = 0, minInt = 0, dec = 0, minDec = 0;
};

bool IsPlaceholder(char c) { return c == '0' || c == '#'; }

MaskShape Shape(std::string_view mask) {
  MaskShape m;
  const size_t point = mask.find('.');
  m.point = point != std::string_view::npos;
  m.intMask = mask.substr(0, point);
  if (m.point) m.fracMask = mask.substr(point + 1);
  bool seenZero = false;
  for (char c : m.intMask) {
    if (!IsPlaceholder(c)) continue;
    ++m.intPh;
    if (c == '0') seenZero = true;
    if (seenZero) ++m.minInt;
  }
  for (char c : m.fracMask) {
    if (!IsPlaceholder(c)) continue;
    ++m.dec;
    if (c == '0') m.minDec = m.dec;
  }
  return m;
}

// Room for every digit of a double at any mask's decimals.
constexpr int kDigitRoom = 400;

// |v| (finite, not 0) rounded half away from zero at `dec` decimals, as the digits of
// round(|v| × 10^dec) without leading zeros ("0" for zero), into out; returns their count.
// A single's digits are those of its shortest round-trip form, any other double's its 15
// significant digits.
int ScaledDigits(double v, int dec, char* out) {
  char buf[64];
  std::to_chars_result r;
  if (IsExactFloat(v)) {
    const float f = std::fabs(static_cast<float>(v));
    r = std::to_chars(buf, buf + sizeof buf, f, std::chars_format::scientific);
  } else {
    r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
  }
  char d[32];  // significant digits, no trailing zeros
  int nd = 0;
  const char* p = buf;
  for (; p < r.ptr && *p != 'e'; ++p)
    if (IsDigit(*p)) d[nd++] = *p;
  int e = 0;  // the exponent to_chars wrote: "e+05", "e-12"
  if (p < r.ptr) {
    const char* q = p + 1;
    const bool negative = q < r.ptr && *q == '-';
    if (q < r.ptr && (*q == '+' || *q == '-')) ++q;
    for (; q < r.ptr; ++q) e = e * 10 + (*q - '0');
    if (negative) e = -e;
  }
  while (nd > 1 && d[nd - 1] == '0') --nd;
  const long k = static_cast<long>(e) + 1 + dec;  // integer digits of |v| × 10^dec
  if (k < 0 || k >= kDigitRoom - 1) {  // nothing left at these decimals (or out of room)
    out[0] = '0';
    return 1;
  }
  if (k == 0) {
    out[0] = d[0] >= '5' ? '1' : '0';
    return 1;
  }
  int n = 0;
  out[n++] = '0';  // room for a carry
  for (long i = 0; i < k; ++i) out[n++] = i < nd ? d[i] : '0';
  if (k < nd && d[k] >= '5') {
    int i = n - 1;
    while (out[i] == '9') out[i--] = '0';
    ++out[i];
  }
  int first = 0;
  while (first < n - 1 && out[first] == '0') ++first;
  std::memmove(out, out + first, static_cast<size_t>(n - first));
  return n - first;
}

}  // namespace

void AppendFormat(std::string& out, double v, std::string_view mask) {
  if (!std::isfinite(v)) {
    out += NonFinite(v);
    return;
  }
  const MaskShape m = Shape(mask);
  char digits[kDigitRoom + 32];
  int n = 1;
  digits[0] = '0';
  if (v != 0) n = ScaledDigits(v, m.dec, digits);
  const bool zero = n == 1 && digits[0] == '0';
  if (n < m.dec + 1) {  // at least one integer digit before the decimals
    const int pad = m.dec + 1 - n;
    std::memmove(digits + pad, digits, static_cast<size_t>(n));
    std::memset(digits, '0', static_cast<size_t>(pad));
    n = m.dec + 1;
  }
  // Integer digits without leading zeros, then as many as the mask always writes.
  const char* intDigits = digits;
  int nInt = n - m.dec;
  while (nInt > 0 && *intDigits == '0') ++intDigits, --nInt;
  const int intZeros = m.minInt > nInt ? m.minInt - nInt : 0;
  auto intDigit = [&](int i) { return i < intZeros ? '0' : intDigits[i - intZeros]; };
  const int intCount = nInt + intZeros;
  // Decimals without the trailing zeros the mask does not ask for.
  const char* frac = digits + (n - m.dec);
  int nFrac = m.dec;
  while (nFrac > m.minDec && frac[nFrac - 1] == '0') --nFrac;

  // Written in a buffer on the stack when the mask is short (as a page's are), then added:
  // at most a sign, every digit, the mask's other characters and a point.
  const std::size_t most = static_cast<std::size_t>(n) + mask.size() + 2;
  char local[256];
  std::string longer;
  if (most > sizeof local) longer.resize(most);
  char* const begin = most > sizeof local ? longer.data() : local;
  char* w = begin;
  if (v < 0 && !zero) *w++ = '-';
  // The integer part: the digits fill the placeholders from the right; digits beyond them
  // go with the first placeholder; without placeholders they follow the mask's other
  // characters.
  int skip = m.intPh - intCount, next = 0;  // placeholders left empty, next digit
  bool first = true;
  for (char c : m.intMask) {
    if (!IsPlaceholder(c)) {
      *w++ = c;
    } else if (skip > 0) {
      --skip;
      first = false;
    } else {
      const int take = first ? intCount - m.intPh + 1 : 1;
      for (int i = 0; i < take; ++i) *w++ = intDigit(next++);
      first = false;
    }
  }
  while (m.intPh == 0 && next < intCount) *w++ = intDigit(next++);
  if (m.point) {
    *w++ = '.';
    int fi = 0;
    for (char c : m.fracMask) {
      if (!IsPlaceholder(c)) *w++ = c;
      else if (fi < nFrac) *w++ = frac[fi++];
    }
  }
  out.append(begin, static_cast<std::size_t>(w - begin));
}

std::string Format(double v, std::string_view mask) {
  std::string out;
  AppendFormat(out, v, mask);
  return out;
}

std::string RoundTripReal(float v) {
  if (std::isnan(v)) return "0";
  if (std::isinf(v)) return v < 0 ? "-3.4028235E+38" : "3.4028235E+38";
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  std::string s(buf, r.ptr);
  for (char& c : s)
    if (c == 'e') c = 'E';  // "1E-07", as the old runtime wrote exponents
  if (static_cast<float>(Val(s)) == v && std::signbit(static_cast<float>(Val(s))) == std::signbit(v))
    return s;
  // Decimal → double → float may round twice; take more digits until it reads back.
  for (int prec = 9; prec <= 17; ++prec) {
    r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, prec);
    s.assign(buf, r.ptr);
    for (char& c : s)
      if (c == 'e') c = 'E';
    if (static_cast<float>(Val(s)) == v) return s;
  }
  r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v));
  return std::string(buf, r.ptr);
}

}  // namespace common
