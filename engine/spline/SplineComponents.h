#pragma once

namespace engine {

// Makes the spline components known to data files by name.
void RegisterSplineComponents();

}  // namespace engine
