// Gauss-Jordan elimination without pivoting and its residual test, on tables of systems.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "analysis/elimination.h"
#include "engine/runtime_failure.h"

namespace {

using Analysis::LinearSystem;
using Row = std::vector<double>;  // the coefficients, then the right-hand side
using Solution = std::array<double, Analysis::kMaxEquations + 1>;

LinearSystem System(const std::vector<Row>& rows) {
  LinearSystem s;
  s.n = static_cast<int>(rows.size());
  for (int i = 1; i <= s.n; ++i) {
    for (int j = 1; j <= s.n; ++j) s.a[i][j] = rows[i - 1][j - 1];
    s.c[i] = rows[i - 1][s.n];
  }
  return s;
}

TEST(Elimination, SolvesOrFindsAZeroPivot) {
  const struct {
    const char* name;
    std::vector<Row> rows;
    bool solved;
    std::vector<double> x;  // X1..Xn when solved
  } cases[] = {
      {"two equations", {{2, 1, 3}, {1, 3, 5}}, true, {0.8, 1.4}},
      {"three equations", {{2, 1, -1, 8}, {-3, -1, 2, -11}, {-2, 1, 2, -3}}, true, {2, 3, -1}},
      {"one equation", {{4, 2}}, true, {0.5}},
      {"a third", {{3, 1}}, true, {1.0 / 3}},
      {"one equation, zero coefficient", {{0, 1}}, false, {}},
      // No rows are exchanged: a zero where a pivot is needed ends it, solvable or not.
      {"zero in the first pivot", {{0, 1, 1}, {1, 1, 2}}, false, {}},
      {"zero after the first column", {{1, 1, 1, 1}, {1, 1, 2, 2}, {1, 2, 3, 3}}, false, {}},
      {"singular", {{1, 2, 3}, {2, 4, 6}}, false, {}},
      // A zero on the diagonal of the last row shows only when dividing it out.
      {"zero in the last divisor", {{1, 1, 1}, {1, 1, 1}}, false, {}},
  };
  for (const auto& c : cases) {
    Solution x{};
    ASSERT_EQ(Analysis::SolveGaussJordan(System(c.rows), x), c.solved) << c.name;
    for (size_t i = 0; i < c.x.size(); ++i) EXPECT_NEAR(x[i + 1], c.x[i], 1e-12) << c.name << " X" << i + 1;
  }
}

TEST(Elimination, ATinyPivotGivesAWrongSolutionThatTheResidualAgainstTheTypedSystemFinds) {
  const LinearSystem typed = System({{1e-20, 1, 1}, {1, 1, 2}});
  Solution x{};
  ASSERT_TRUE(Analysis::SolveGaussJordan(typed, x));
  EXPECT_EQ(x[1], 0);
  EXPECT_EQ(x[2], 1);
  EXPECT_TRUE(Analysis::ResidualExceeds(typed, x, 0.01));
}

TEST(Elimination, Residual) {
  const LinearSystem s = System({{2, 1, 3}, {1, 3, 5}});
  const struct {
    double x1, x2;
    bool exceeds;
  } cases[] = {{0.8, 1.4, false}, {0.805, 1.4, false}, {0.8, 1.41, true}, {0.7, 1.4, true}};
  for (const auto& c : cases) {
    const Solution x{0, c.x1, c.x2};
    EXPECT_EQ(Analysis::ResidualExceeds(s, x, 0.01), c.exceeds) << c.x1 << " " << c.x2;
  }
}

TEST(Elimination, ResultsBeyondTheDoubleRangeAreAnOverflow) {
  for (const std::vector<Row>& rows : std::vector<std::vector<Row>>{
           {{1e-300, 1, 1}, {1e300, 1, 2}},   // the multiplier
           {{1e-300, 1e300, 1}, {1, 1, 2}},  // an eliminated coefficient
           {{1e-300, 1e10}},                  // the solution
       }) {
    Solution x{};
    try {
      Analysis::SolveGaussJordan(System(rows), x);
      ADD_FAILURE() << "no overflow for " << rows[0][0];
    } catch (const Module1::RuntimeFailure& failure) {
      EXPECT_STREQ(failure.description, Module1::kOverflow);
    }
  }
}

}  // namespace
