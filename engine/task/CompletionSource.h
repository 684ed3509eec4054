#pragma once
// A task completed by hand. The first completion wins; later ones are ignored.
// When the last copy of a source goes away without completing, its task is cancelled, so that no
// awaiter is left waiting on a promise nobody can keep.
#include <memory>

#include "engine/task/Task.h"

namespace engine {

template <typename T = void>
class CompletionSource {
public:
    CompletionSource() : owner_(std::make_shared<Owner>()) {}

    Task<T> task() const { return Task<T>(owner_->state); }
    bool IsCompleted() const { return owner_->state->done(); }

    template <typename... U>
    bool TrySetResult(U&&... v) const {
        return owner_->state->TrySetResult(std::forward<U>(v)...);
    }
    bool TrySetException(std::exception_ptr e) const { return owner_->state->TrySetException(e); }
    bool TrySetCanceled() const {
        return owner_->state->TrySetException(
            std::make_exception_ptr(OperationCanceledException()));
    }

private:
    struct Owner {
        std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
        ~Owner() {
            if (!state->done())
                state->TrySetException(std::make_exception_ptr(OperationCanceledException(
                    "The completion source was dropped before it completed.")));
        }
    };
    std::shared_ptr<Owner> owner_;
};

}  // namespace engine
