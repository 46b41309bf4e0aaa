/*
 * Pins how numbers turn into text and back, using fixed tables of inputs and expected results.
 * Doubles are written in signed, plain and trimmed forms and in a pattern with at most five
 * decimals; text is tested for being a number or read from its start; doubles are narrowed to
 * integers. Range errors are expected as RuntimeFailure, whereas values too small to represent
 * read as 0. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/numtext.h"
#include "engine/runtime_failure.h"

using namespace Module1;

TEST(NumText, FormsOfOneValue) {
  struct Case {
    double v;
    const char *num, *plain;
  };
  // The rows sit on the switches of form: 0.0001 is written out but 0.00001 takes an exponent, and
  // 999999999999999.9 rounds at 15 digits to 1E+15, which no longer fits as plain digits. Negative
  // zero loses its sign.
  const Case cases[] = {
      {0, " 0", "0"},
      {-0.0, " 0", "0"},
      {1024, " 1024", "1024"},
      {-2.5, "-2.5", "-2.5"},
      {0.5, " .5", "0.5"},
      {-0.25, "-.25", "-0.25"},
      {1.0 / 3, " .333333333333333", "0.333333333333333"},
      {0.0001, " .0001", "0.0001"},
      {0.00001, " 1E-05", "1E-05"},
      {1.5e-7, " 1.5E-07", "1.5E-07"},
      {1e15, " 1E+15", "1E+15"},
      {123456789012345, " 123456789012345", "123456789012345"},
      {999999999999999.9, " 1E+15", "1E+15"},
      {123456789012345678901.0, " 1.23456789012346E+20", "1.23456789012346E+20"},
      {-1e300, "-1E+300", "-1E+300"},
      {2.0 * 3.14159265358979, " 6.28318530717958", "6.28318530717958"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NumText(c.v), c.num) << c.v;
    EXPECT_EQ(PlainNumText(c.v), c.plain) << c.v;
    // The trimmed form is the signed one without the blank that stands in for a plus, so 0.5 gives
    // ".5" here but "0.5" in the plain form.
    EXPECT_EQ(TrimNumText(c.v), std::string(c.num).substr(c.num[0] == ' ' ? 1 : 0)) << c.v;
  }
}

TEST(NumText, SinglePrecisionUsesSevenDigits) {
  // Eight digits do not fit into seven, so the value is rounded and gets an exponent; 1234567 just
  // fits and stays plain.
  EXPECT_EQ(PlainNumText(12345678.0f, 7), "1.234568E+07");
  EXPECT_EQ(PlainNumText(0.1f, 7), "0.1");
  EXPECT_EQ(NumText(1234567.0f, 7), " 1234567");
}

TEST(NumText, ReadingBackRoundsToFifteenDigits) {
  const double v = 0.12345678901234567;
  EXPECT_EQ(RoundSignificant(v), 0.123456789012346);
  EXPECT_EQ(LeadingNumber(NumText(v)), RoundSignificant(v));
}

TEST(NumText, NumericTest) {
  for (const char* yes : {"3", " 3 ", ".5", "5.", "1E5", "1e-05", "2D3", "-3", "+4", "007"})
    EXPECT_TRUE(IsNumberText(yes)) << yes;
  // The whole text must be a number: "3x" and "2E" fail here, though LeadingNumber reads the
  // number at the start of such texts.
  for (const char* no : {"", "  ", ".", "E", "2E", "1.2.3", "x", "3x", "1 2", "PI", "--1"})
    EXPECT_FALSE(IsNumberText(no)) << no;
}

TEST(NumText, LeadingNumber) {
  struct Case {
    const char* text;
    double v;
  };
  // Reading stops at the first character that cannot continue the number. An exponent letter
  // without digits is dropped, so "2E" is 2, and D works like E.
  const Case cases[] = {{"  2x", 2}, {"abc", 0}, {"", 0}, {"1.5E+3y", 1500}, {"2E", 2},
                        {"1D2", 100}, {"-.5", -0.5}, {"1E-400", 0}, {" .5", 0.5}};
  for (const Case& c : cases) EXPECT_EQ(LeadingNumber(c.text), c.v) << c.text;
  EXPECT_THROW(LeadingNumber("1E400"), RuntimeFailure);
  // Out of range is decided by the first significant digit, not by the written exponent alone.
  EXPECT_THROW(LeadingNumber("1" + std::string(400, '0') + "E-10"), RuntimeFailure);
  EXPECT_THROW(LeadingNumber(std::string(400, '9')), RuntimeFailure);
  // The first significant digit stands at 10^-401, and E+10 lifts it only to 10^-391, still below
  // the smallest double.
  EXPECT_EQ(LeadingNumber("0." + std::string(400, '0') + "1E+10"), 0);
  EXPECT_EQ(LeadingNumber("0.000001E-400"), 0);
  EXPECT_THROW(LeadingNumber("0.001E+400"), RuntimeFailure);
}

TEST(NumText, IntegerConversionsRoundHalvesToEven) {
  EXPECT_EQ(RoundInt16(2.5), 2);
  EXPECT_EQ(RoundInt16(3.5), 4);
  EXPECT_EQ(RoundInt16(-2.5), -2);
  EXPECT_EQ(RoundInt16(32767.4), 32767);
  EXPECT_EQ(RoundInt16(-32768), -32768);
  // The range applies to the rounded result: 32767.4 becomes 32767 and fits, but the tie 32767.5
  // goes to the even 32768 and does not.
  EXPECT_THROW(RoundInt16(32767.5), RuntimeFailure);
  EXPECT_THROW(RoundInt16(-32768.6), RuntimeFailure);
  EXPECT_THROW(RoundInt16(NAN), RuntimeFailure);
  EXPECT_EQ(RoundInt32(2147483647.0), 2147483647);
  EXPECT_THROW(RoundInt32(2147483647.5), RuntimeFailure);
  EXPECT_EQ(RoundByte(254.5), 254);
  EXPECT_THROW(RoundByte(-1), RuntimeFailure);
  // Truncation drops the fraction towards zero, where rounding would give -3.
  EXPECT_EQ(TruncInt16(-2.9), -2);
  EXPECT_THROW(TruncInt16(40000), RuntimeFailure);
}

TEST(NumText, StatisticsPattern) {
  struct Case {
    double v;
    const char* text;
  };
  // The point is kept even without decimals, so 3 is "3." and 0 is ".", and a negative value that
  // rounds to zero loses its sign. Halves at the fifth decimal go away from zero: 0.000005 gives
  // ".00001".
  const Case cases[] = {
      {3, "3."},          {-3, "-3."},           {0.25, ".25"},         {-0.25, "-.25"},
      {1.5, "1.5"},       {0, "."},              {-0.000001, "."},      {0.000004, "."},
      {0.000005, ".00001"}, {0.000006, ".00001"}, {0.0000006, "."},     {0.123455, ".12346"},
      {1.0 / 3, ".33333"}, {2.0 / 3, ".66667"},  {9.999996, "10."},     {-9.999996, "-10."},
      {123456.789, "123456.789"}, {1e20, "100000000000000000000."}, {12345678.125, "12345678.125"},
      {static_cast<double>(0.1f), ".1"}, {static_cast<double>(1e20f), "100000002004087734272."},
      {-1e15 - 0.125, "-1000000000000000.125"},
  };
  for (const Case& c : cases) EXPECT_EQ(PatternText(c.v), c.text) << c.v;
}

TEST(NumText, StatisticsPatternOfASingle) {
  // The shortest digits that read back as the same single, then rounded half up at the fifth
  // decimal: no digits the single does not have, below 2^24 or above it.
  struct Case {
    // The member must stay a float to reach the single-precision result: 1e20f widened to double
    // gives "100000002004087734272." in the test above, but "100000000000000000000." here.
    float v;
    const char* text;
  };
  const Case cases[] = {
      {161.4f, "161.4"},        {1234.56f, "1234.56"},      {-1234.56f, "-1234.56"},  {0.1f, ".1"},
      {-0.1f, "-.1"},           {0.3f, ".3"},               {10000.3f, "10000.3"},    {1.234565f, "1.23457"},
      {2.345675f, "2.34568"},   {12.345665f, "12.34567"},   {0.123445f, ".12345"},    {-0.765435f, "-.76544"},
      {2.f / 3, ".66667"},      {1.f / 3, ".33333"},        {0.999995f, "1."},        {9.999996f, "10."},
      {-9.999996f, "-10."},     {0.000005f, ".00001"},      {0.000015f, ".00002"},    {0.000004f, "."},
      {-0.000004f, "."},        {1e-7f, "."},               {1e-45f, "."},            {0.f, "."},
      {-0.f, "."},              {3.f, "3."},                {-3.f, "-3."},            {100000.f, "100000."},
      {16777216.f, "16777216."}, {16777218.f, "16777218."}, {1e20f, "100000000000000000000."},
      {-3.4e38f, "-340000000000000000000000000000000000000."},
      // Above 2^24 the shortest digits, not the binary integer: 123456792, 10000001024, 999999864832.
      {123456789.f, "123456790."}, {-123456789.f, "-123456790."}, {10000001024.f, "10000001000."},
      {999999864832.f, "999999860000."}, {1073741824.f, "1073741800."}, {1e9f, "1000000000."},
  };
  for (const Case& c : cases) EXPECT_EQ(PatternText(c.v), c.text) << c.v;
}
