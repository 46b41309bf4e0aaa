#pragma once
// Whole-number work of the primes window: the number of a box, prime factors, the trial
// division of the prime list, Euclid's greatest common measure and the least common multiple.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Analysis {

// The 32-bit number a box's text spells, rounded half to even. A text that spells no number is
// a "Type mismatch" failure, a number outside the 32-bit range an "Overflow" failure.
int32_t BoxNumber(std::string_view text);

struct PrimeFactor {
  int32_t prime;
  int16_t exponent;
};

// The prime factors of n in increasing order; none when n is below 2. Divisors are tried from
// 2 up to the rounded square root of n, whatever is left above it is the last factor.
std::vector<PrimeFactor> FactorIntoPrimes(int32_t n);
// " 2＾ 3" for a repeated factor, " 5" for a single one.
std::string FactorLine(const PrimeFactor& factor);

// The prime list's test of a candidate k >= 2: no trial divisor 2, 3, 5, 7, 9, ... up to the
// rounded square root of k divides it (so 2 itself does not pass: the list writes it first).
bool PassesTrialDivision(int32_t k);
// The line after the list: " 4 個ある" for four primes.
std::string PrimeCountLine(int32_t count);
// The most lines the prime list holds: up to 2147483647 it would run to about 100 million.
inline constexpr int kMaxPrimeListLines = 1000000;
// The failure that ends a prime list with no room for one more line, in each language.
inline constexpr const char* kPrimeListFull = "The list is full: no more lines can be added";
inline constexpr const char* kPrimeListFullJapanese = "リストが一杯です。これ以上行を追加できません";

// Euclid's algorithm on a >= b >= 1; after every step stepDone() is asked whether to go on.
// False when it said no: the run stopped.
bool GreatestCommonMeasure(int32_t a, int32_t b, const std::function<bool()>& stepDone, int32_t& measure);
// (larger / measure) * smaller in 32 bits; beyond the range an "Overflow" failure.
int32_t LeastCommonMultiple(int32_t larger, int32_t smaller, int32_t measure);

}  // namespace Analysis
