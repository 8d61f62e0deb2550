// Numbers as text, the way the old runtime wrote and read them: the leading-number
// rule, 16-bit rounding, the general number form and format masks.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace common {

using Real = float;         // every stored engineering quantity
using Int = std::int16_t;   // counts, flags, indexes

enum class Prec { Single, Double };

// Leading-number rule: blanks, tabs and line breaks are skipped; the longest leading
// number (sign, digits, one point, exponent "E"/"D" with optional sign) is read; a text
// without one (empty included) gives 0. "12abc" → 12, ".5" → 0.5, "-3e2x" → -300.
double Val(std::string_view text);

// Strict reading of a whole answer (surrounding blanks allowed): nullopt when the text is
// empty or is not entirely one number. For prompts that must not store garbage.
std::optional<double> ParseNumber(std::string_view text);

// Nearest 16-bit integer, halves to the even neighbour (2.5 → 2, 3.5 → 4, -2.5 → -2);
// nullopt when the result does not fit in -32768..32767 or v is not finite.
std::optional<Int> RoundHalfEven16(double v);

// Int(x): the greatest integer not above x.
double IntFloor(double x);

// Shortest decimal form with at most 7 (Single) or 15 (Double) significant digits;
// no trailing zeros, no point for a whole value, exponent form "1E+07", "1.5E-09" for
// magnitudes outside the plain range. leadingZero: "0.5" (true) or ".5" (false).
std::string ShortForm(double v, Prec p, bool leadingZero);

// Report-number rule (Print #): a blank or a minus sign, the short form without a zero
// before the point, a trailing blank. 4 → " 4 ", 0.45 → " .45 ", -0.33 → "-.33 ".
std::string PrintNum(double v, Prec p = Prec::Single);

// Str$: as PrintNum without the trailing blank. 0.5 → " .5", -3 → "-3".
std::string StrNum(double v, Prec p = Prec::Single);

// General text form, used when a number is joined into a text or shown in a box:
// no blanks, a zero before the point. 0.5 → "0.5", -3 → "-3", 1.2 → "1.2".
std::string TextNum(double v, Prec p = Prec::Single);

// Format(v, mask): "0" a digit always written, "#" a digit written only when
// significant, "." the decimal point, every other character written where it stands;
// integer digits beyond the mask are all written; rounded half away from zero to the
// mask's decimals; a negative value gets its minus sign in front of the whole result,
// before the mask's leading blanks. 7 by " 000" → " 007"; 12.3456 by " ##0.000" →
// " 12.346"; 0.035 by "##.###" → ".035"; 0 by "##.###" → "."; -1.5 by " ###0.0000" →
// "- 1.5000". A value that rounds to zero prints without a minus sign.
std::string Format(double v, std::string_view mask);
// The same, appended to `out` (no text of its own is built: for pages of many numbers).
void AppendFormat(std::string& out, double v, std::string_view mask);

// Shortest text that reads back (through Val) to exactly the same float; used for
// reals written to project files. 0.1f → "0.1", 1.0f/3 → "0.33333334".
std::string RoundTripReal(float v);

}  // namespace common
