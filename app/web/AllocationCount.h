// Counts the browser build's heap allocations (every operator new), so that the browser benchmark can tell
// how many a frame made: a steady frame, drawing included, makes none. The count costs one add a call.
#pragma once

namespace AllocationCount {

long Total();

}  // namespace AllocationCount
