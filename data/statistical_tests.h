#pragma once
// The t, F and chi-square tests of the test window: the statistic, the critical value at the
// danger rate (5 or 1 per cent) and the verdict, from the figures typed into the boxes or from
// columns of the recorded-data store. Single precision throughout, as the window shows them.
// The window reads its boxes with LeadingNumber, calls one of these and writes the outcome:
// the store-mode rows with PlainNumText(v, kSingleDigits), then, when message is 0, the
// statistic and critical value with PatternText and the verdict.
// A value beyond single precision (typed, summed or computed) is a run-time failure (Overflow).
#include <cstdint>
#include <optional>
#include <string>

#include "engine/recordstore.h"

namespace Data {

// A column of the store as a row of boxes shows it: mean, standard deviation (divisor N), count.
struct SampleFigures {
  float mean = 0;
  float deviation = 0;
  int16_t count = 0;
};

struct TestOutcome {
  // 0 when the test ran; otherwise the message to show, and the result area keeps what it has.
  int16_t message = 0;
  float statistic = 0;
  float critical = 0;
  // The test's first verdict text when the statistic is greater than the critical value, else its
  // second.
  std::string verdict;
  // Store mode: the figures for the Population row (F test only) and the Sample row, to be written
  // also when a refusal followed their computation.
  std::optional<SampleFigures> population, sample;
};

// LeadingNumber of Text1, Text2, Text4, Text5 and Text6. A negative deviation is not given; the
// test uses the one deviation that is given.
struct TTestBoxes {
  double populationMean = 0;
  double populationDeviation = 0;
  double sampleMean = 0;
  double sampleDeviation = 0;
  double sampleCount = 0;
};

// LeadingNumber of Text2, Text3 (the first sample) and Text5, Text6 (the second).
struct FTestBoxes {
  double firstDeviation = 0;
  double firstCount = 0;
  double secondDeviation = 0;
  double secondCount = 0;
};

// Box mode.
TestOutcome TTest(const TTestBoxes& boxes, int16_t rate);
TestOutcome FTest(const FTestBoxes& boxes, int16_t rate);

// Store mode: dimension is LeadingNumber of the statistics window's dimension box (1 names the
// store's first column). The t test takes the population figures of Text1 and Text2 and the
// sample from that column (its deviation written as -1 when the population deviation is given);
// the F test compares that column with the next one.
TestOutcome TTestFromStore(double populationMean, double populationDeviation, double dimension,
                           const Module1::RecordStoreData& store, int16_t rate);
TestOutcome FTestFromStore(double dimension, const Module1::RecordStoreData& store, int16_t rate);

// Observed values in the store's first column against expected ones in its second; the degrees of
// freedom from the two count boxes (LeadingNumber of Text3 and Text6).
TestOutcome ChiSquareTest(double firstCount, double secondCount, const Module1::RecordStoreData& store,
                          int16_t rate);

}  // namespace Data
