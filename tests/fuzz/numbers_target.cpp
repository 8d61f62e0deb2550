// Fuzz target of the number conversions: the leading-number rule, strict answers, 16-bit
// rounding, the general number form and format masks. The first line of an input is a
// format mask, the rest the number's text.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "common/numtext.h"
#include "tests/fuzz/fuzz_target.h"

namespace {

using common::Prec;

// Equal and of the same sign, so 0.0 and -0.0 count as different values; callers pass only finite
// values, so NaN never reaches it.
bool SameFloat(float a, float b) { return a == b && std::signbit(a) == std::signbit(b); }

// A value that reads as a finite single is written back to the same single.
void CheckRoundTrip(double v) {
  // A double beyond single range narrows to infinity and is skipped: RoundTripReal is held only to
  // singles that exist.
  const float f = static_cast<float>(v);
  if (!std::isfinite(f)) return;
  const std::string text = common::RoundTripReal(f);
  const auto back = common::ParseNumber(text);
  fuzz::Require(back.has_value(), "RoundTripReal wrote a text that is not a number: " + text);
  fuzz::Require(std::isfinite(static_cast<float>(*back)) && SameFloat(static_cast<float>(*back), f),
                "RoundTripReal does not read back: " + text);
}

// For each precision the short form must read back within a relative tolerance of |v|: 1e-6 for
// Single, against v narrowed to float, and 1e-14 for Double. The added 1e-300 lets a zero value,
// whose tolerance is zero, pass on an exact match. Example: v = 1234.5 in Single allows a
// difference up to about 0.0012345.
void CheckForms(double v, std::string_view mask) {
  for (Prec p : {Prec::Single, Prec::Double}) {
    // A finite double too large for a single has no Single short form to check, so only Double is
    // tried.
    if (p == Prec::Single && !std::isfinite(static_cast<float>(v))) continue;
    const std::string shortForm = common::ShortForm(v, p, true);
    fuzz::Require(!shortForm.empty() && shortForm.find("Inf") == std::string::npos &&
                      shortForm.find("NaN") == std::string::npos,
                  "ShortForm of a finite value: " + shortForm);
    const double back = common::Val(shortForm);
    const double tolerance = std::fabs(v) * (p == Prec::Single ? 1e-6 : 1e-14);
    fuzz::Require(std::fabs(back - (p == Prec::Single ? static_cast<float>(v) : v)) <=
                      tolerance + 1e-300,
                  "ShortForm reads back to another value: " + shortForm);
  }
  // A mask is the program's own text: digits, "#", ".", blanks and punctuation, no letters.
  const bool plainMask = mask.size() <= 40 && std::none_of(mask.begin(), mask.end(), [](char c) {
                           return std::isalpha(static_cast<unsigned char>(c));
                         });
  // Masks with letters or over 40 characters are not checked, since the program only formats with
  // masks of its own.
  if (plainMask) {
    const std::string formatted = common::Format(v, mask);
    fuzz::Require(formatted.find("Inf") == std::string::npos &&
                      formatted.find("NaN") == std::string::npos,
                  "Format of a finite value: " + formatted);
  }
}

void CheckRounding(double v) {
  const auto r = common::RoundHalfEven16(v);
  // When RoundHalfEven16 gives nothing, v must lie outside (-32768.5, 32767.5): 32767.4 must be
  // accepted, while 32767.5 may be refused.
  if (!r) {
    fuzz::Require(!(v > -32768.5 && v < 32767.5), "RoundHalfEven16 refused " +
                                                      common::TextNum(v, Prec::Double));
    return;
  }
  fuzz::Require(std::fabs(*r - v) <= 0.5, "RoundHalfEven16 is not the nearest integer");
  // An exact tie must go to the even integer: 2.5 gives 2 and -3.5 gives -4.
  if (std::fabs(*r - v) == 0.5) fuzz::Require(*r % 2 == 0, "a half not rounded to even");
}

}  // namespace

FUZZ_TARGET(input) {
  const size_t eol = input.find('\n');
  // Without a newline the whole input is the number and the default mask "#####0.000" is used;
  // with one, the mask is everything before it, possibly empty.
  const std::string_view mask = eol == std::string_view::npos ? "#####0.000" : input.substr(0, eol);
  const std::string_view text = eol == std::string_view::npos ? input : input.substr(eol + 1);
  const double loose = common::Val(text);
  fuzz::Require(!std::isnan(loose), "Val gave NaN");
  // Whenever the strict reader accepts a text, it must agree with the loose one and give a finite
  // value.
  const auto strict = common::ParseNumber(text);
  if (strict) {
    fuzz::Require(std::isfinite(*strict), "ParseNumber accepted a value that is not finite");
    fuzz::Require(*strict == loose || (std::isnan(*strict) && std::isnan(loose)),
                  "ParseNumber and Val read the same text differently");
  }
  // Val may give infinity for a huge text; the later checks need a finite value.
  if (!std::isfinite(loose)) return;
  CheckRoundTrip(loose);
  CheckForms(loose, mask);
  CheckRounding(loose);
}
