/*
 * Times how long a window's thread takes to handle an empty message and keeps each time for a
 * summary. Probe adds one sample per call; Max and Print read them without changing their order.
 */
#include "answer_times.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

void CAnswerTimes::Probe(HWND hWindow) {
    const auto asked = std::chrono::steady_clock::now();
    DWORD_PTR result = 0;
    // Blocks until the window answers or 10 seconds pass; a timeout is recorded like an answer,
    // with the time waited.
    SendMessageTimeoutW(hWindow, WM_NULL, 0, 0, SMTO_NORMAL, 10'000, &result);
    m_times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - asked).count());
}

double CAnswerTimes::Max() const {
    return m_times.empty() ? 0.0 : *std::max_element(m_times.begin(), m_times.end());
}

void CAnswerTimes::Print(const char* pszWhen) const {
    if (m_times.empty()) {
        std::printf("%s: no answers\n", pszWhen);
        return;
    }
    std::vector<double> sorted = m_times;
    std::sort(sorted.begin(), sorted.end());
    const auto over100 =
        std::count_if(sorted.begin(), sorted.end(), [](double ms) { return ms > 100; });
    // Both indexes stay in range for any count above 0: 200 samples give 100 and 198.
    std::printf("%s: %zu WM_NULL answers: median %.2f ms, 99th %.2f ms, max %.2f ms, %lld over "
                "100 ms\n",
                pszWhen, sorted.size(), sorted[sorted.size() / 2], sorted[sorted.size() * 99 / 100],
                sorted.back(), static_cast<long long>(over100));
}
