/*
 * Guards one slot with an atomic flag: a single exchange both tests and takes it, and destroying
 * the pass clears it.
 */
#include "scan/one_in_flight.h"

CFlightPass::~CFlightPass() {
    if (m_pInFlight) {
        m_pInFlight->store(false, std::memory_order_release);
    }
}

std::optional<CFlightPass> COneInFlight::TryTake() const {
    if (m_pInFlight->exchange(true, std::memory_order_acq_rel)) {
        return std::nullopt;
    }
    return CFlightPass(m_pInFlight);
}
