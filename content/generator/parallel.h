#pragma once
// Runs independent generation tasks on a few threads. The first failure is rethrown once all
// started tasks have ended; tasks not yet started are then skipped.

#include <functional>
#include <vector>

namespace content {

void runInParallel(const std::vector<std::function<void()>>& tasks, int threads);

} // namespace content
