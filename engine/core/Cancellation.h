#pragma once
// Cooperative cancellation. A source owns the decision; tokens are cheap copies that can be asked
// or subscribed to. A default token can never be cancelled.
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace engine {

// Raised into a task whose wait was cancelled. Detached tasks do not log it.
class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
    explicit OperationCanceledException(const std::string& what) : std::runtime_error(what) {}
};

namespace detail {
struct CancellationState {
    bool cancelled = false;
    std::vector<std::function<void()>> callbacks;
};
}  // namespace detail

class CancellationToken {
public:
    CancellationToken() = default;
    bool IsCancellationRequested() const { return state_ && state_->cancelled; }
    bool CanBeCanceled() const { return state_ != nullptr; }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceledException();
    }
    // Runs at once if already cancelled.
    void Register(std::function<void()> callback) const;

    static CancellationToken None() { return {}; }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> s)
        : state_(std::move(s)) {}
    std::shared_ptr<detail::CancellationState> state_;
};

class CancellationTokenSource {
public:
    CancellationTokenSource() : state_(std::make_shared<detail::CancellationState>()) {}
    CancellationToken Token() const { return CancellationToken(state_); }
    bool IsCancellationRequested() const { return state_->cancelled; }
    void Cancel();

private:
    std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace engine
