#pragma once
// The two axis angles of the 3-D views, in degrees, as the Axis Angle dialog stores them.
#include <string>
#include <string_view>

namespace Plots {

// Reads both texts as numbers and stores them: each kept in 0 .. 180, and both back to 20 and 30
// when their sum is above 180. A text that holds no number, is empty or lies beyond the Double
// range stores nothing: both angles are kept.
void DecideAxisAngles(std::string_view xText, std::string_view yText, double& angleX, double& angleY);

// An angle as the dialog's boxes show it: "20", "12.5", "0.5".
std::string AngleText(double angle);

}  // namespace Plots
