/*
 * Turns two typed texts into a bounded pair of angles, writing neither result until both texts
 * have been read.
 */
#include "plots/axis_angles.h"

#include "engine/numtext.h"
#include "engine/runtime_failure.h"

namespace Plots {

namespace {

bool ReadNumber(std::string_view text, double& value) {
  if (!Module1::IsNumberText(text)) return false;
  try {
    value = Module1::LeadingNumber(text);
  } catch (const Module1::RuntimeFailure&) {
    return false;  // beyond the Double range
  }
  return true;
}

double KeepInHalfTurn(double angle) {
  if (angle < 0) return 0;
  if (angle > 180) return 180;
  return angle;
}

}  // namespace

void DecideAxisAngles(std::string_view xText, std::string_view yText, double& angleX, double& angleY) {
  double x = 0, y = 0;
  if (!ReadNumber(xText, x) || !ReadNumber(yText, y)) return;
  angleX = KeepInHalfTurn(x);
  angleY = KeepInHalfTurn(y);
  // Tested after the limits are applied: 200 and -5 become 180 and 0 and are kept, while 100 and
  // 90 add up to 190 and fall back.
  if (angleY + angleX > 180) {
    angleX = 20;
    angleY = 30;
  }
}

std::string AngleText(double angle) { return Module1::PlainNumText(angle); }

}  // namespace Plots
