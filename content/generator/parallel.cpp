/*
 * Runs tasks on up to `threads` threads, the caller among them, each worker taking the next index
 * from a shared atomic counter. The first exception is kept under a mutex and rethrown after all
 * threads join; once any task fails, workers take no new tasks.
 */
#include "content/generator/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

namespace content {

void runInParallel(const std::vector<std::function<void()>>& tasks, int threads)
{
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::exception_ptr firstError;
    std::mutex errorLock;
    auto worker = [&] {
        for (;;) {
            const std::size_t i = next++;
            if (i >= tasks.size() || failed)
                return;
            try {
                tasks[i]();
            } catch (...) {
                std::lock_guard lock(errorLock);
                if (!firstError)
                    firstError = std::current_exception();
                failed = true;
            }
        }
    };
    // Between one thread and one per task: 8 threads for 3 tasks gives 3 (two started plus the
    // caller), and 0 gives 1.
    const int count = std::clamp(threads, 1, static_cast<int>(std::max<std::size_t>(tasks.size(), 1)));
    std::vector<std::thread> pool;
    for (int t = 1; t < count; ++t)
        pool.emplace_back(worker);
    worker();
    for (std::thread& t : pool)
        t.join();
    if (firstError)
        std::rethrow_exception(firstError);
}

} // namespace content
