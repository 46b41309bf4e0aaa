// The matrix control: determinant and inverse of single-precision matrices, checked against
// the exact values and against the product with the matrix in double.
#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <cmath>
#include <vector>

#include "engine/runtime_failure.h"
#include "platform/matrix.h"

namespace {

using Platform::Matrix;

// Checks determinants and inverses with known answers on small matrices and against a double
// precision product for a 10 by 10 one. OfOrder gives a fresh control one number for rows, columns
// and order; the elements travel apart from it, as a flat row by row array of floats that Inverse
// overwrites. Where no inverse comes out, the array is compared with its earlier contents.
Matrix OfOrder(int n) {
  Matrix m;
  for (int member : {Matrix::kRows, Matrix::kColumns, Matrix::kOrder}) m.SetProperty(member, n);
  return m;
}

TEST(Matrix, Determinant) {
  const struct {
    int n;
    std::vector<float> e;
    double determinant;
  } cases[] = {
      {2, {1, 2, 3, 4}, -2},
      {1, {5}, 5},
      {3, {1, 1, 1, 1, 1, 2, 1, 2, 3}, -1},  // needs a row exchange
      {3, {2, 0, 0, 0, 3, 0, 0, 0, 4}, 24},
      {2, {1, 2, 2, 4}, 0},
  };
  for (const auto& c : cases) EXPECT_NEAR(OfOrder(c.n).Determinant(c.e.data()), c.determinant, 1e-12) << c.n;
}

TEST(Matrix, InverseInPlaceInSinglePrecision) {
  const struct {
    int n;
    std::vector<float> e, inverse;
  } cases[] = {
      {2, {2, 0, 0, 4}, {0.5f, 0, 0, 0.25f}},
      {2, {1, 2, 3, 4}, {-2, 1, 1.5f, -0.5f}},
      {3, {0, 1, 0, 1, 0, 0, 0, 0, 1}, {0, 1, 0, 1, 0, 0, 0, 0, 1}},
  };
  for (const auto& c : cases) {
    std::vector<float> e = c.e;
    ASSERT_TRUE(OfOrder(c.n).Inverse(e.data())) << c.n;
    for (size_t k = 0; k < e.size(); ++k) EXPECT_NEAR(e[k], c.inverse[k], 1e-6) << c.n << " element " << k;
  }
}

TEST(Matrix, TenByTenAgainstTheProductInDouble) {
  std::vector<float> e(100);
  for (int i = 0; i < 10; ++i)
    for (int j = 0; j < 10; ++j) e[i * 10 + j] = static_cast<float>(1.0 / (i + j + 1) + (i == j ? 1 : 0));
  Eigen::MatrixXd a(10, 10);
  // Built from the stored floats and not from the formula, so that the rounding to float is not
  // counted as an error of the control.
  for (int k = 0; k < 100; ++k) a(k / 10, k % 10) = e[k];
  const Matrix m = OfOrder(10);
  // Has to come before Inverse, which replaces the elements in e.
  EXPECT_NEAR(m.Determinant(e.data()), a.determinant(), 1e-9 * std::fabs(a.determinant()));
  ASSERT_TRUE(m.Inverse(e.data()));
  Eigen::MatrixXd inverse(10, 10);
  for (int k = 0; k < 100; ++k) inverse(k / 10, k % 10) = e[k];
  EXPECT_LT((a * inverse - Eigen::MatrixXd::Identity(10, 10)).cwiseAbs().maxCoeff(), 1e-5);
}

TEST(Matrix, ASingularMatrixLeavesTheArray) {
  for (const std::vector<float>& singular : {std::vector<float>{1, 2, 2, 4}, std::vector<float>{0, 0, 0, 0}}) {
    std::vector<float> e = singular;
    EXPECT_FALSE(OfOrder(2).Inverse(e.data()));
    EXPECT_EQ(e, singular);
  }
}

TEST(Matrix, AnInverseBeyondSinglePrecisionIsAnOverflowAndLeavesTheArray) {
  // 1e-39 is a float above zero, but its reciprocal 1e39 is beyond the largest float of about
  // 3.4e38.
  const std::vector<float> nearlySingular = {1e-39f, 0, 0, 1e-39f};
  std::vector<float> e = nearlySingular;
  EXPECT_THROW(OfOrder(2).Inverse(e.data()), Module1::RuntimeFailure);
  EXPECT_EQ(e, nearlySingular);
}

TEST(Matrix, AnOrderOutsideOneToTenComputesNothing) {
  std::vector<float> e = {1, 0, 0, 1};
  // The order 11 would mean 121 elements where e has four, so it has to be refused before the
  // array is read.
  for (int n : {0, -1, 11}) {
    EXPECT_EQ(OfOrder(n).Determinant(e.data()), 0) << n;
    EXPECT_FALSE(OfOrder(n).Inverse(e.data())) << n;
  }
}

}  // namespace
