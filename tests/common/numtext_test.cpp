// Table-driven tests of the number rules: leading-number rule, 16-bit rounding,
// general number form, format masks, round-trip reals.
#include "common/numtext.h"

#include "tests/common/format_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

using namespace common;

// Val reads the number at the start of the text and ignores what follows. Blanks, tabs and line
// breaks are skipped even inside the number ("1 2 3" gives 123, "- 3" gives -3), and D counts as
// E. An exponent with no digits is dropped ("2E+" gives 2). A second point, a comma or a letter
// ends the number ("1.2.3" gives 1.2, "3,5" gives 3). Text without digits gives 0.
TEST(Val, LeadingNumberRule) {
  struct Case { const char* text; double want; };
  const Case cases[] = {
      {"", 0},          {"abc", 0},        {"12abc", 12},     {".5", 0.5},
      {"-3e2x", -300},  {"  7", 7},        {"\t\r\n 8.25", 8.25}, {"1 2 3", 123},
      {"-.5", -0.5},    {"+4", 4},         {"1.5D+2", 150},   {"1.5d2", 150},
      {"2E", 2},        {"2E+", 2},        {"2Ex", 2},        {"1.2.3", 1.2},
      {"- 3", -3},      {"-", 0},          {".", 0},          {"0012", 12},
      {"1e-3", 0.001},  {"3,5", 3},        {"  -0.33  ", -0.33}, {"5.", 5},
      {"1E3E4", 1000},  {"12 abc 34", 12},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.want) << '"' << c.text << '"';
}

// Unlike Val, ParseNumber accepts only text that is one whole number once outer blanks are
// trimmed. Trailing letters, an inner blank, an exponent without digits, a comma or a value past
// the double range ("1e400") give no value.
TEST(ParseNumber, Strict) {
  EXPECT_EQ(ParseNumber(" 3.5 "), 3.5);
  EXPECT_EQ(ParseNumber(".5"), 0.5);
  EXPECT_EQ(ParseNumber("-.5"), -0.5);
  EXPECT_EQ(ParseNumber("1E-3"), 0.001);
  EXPECT_EQ(ParseNumber("1.5D+2"), 150.0);
  EXPECT_EQ(ParseNumber("+2"), 2.0);
  for (const char* bad : {"", "  ", "abc", "12abc", "1 2", "1e", "-", ".", "1,5", "1e400"})
    EXPECT_FALSE(ParseNumber(bad).has_value()) << '"' << bad << '"';
}

// Ties go to the even integer, and the rounded result must fit 16 bits signed. So 32767.5 rounds
// to 32768 and is refused, while -32768.5 rounds to the even -32768 and is kept. Infinity and NaN
// give no value.
TEST(RoundHalfEven16, Table) {
  struct Case { double v; std::optional<int> want; };
  const Case cases[] = {
      {2.5, 2},        {3.5, 4},         {-2.5, -2},       {-3.5, -4},
      {4.5, 4},        {7.5, 8},         {0.5, 0},         {1.5, 2},
      {-0.5, 0},       {2.4999, 2},      {2.5001, 3},      {-2.6, -3},
      {0, 0},          {32767, 32767},   {32767.4, 32767}, {32767.5, std::nullopt},
      {-32768, -32768}, {-32768.5, -32768}, {-32768.6, std::nullopt},
      {32768, std::nullopt}, {-32769, std::nullopt}, {1e10, std::nullopt},
      {std::numeric_limits<double>::infinity(), std::nullopt},
      {std::nan(""), std::nullopt},
  };
  for (const auto& c : cases) {
    auto r = RoundHalfEven16(c.v);
    if (!c.want) {
      EXPECT_FALSE(r.has_value()) << c.v;
    } else {
      // ASSERT ends the test here, so *r below never reads an empty optional.
      ASSERT_TRUE(r.has_value()) << c.v;
      EXPECT_EQ(*r, *c.want) << c.v;
    }
  }
}

// IntFloor rounds toward minus infinity, so -2.3 gives -3.
TEST(IntFloor, Table) {
  EXPECT_EQ(IntFloor(2.7), 2);
  EXPECT_EQ(IntFloor(-2.3), -3);
  EXPECT_EQ(IntFloor(-2.0), -2);
  // Adding 0.5 before the floor rounds to nearest, so a product a hair below 3480 still gives
  // 3480.
  EXPECT_EQ(IntFloor(34.8 * 100 + 0.5), 3480);
}

// PrintNum puts a blank or minus in front and a blank after, StrNum drops the trailing blank, and
// TextNum drops the sign blank and keeps the zero before the point. Seven significant digits are
// shown; fixed form runs from 0.0001 up to 9999999, with E form beyond. Negative zero prints as 0.
TEST(GeneralForm, SingleTable) {
  struct Case { double v; const char* print; const char* str; const char* text; };
  const Case cases[] = {
      {1.0 / 3, " .3333333 ", " .3333333", "0.3333333"},
      {4.5, " 4.5 ", " 4.5", "4.5"},
      {0.45, " .45 ", " .45", "0.45"},
      {-0.33, "-.33 ", "-.33", "-0.33"},
      {6, " 6 ", " 6", "6"},
      {4, " 4 ", " 4", "4"},
      {1.1, " 1.1 ", " 1.1", "1.1"},
      {0.5, " .5 ", " .5", "0.5"},
      {-3, "-3 ", "-3", "-3"},
      {1.2, " 1.2 ", " 1.2", "1.2"},
      {0, " 0 ", " 0", "0"},
      {-0.0, " 0 ", " 0", "0"},
      {3.6, " 3.6 ", " 3.6", "3.6"},
      {34.80, " 34.8 ", " 34.8", "34.8"},
      {2.0 / 3, " .6666667 ", " .6666667", "0.6666667"},
      {123.456789, " 123.4568 ", " 123.4568", "123.4568"},
      {1234567, " 1234567 ", " 1234567", "1234567"},
      {9999999.4, " 9999999 ", " 9999999", "9999999"},
      {1e7, " 1E+07 ", " 1E+07", "1E+07"},
      {123456789, " 1.234568E+08 ", " 1.234568E+08", "1.234568E+08"},
      {-2.5e10, "-2.5E+10 ", "-2.5E+10", "-2.5E+10"},
      {0.001, " .001 ", " .001", "0.001"},
      {0.0001, " .0001 ", " .0001", "0.0001"},
      {0.00012345, " .00012345 ", " .00012345", "0.00012345"},
      {0.00001, " 1E-05 ", " 1E-05", "1E-05"},
      {-1.5e-9, "-1.5E-09 ", "-1.5E-09", "-1.5E-09"},
      {1e-30, " 1E-30 ", " 1E-30", "1E-30"},
      {2.675f, " 2.675 ", " 2.675", "2.675"},
      {0.1f, " .1 ", " .1", "0.1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PrintNum(c.v), c.print) << c.v;
    EXPECT_EQ(StrNum(c.v), c.str) << c.v;
    EXPECT_EQ(TextNum(c.v), c.text) << c.v;
  }
}

// With Prec::Double fifteen significant digits are shown, so 1e7 prints whole and 1e15 switches to
// E form.
TEST(GeneralForm, DoubleTable) {
  struct Case { double v; const char* print; };
  const Case cases[] = {
      {1.0 / 3, " .333333333333333 "},
      {0.1, " .1 "},
      {2.675, " 2.675 "},
      {1e7, " 10000000 "},
      {123456789012345, " 123456789012345 "},
      {1e15, " 1E+15 "},
      {1e100, " 1E+100 "},
      {-0.25, "-.25 "},
      {0.00001, " 1E-05 "},
  };
  for (const auto& c : cases) EXPECT_EQ(PrintNum(c.v, Prec::Double), c.print) << c.v;
  // ShortForm writes no sign blank or trailing blank; its last argument decides whether a zero
  // stands before the point.
  EXPECT_EQ(ShortForm(0.5, Prec::Double, true), "0.5");
  EXPECT_EQ(ShortForm(-0.5, Prec::Double, false), "-.5");
}

// Every worked mask example of the programs' rules, plus the masks the programs use.
TEST(Format, WorkedExamples) {
  // In a mask, 0 always writes a digit, # writes one only when needed, and other characters are
  // copied. Unused leading # positions are dropped (123.4567 by " ####0.000" gives " 123.457"),
  // and the minus goes before leading literals.
  struct Case { double v; const char* mask; const char* want; };
  const Case cases[] = {
      // the general mask rules
      {7, " 000", " 007"},
      {12.3456, " ##0.000", " 12.346"},
      {0.035, "##.###", ".035"},
      {0, "##.###", "."},
      // river report
      {12, "###0.#", "12."},
      {250.4, " 000", " 250"},
      {5, " 000", " 005"},
      // culvert report: minus sign in front of the leading blanks
      {-1.5, " ###0.0000", "- 1.5000"},
      // frame report page 1
      {-1.23456, "###0.0000", "-1.2346"},
      {1, "###0.000", "1.000"},
      {0.0009, "#0.000000", "0.000900"},
      {0, "#0.000000", "0.000000"},
      {0, "  ##0.000", "  0.000"},
      {0.3, "  ##0.000", "  0.300"},
      {123.4567, " ####0.000", " 123.457"},
      // drawing sheet labels
      {0.25, "0.##", "0.25"},
      {0.6, "0.##", "0.6"},
      {0.45, "0.##", "0.45"},
      {0.3, "0.##", "0.3"},
      {1.5, "##0.##", "1.5"},
      {-1.5, "##0.##", "-1.5"},
      {-1.5, "##0.00", "-1.50"},
      {-2.5, "##0.00", "-2.50"},
      {-2.5, "#0.00", "-2.50"},
      {1.5, "##0.00", "1.50"},
      {1500, " #####0", " 1500"},
      {1500, " ########0", " 1500"},
      {0.4, " #####0", " 0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Format(c.v, c.mask), c.want) << c.v << " by \"" << c.mask << '"';
}

// Halves round away from zero on the number's decimal form, not its binary value, so 2.675, stored
// a little below, gives 2.68. A carry can add an integer digit (9.9996 gives 10.000), and a
// negative value that rounds to zero loses its minus.
TEST(Format, Rules) {
  struct Case { double v; const char* mask; const char* want; };
  const Case cases[] = {
      // Integer digits beyond the mask are all written.
      {123456.5, "#0.0", "123456.5"},
      {98765, " 000", " 98765"},
      {12345.678, "  ##0.000", "  12345.678"},
      {-12345.678, "  ##0.000", "-  12345.678"},
      // Halves away from zero at the mask's decimals.
      {2.5, "0", "3"},
      {-2.5, "0", "-3"},
      {0.125, "0.00", "0.13"},
      {-0.125, "0.00", "-0.13"},
      {2.675f, "0.00", "2.68"},      // a single: its shortest decimal form 2.675
      {2.675, "0.00", "2.68"},       // a double: its 15-digit form 2.675
      {1.005f, "0.00", "1.01"},
      {0.0005, "0.000", "0.001"},
      {9.9996, "0.000", "10.000"},
      {999.9995, "###0.000", "1000.000"},
      {0.5, "#", "1"},
      {0.4, "#", ""},
      // A value that rounds to zero has no minus sign.
      {-0.0004, "###0.000", "0.000"},
      {-0.0, "0.00", "0.00"},
      // Optional decimals.
      {3, "0.##", "3."},
      {2, "##0.##", "2."},
      {2.999, "0.##", "3."},
      {0.001, "0.##", "0."},
      {1.10, "###0.#", "1.1"},
      // Literals written where they stand, including after the decimals.
      {1.5, "###0.000 ", "1.500 "},
      {3.25, " ##0.0000", " 3.2500"},
      {-7, " 000", "- 007"},
      {-0.035, "##.###", "-.035"},
      {1e9, "0", "1000000000"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Format(c.v, c.mask), c.want) << c.v << " by \"" << c.mask << '"';
}

// The formatter of the report pages against the plain digit-string working, on every mask
// the programs use and some odd ones, over values of every size: singles (what the pages
// print), other doubles, exact halves at the mask's decimals, values that round to zero.
TEST(Format, AgreesWithThePlainWorking) {
  // Besides the programs' masks, the list includes a lone #, 0 and point, and masks with a comma
  // or literals among the digits.
  const char* const masks[] = {
      "###0.0", "  ##0.000", "##0.00", "#####0.000", "#0.000", "####0.00", " 000", "####0.000",
      " ###0.0000", "0.##", "#0.000000", "###0.000", " #0.000", " ##0.000", "000", "##0.000000",
      "##0.##", "##.###", "###0.000 ", "###0.00", "###0.#", "####0.0000", "#####0.00",
      " ##0.0000", " ####0.0000", " ####0.000", "#", "0", ".", "#,##0.00", "0.0#0", "x#y0.z0#"};
  std::mt19937_64 g(20240);
  std::uniform_real_distribution<double> unit(0, 1);
  // Fixed edge values are both zeros, halves, the largest single, a near-largest double and a tiny
  // double.
  std::vector<double> values = {0.0, -0.0, 0.5, -0.5, 1.0, 9.9999, 0.00049, -0.00049, 12.3456,
                                2.675, 0.125, 1e15, 3.4028234e38, -1.7e308, 1e-300};
  for (int i = 0; i < 2500; ++i) {
    // The exponent runs from -8 to 12, with a random sign.
    const double mag = std::pow(10.0, unit(g) * 20 - 8) * (unit(g) < 0.5 ? -1 : 1);
    values.push_back(static_cast<float>(mag));          // a single, as the pages print
    values.push_back(mag);                              // any double
    // The cast truncates unit(g) * 7 to 0 through 6, so step is 1 down to 1e-6.
    const double step = std::pow(10.0, -static_cast<int>(unit(g) * 7));
    // This lands halfway between two multiples of step. For example, mag 3.14159 with step 0.01
    // gives 314.5 * 0.01 = 3.145, a tie at two decimals.
    values.push_back(static_cast<float>((std::floor(mag / step) + 0.5) * step));  // a half
  }
  // ASSERT stops at the first disagreement among 7515 values for each of 32 masks.
  for (const char* mask : masks)
    for (double v : values)
      ASSERT_EQ(Format(v, mask), reference::Format(v, mask)) << v << " by \"" << mask << '"';
}

// RoundTripReal writes the shortest text that Val reads back as the same single; 1.0f / 3 needs
// eight digits.
TEST(RoundTripReal, AwkwardFloats) {
  EXPECT_EQ(RoundTripReal(0.1f), "0.1");
  EXPECT_EQ(RoundTripReal(1.0f / 3), "0.33333334");
  EXPECT_EQ(RoundTripReal(6.0f), "6");
  EXPECT_EQ(RoundTripReal(1e-7f), "1E-07");
  EXPECT_EQ(RoundTripReal(0.45f), "0.45");
  const float cases[] = {
      0.1f, 1.0f / 3, 2.0f / 3, 2.675f, 1.005f, 0.45f, -0.33f, 16777216.0f, 16777217.0f,
      3.4028235e38f, -3.4028235e38f, 1.17549435e-38f, 1.4e-45f, 7.038531e-26f,
      1e-10f, 9.999999e-5f, 123456.789f, 0.3f, 8.589973e9f, 33554450.0f,
      std::nextafter(1.0f, 2.0f), std::nextafter(1.0f, 0.0f), -0.0f, 0.0f,
      1e23f, 4.7223665e21f, 1.0e-7f, 65504.0f, 0.007812499f};
  for (float f : cases) {
    std::string s = RoundTripReal(f);
    // The sign check catches -0.0f, which compares equal to 0.0f.
    float back = static_cast<float>(Val(s));
    EXPECT_EQ(back, f) << s;
    EXPECT_EQ(std::signbit(back), std::signbit(f)) << s;
    // No comma may appear, since a comma ends a number for Val.
    EXPECT_EQ(s.find(','), std::string::npos) << s;
  }
  // A sweep over many bit patterns.
  for (uint32_t bits = 0x00000001u; bits < 0x7f800000u; bits += 0x000f4243u) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    std::string s = RoundTripReal(f);
    ASSERT_EQ(static_cast<float>(Val(s)), f) << s;
  }
}
