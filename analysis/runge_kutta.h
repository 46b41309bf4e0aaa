#pragma once
// Initial-value problems of first and second order by the simple one-step method or the
// classical fourth-order Runge-Kutta method, and the simultaneous pair y' = f, z' = g by
// Runge-Kutta, with the exact operation orders the differential window draws by.
#include <cstdint>
#include <functional>

#include "analysis/difference_quotients.h"

namespace Differential {

enum class Method : int8_t { SimpleStep, RungeKutta };

// One evaluation of a right-hand side: f(x; y, v), v being y' (second order) or z (the pair).
using RightHandSide = std::function<double(double x, double y, double v)>;

// Where a solver stands: x, y, v = y' and the function value its last evaluation gave.
struct SolverState {
  double x = 0, y = 0, v = 0, fLast = 0;
};

// One step of the rule of the method and order (1: y' = f(x; y), 2: y'' = f(x; y, y')); the
// new x is x + h, the abscissa last handed to f. An overflow is a run-time failure.
void Advance(Method method, int order, double h, SolverState& state, const RightHandSide& f);

// The whole course of a solver from (XMin, y0, v0): the first point, N steps with a point
// after each, and in the first-order phase plane the last point (y, f_last). y over x is
// stored as (x, y, 0) under a two-column header; the phase plane, read before every point,
// stores nothing.
void Solve(Method method, int order, const Range& range, double y0, double v0, const RightHandSide& f,
           const std::function<bool()>& phasePlane, const PointSink& sink);

// Where the pair stands.
struct PairState {
  double x = 0, y = 0, z = 0;
};

// One Runge-Kutta step of y' = f(x; y, z), z' = g(x; y, z): eight evaluations, f before g
// at every stage.
void AdvancePair(double h, PairState& state, const RightHandSide& f, const RightHandSide& g);

// Hands one point of the pair: the curves y and z over x, or the phase point (y, z).
using PairPlot = std::function<void(int16_t index, const PairState& state, bool phase)>;

// The course of the pair from (XMin, y0, z0): the first point and N steps with a point after
// each; two curves are stored as (x, y, z) under a three-column header, the phase curve is not.
void SolvePair(const Range& range, double y0, double z0, const RightHandSide& f, const RightHandSide& g,
               const std::function<bool()>& phasePlane, const PairPlot& plot, const std::function<bool()>& proceed);

}  // namespace Differential
