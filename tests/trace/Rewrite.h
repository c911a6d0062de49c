// Whether test_trace was started with --rewrite: record the golden traces anew instead of comparing with
// them.
#pragma once

namespace trace {

bool Rewriting();

}  // namespace trace
