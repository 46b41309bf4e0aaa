/*
 * Factors a double copy of the caller's floats by pivoted LU to get the determinant or the
 * inverse; both use the order stored by SetProperty, and order 0 makes them return 0 or false.
 */
#include "platform/matrix.h"

#include <Eigen/Dense>
#include <cmath>

#include "engine/runtime_failure.h"

namespace Platform {
namespace {

using RowMajor = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

RowMajor FromArray(const float* e, int n) {
  return Eigen::Map<const Eigen::Matrix<float, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>>(e, n, n)
      .cast<double>();
}

}  // namespace

void Matrix::SetProperty(int member, int value) {
  // An order of 11 is stored as 0, which keeps Inverse within the 100 elements of its result
  // buffer.
  if (member == kRows || member == kColumns || member == kOrder) order_ = value >= 1 && value <= kMaxOrder ? value : 0;
}

double Matrix::Determinant(const float* e) const {
  if (order_ == 0) return 0;
  return Eigen::PartialPivLU<RowMajor>(FromArray(e, order_)).determinant();
}

bool Matrix::Inverse(float* e) const {
  if (order_ == 0) return false;
  const Eigen::PartialPivLU<RowMajor> lu(FromArray(e, order_));
  const double det = lu.determinant();
  if (det == 0 || !std::isfinite(det)) return false;
  const RowMajor inverse = lu.inverse();
  // Results wait here until every element has passed, because a failure midway must leave e
  // unchanged.
  float result[kMaxOrder * kMaxOrder];
  for (int k = 0; k < order_ * order_; ++k) {
    const double v = inverse.data()[k];
    if (!std::isfinite(v)) Module1::Fail(Module1::kOverflow);
    result[k] = Module1::CheckedSingle(v);
  }
  for (int k = 0; k < order_ * order_; ++k) e[k] = result[k];
  return true;
}

}  // namespace Platform
