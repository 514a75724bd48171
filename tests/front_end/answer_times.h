// How fast a window answers: round trips of WM_NULL to its thread, in
// milliseconds, collected while something else keeps it busy.
#pragma once

#include <vector>

#include <windows.h>

class CAnswerTimes {
public:
    void Probe(HWND hWindow);
    double Max() const;
    // One line: the count, median, 99th percentile, maximum and how many took
    // over 100 ms.
    void Print(const char* pszWhen) const;

private:
    std::vector<double> m_times;
};
