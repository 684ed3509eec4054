#pragma once
// RunOnWorker: the job runs on a worker thread; its result or failure is handed back to the main
// thread, which completes the task. The task state is only ever touched on the main thread.
#include <memory>
#include <optional>

namespace engine {

template <typename Fn>
auto RunOnWorker(Fn fn) -> Task<std::invoke_result_t<Fn>> {
    using T = std::invoke_result_t<Fn>;
    auto state = std::make_shared<detail::TaskState<T>>();
    TaskScheduler& scheduler = TaskScheduler::Current();
    scheduler.RunOnWorkerThread([fn = std::move(fn), state, &scheduler]() mutable {
        std::exception_ptr error;
        if constexpr (std::is_void_v<T>) {
            try {
                fn();
            } catch (...) {
                error = std::current_exception();
            }
            scheduler.Post([state, error] {
                if (error) state->TrySetException(error);
                else state->TrySetResult();
            });
        } else {
            std::optional<T> result;
            try {
                result.emplace(fn());
            } catch (...) {
                error = std::current_exception();
            }
            scheduler.Post([state, error, result = std::move(result)]() mutable {
                if (error) state->TrySetException(error);
                else state->TrySetResult(std::move(*result));
            });
        }
    });
    return Task<T>(state);
}

}  // namespace engine
