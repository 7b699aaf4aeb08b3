#include "core/ZoomSteps.h"

#include <array>

namespace sorvanta {

namespace {
constexpr std::array Steps{0.25, 0.33, 0.5, 0.67, 0.75, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0, 5.0};
// Closer than this counts as on the step, so rounding in the engine never skips one.
constexpr double Tolerance = 0.005;
}  // namespace

double nextZoomStep(double factor, int direction)
{
    if (direction > 0) {
        for (double step : Steps)
            if (step > factor + Tolerance)
                return step;
        return Steps.back();
    }
    for (auto it = Steps.rbegin(); it != Steps.rend(); ++it)
        if (*it < factor - Tolerance)
            return *it;
    return Steps.front();
}

}  // namespace sorvanta
