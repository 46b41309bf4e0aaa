#pragma once
// Special functions of the expression language, each by its fixed approximation: the error
// function, the gamma function, the Bessel functions of the first and second kind and the
// Legendre polynomials. An argument outside a function's range sets outOfRange (otherwise
// cleared) and gives 0. An overflow, an invalid operation, an order that does not fit 16 bits
// or an index outside the Bessel table throws RuntimeFailure.
// The order of Jn, Yn and Pn is rounded to a 16-bit integer, halves to the even neighbour; it is
// converted after the range test of x, so an x out of range wins over an order out of 16 bits.

namespace Module1 {

// erf(a) for a >= 0.
double SpecialErf(double a, bool& outOfRange);
// Gamma(a) for 0 < a < 34.
double SpecialGamma(double a, bool& outOfRange);
// J_N(x) for 0 <= x <= 100 and N <= 100; from x = 0.0001 on N may not exceed the start index
// of the backward recurrence, and a negative N is a run-time failure.
double SpecialJn(double order, double x, bool& outOfRange);
// Y_N(x) for 0 <= x <= 100, any N; 0 for N < 0.
double SpecialYn(double order, double x, bool& outOfRange);
// P_N(x) for x >= 0 and N <= 100; 0 for N < 0.
double SpecialPn(double order, double x, bool& outOfRange);

}  // namespace Module1
