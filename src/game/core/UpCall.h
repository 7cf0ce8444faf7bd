// A call from a lower layer of the game into a higher one, made without including the higher layer. The
// lower layer owns the slot (an `inline constinit` variable, so it is ready before any installation) and
// says what a call does while the slot is empty; the higher layer fills the slot at program start-up, from
// the source file that defines what the answer uses, with a namespace-scope UpCallInstall.
#pragma once

#include <utility>

template <typename Signature>
class UpCall;

template <typename Result, typename... Args>
class UpCall<Result(Args...)> {
public:
    using Answer = Result (*)(Args...);

    constexpr UpCall() = default;

    // Whether an answer is installed.
    explicit operator bool() const { return answer_ != nullptr; }
    // The installed answer's result, or `otherwise` while the slot is empty.
    template <typename Otherwise>
    Result callOr(Otherwise&& otherwise, Args... args) const {
        if (answer_ == nullptr) return Result(std::forward<Otherwise>(otherwise));
        return answer_(std::forward<Args>(args)...);
    }
    // Calls the installed answer, if there is one.
    void callIfAny(Args... args) const {
        if (answer_ != nullptr) answer_(std::forward<Args>(args)...);
    }

    // Replaces the answer (null empties the slot) and returns the one it replaced.
    Answer install(Answer answer) { return std::exchange(answer_, answer); }

private:
    Answer answer_ = nullptr;
};

// Installs an answer when made; for namespace-scope installations in the higher layer's source file.
struct UpCallInstall {
    template <typename Signature>
    UpCallInstall(UpCall<Signature>& slot, typename UpCall<Signature>::Answer answer) {
        slot.install(answer);
    }
};
