#pragma once

namespace sorvanta {

// The page zoom's fixed steps, 25% to 500%: the next one up (`direction` > 0)
// or down from `factor`, which need not be a step itself; the end steps hold.
double nextZoomStep(double factor, int direction);

}  // namespace sorvanta
