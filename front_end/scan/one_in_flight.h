// One message of a kind in flight at a time, without waiting: the sender
// takes the pass before it posts and sends it inside the message; the
// receiver frees the message, which gives the pass back, whoever frees it (a
// post that failed too). The worker posts the newest open sets this way: a
// newer one waits with the worker until the window has shown the last.
// Without windows.h, so that a native test drives it from two threads.
#pragma once

#include <atomic>
#include <memory>
#include <optional>

// The taken pass; given back when destroyed.
class CFlightPass {
public:
    CFlightPass(CFlightPass&&) noexcept = default;
    CFlightPass& operator=(CFlightPass&&) = delete; // would lose the held pass
    CFlightPass(const CFlightPass&) = delete;
    CFlightPass& operator=(const CFlightPass&) = delete;
    ~CFlightPass();

private:
    friend class COneInFlight;
    explicit CFlightPass(std::shared_ptr<std::atomic<bool>> pInFlight)
        : m_pInFlight(std::move(pInFlight)) {}

    std::shared_ptr<std::atomic<bool>> m_pInFlight; // null once moved from
};

class COneInFlight {
public:
    // The pass, or none while another is out.
    std::optional<CFlightPass> TryTake() const;

private:
    // Shared with the passes, which may outlive this owner inside a message.
    std::shared_ptr<std::atomic<bool>> m_pInFlight = std::make_shared<std::atomic<bool>>(false);
};
