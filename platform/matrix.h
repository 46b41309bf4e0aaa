#pragma once
// The matrix control of the linear-equation window (`CBMath1`): the determinant and the
// inverse of an n × n single-precision matrix held row by row in a flat array (element (i, j)
// at i × n + j), computed in double by LU decomposition with partial pivoting; the inverse is
// handed back rounded to single precision.
//
// Members:
//   1, 2, 3  the size: the window sets all three to the order n before every computation;
//            each sets the order
//   12 the determinant, 11 the inverse in place
namespace Platform {

class Matrix {
 public:
  static constexpr int kRows = 1, kColumns = 2, kOrder = 3;
  static constexpr int kMaxOrder = 10;

  // kRows, kColumns or kOrder: the order n (outside 1..kMaxOrder 0: nothing is computed).
  void SetProperty(int member, int value);

  // The determinant of elements 0..n × n - 1 of e, in double.
  double Determinant(const float* e) const;
  // Replaces elements 0..n × n - 1 of e by the inverse, rounded to single precision. False,
  // with e unchanged, when the matrix is singular (a determinant of 0 or not finite). An
  // element beyond single precision (or not finite) is an "Overflow" run-time failure, e
  // unchanged.
  bool Inverse(float* e) const;

 private:
  int order_ = 0;
};

}  // namespace Platform
