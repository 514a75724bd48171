// Owns one kernel handle (a thread, a process, a file) and closes it once.
#pragma once

#include <utility>

#include <windows.h>

class CHandle {
public:
    CHandle() = default;
    explicit CHandle(HANDLE hHandle) : m_hHandle(hHandle) {}
    ~CHandle() { Close(); }
    CHandle(CHandle&& other) noexcept : m_hHandle(std::exchange(other.m_hHandle, nullptr)) {}
    CHandle& operator=(CHandle&& other) noexcept {
        if (this != &other) {
            Close();
            m_hHandle = std::exchange(other.m_hHandle, nullptr);
        }
        return *this;
    }
    CHandle(const CHandle&) = delete;
    CHandle& operator=(const CHandle&) = delete;

    HANDLE Get() const { return m_hHandle; }
    explicit operator bool() const { return m_hHandle != nullptr; }

    void Close() {
        if (m_hHandle != nullptr) {
            CloseHandle(m_hHandle);
            m_hHandle = nullptr;
        }
    }

private:
    HANDLE m_hHandle = nullptr;
};
