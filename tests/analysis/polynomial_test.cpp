// The polynomial workspace: sums collected into coefficients, products multiplied out, and the
// three writers, on the texts a user types.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/polynomial.h"
#include "engine/messages.h"
#include "engine/module1.h"
#include "tests/window_test_support.h"

namespace {

using Poly::Writer;

// Checks the polynomial code without any window: a text goes in through Module1::ExprRight, and
// the results come back in the workspace, Module1::ErrorText and the return value. Collect covers
// the path from a sum to coefficients, Expand the path from a product to its factor rows, the
// multiplied coefficients and the written text. Both start from a fresh workspace and an empty
// error text, so the cases of one table do not influence each other. The writers are tested apart
// from this fixture, on coefficients given directly.
class PolynomialTest : public TestSupport::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Module1::InitEngine();
  }
  // Collects the text as the Seek and Arrange buttons do; the coefficients 0..degree.
  int16_t Collect(const std::string& text) {
    // A new workspace keeps higher coefficients of an earlier case from surviving into a shorter
    // polynomial.
    ws = Poly::Workspace{};
    Module1::ErrorText.clear();
    Module1::ExprRight = text;
    return Poly::CollectFuncBody(ws);
  }
  // Copies degree+1 values, since index 0 holds the constant; the degree must lie within the
  // coefficient array.
  std::vector<double> Coefficients(int degree) const { return {ws.PolyCoef.begin(), ws.PolyCoef.begin() + degree + 1}; }
  // Expands the text as the Expand button does; the written product, or "" after a failure.
  std::string Expand(const std::string& text) {
    ws = Poly::Workspace{};
    Module1::ErrorText.clear();
    Module1::ExprRight = text;
    // The expander gets its own copy of the text, and ExprRight is compared with the original
    // after a success.
    std::string copy = text;
    // Any result other than 1 counts as failure. The empty string is unambiguous, because a
    // successful expansion in these tables writes at least one term, such as "+6".
    if (Poly::ExpandFactoredText(ws, copy) != 1) return "";
    EXPECT_EQ(Module1::ExprRight, text);
    return Poly::WritePolynomial(ws.PolyCoef, ws.ProductDegree, ws.PolyVarName, Writer::Expand);
  }
  static std::string Message(int16_t code) { return std::string(Module1::MessageText(code)); }
  Poly::Workspace ws;
};

TEST_F(PolynomialTest, SumsBecomeCoefficientsByDegree) {
  struct Case {
    const char* text;
    int16_t degree;
    std::vector<double> coefficients;  // from degree 0 up
    const char* name;
  };
  // The degree is read from the text, not from the algebra: x^2*x^3 has the value 1 at x=1 and
  // lands in degree 3, not 5. Likewise x+1-x keeps degree 1 although its x terms cancel to 0.
  const Case cases[] = {
      {"3*x^2-5*x+1", 2, {1, -5, 3}, "x"},
      {"x^2+1", 2, {1, 0, 1}, "x"},
      {"2*x-4", 1, {-4, 2}, "x"},
      {"5", 1, {5, 0}, ""},                  // the constant lands in degree 1 and is moved
      {"x^2*x^3", 3, {0, 0, 0, 1}, "x"},     // the last "^" gives the degree
      {"(x+1)^2", 2, {1, -1, 4}, "x"},       // one term of value 4 at 1
      {"-x^2+.5", 2, {.5, 0, -1}, "x"},
      {"t^3-t", 3, {0, -1, 0, 1}, "t"},
      {"x+1-x", 1, {1, 0}, "x"},
      {"x^50", 50, std::vector<double>(50, 0.0), "x"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Collect(c.text), c.degree) << c.text;
    std::vector<double> expected = c.coefficients;
    // The table entry for x^50 holds only the 50 zeros of degrees 0 to 49; the leading 1 at index
    // 50 is added here.
    if (c.degree == 50) expected.push_back(1);
    EXPECT_EQ(Coefficients(c.degree), expected) << c.text;
    EXPECT_EQ(ws.PolyVarName, c.name) << c.text;
    // Right after collection the working copy and the kept copy equal the coefficients over the
    // whole array, not just up to the degree.
    EXPECT_EQ(ws.FactorWork, ws.PolyCoef) << c.text;
    EXPECT_EQ(ws.CollectedCoef, ws.PolyCoef) << c.text;
    EXPECT_EQ(ws.CollectedDegree, c.degree) << c.text;
    EXPECT_EQ(Module1::ExprRight, c.text);
    EXPECT_EQ(Module1::ErrorText, "") << c.text;
  }
}

TEST_F(PolynomialTest, TextsThatCannotBeCollected) {
  struct Case {
    const char* text;
    int16_t message;
  };
  // Degree 50 is the highest accepted, so x^51 is the first to fail, and an exponent too long for
  // a 32-bit integer must give the same message. Names are case-sensitive, so X and x are two
  // variables, and PI beside x counts as a second one too.
  const Case cases[] = {
      {"x^0", Module1::Msg::kPowerOfZero},      {"x^", Module1::Msg::kSyntax},
      {"x^a", Module1::Msg::kSyntax},           {"x^51", Module1::Msg::kDegreeTooHigh},
      {"x^99999999999999", Module1::Msg::kDegreeTooHigh},
      {"x^2+y", Module1::Msg::kFactorOneVariable}, {"2*x+PI", Module1::Msg::kFactorOneVariable},
      {"X^2+x", Module1::Msg::kFactorOneVariable}, {"x/0+1", 11},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Collect(c.text), -1) << c.text;
    EXPECT_EQ(Module1::ErrorText, Message(c.message)) << c.text;
  }
}

TEST_F(PolynomialTest, ProductsAreMultipliedOut) {
  struct Case {
    const char* text;
    const char* expanded;
    // One entry for each factor after powers are written out: (x^2+1)^2*(x-1) gives 2, 2, 1, whose
    // sum 5 is the degree of the product.
    std::vector<int16_t> rowDegrees;
  };
  const Case cases[] = {
      {"(x+1)^2", "x^2+2*x+1", {1, 1}},
      {"(x-1)*(x+1)", "x^2-1", {1, 1}},
      {"(2*x+1)*(x-3)", "2*x^2-5*x-3", {1, 1}},
      {"(2)*(3)", "+6", {0, 0}},
      {"(x)*(x)", "x^2", {1, 1}},
      {"(x+1)", "x+1", {1}},
      {"(2)*(x+1)", "2*x+2", {0, 1}},
      {"(x^2+1)^2*(x-1)", "x^5-x^4+2*x^3-2*x^2+x-1", {2, 2, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Expand(c.text), c.expanded) << c.text;
    // Stops the test on a wrong count, because the loop below reads one row per expected degree.
    ASSERT_EQ(ws.ExpandFactorCount, static_cast<int16_t>(c.rowDegrees.size())) << c.text;
    // The factor rows are numbered from 1, the expected degrees from 0.
    for (size_t k = 0; k < c.rowDegrees.size(); ++k) EXPECT_EQ(ws.ExpandFactor[k + 1].Degree, c.rowDegrees[k]) << c.text;
  }
}

TEST_F(PolynomialTest, ProductsThatCannotBeExpanded) {
  // The loop adds 25 factors to the first, giving 26 of degree 2 and a product of degree 52. Each
  // factor is small, so only the total breaks the limit of 50; 25 factors would reach it exactly.
  std::string manyFactors = "(x^2+1)";
  for (int i = 1; i < 26; ++i) manyFactors += "*(x^2+1)";
  struct Case {
    std::string text;
    int16_t message;
  };
  const Case cases[] = {
      {"(x+1) *(x-1)", Module1::Msg::kSyntax}, {"x+1", Module1::Msg::kSyntax},
      {"(x+1", Module1::Msg::kSyntax},         {"(x+1)^a", Module1::Msg::kSyntax},
      {"(x+1)-(x-1)", Module1::Msg::kSyntax},  {"", Module1::Msg::kSyntax},
      {"(x+1)^0", Module1::Msg::kPowerOfZero}, {"(x+1)^51", Module1::Msg::kDegreeTooHigh},
      {"(x+1)^99999999", Module1::Msg::kDegreeTooHigh},
      {manyFactors, Module1::Msg::kDegreeTooHigh}, {"(x+1)*(y+1)", Module1::Msg::kFactorOneVariable},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Expand(c.text), "") << c.text;
    // Tells the failures apart, since Expand returns the same empty string for each of them.
    EXPECT_EQ(Module1::ErrorText, Message(c.message)) << c.text;
    EXPECT_EQ(Module1::ErrorFlag, 1) << c.text;
  }
}

TEST(WritePolynomial, EachWriterHasItsRulesForSignsOnesAndZeros) {
  struct Case {
    std::vector<double> coefficients;  // from degree 0 up
    Writer writer;
    const char* text;
  };
  // The first polynomial appears under two writers: Arrange writes the zero terms, Expand leaves
  // them out. Quotient still writes a zero constant, as in x+0. A top term with the variable has
  // no "+", but a lone constant keeps it, and .25 is written without a leading zero.
  const Case cases[] = {
      {{0, -2, 0, 1}, Writer::Arrange, "x^3+0*x^2-2*x+0"},
      {{.5, 0, -1}, Writer::Arrange, "-x^2+0*x+.5"},
      {{3, -1, 2}, Writer::Arrange, "2*x^2-x+3"},
      {{1, 0}, Writer::Arrange, "0*x+1"},
      {{0, -2, 0, 1}, Writer::Expand, "x^3-2*x"},
      {{-1, 0, 1}, Writer::Expand, "x^2-1"},
      {{6}, Writer::Expand, "+6"},
      {{1, 2, 0}, Writer::Expand, "+2*x+1"},  // a zero top coefficient leaves the "+"
      {{2}, Writer::Quotient, "+2"},
      {{-2, 1}, Writer::Quotient, "x-2"},
      {{0, 1}, Writer::Quotient, "x+0"},
      {{6, -5, 1}, Writer::Quotient, "x^2-5*x+6"},
      {{-1.5, 0.25, -3}, Writer::Quotient, "-3*x^2+.25*x-1.5"},
  };
  for (const Case& c : cases) {
    // The braces set every coefficient to zero, so degrees a case does not list are 0.
    Poly::Coefficients coef{};
    std::copy(c.coefficients.begin(), c.coefficients.end(), coef.begin());
    // The degree passed is the list's length less one, even when the top entry is 0: {1, 2, 0} is
    // written as degree 2, which is why its text begins with "+2*x".
    EXPECT_EQ(Poly::WritePolynomial(coef, static_cast<int>(c.coefficients.size()) - 1, "x", c.writer), c.text);
  }
}

}  // namespace
