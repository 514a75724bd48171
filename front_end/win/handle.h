// Owners of one Win32 handle each, which close it once: the owner is null
// when it holds nothing, and closing an empty owner does nothing.
#pragma once

#include <utility>

#include <windows.h>

template <typename THandle, auto CloseFunction> class CUniqueHandle {
public:
    CUniqueHandle() = default;
    explicit CUniqueHandle(THandle hHandle) : m_hHandle(hHandle) {}
    ~CUniqueHandle() { Close(); }
    CUniqueHandle(CUniqueHandle&& other) noexcept
        : m_hHandle(std::exchange(other.m_hHandle, nullptr)) {}
    CUniqueHandle& operator=(CUniqueHandle&& other) noexcept {
        if (this != &other) {
            Close();
            m_hHandle = std::exchange(other.m_hHandle, nullptr);
        }
        return *this;
    }
    CUniqueHandle(const CUniqueHandle&) = delete;
    CUniqueHandle& operator=(const CUniqueHandle&) = delete;

    THandle Get() const { return m_hHandle; }
    explicit operator bool() const { return m_hHandle != nullptr; }

    // Gives the handle up to whoever closes it now.
    [[nodiscard]] THandle Release() { return std::exchange(m_hHandle, nullptr); }

    void Close() {
        if (m_hHandle != nullptr) {
            CloseFunction(m_hHandle);
            m_hHandle = nullptr;
        }
    }

private:
    THandle m_hHandle = nullptr;
};

// A kernel handle: a thread, a process, a file.
using CHandle = CUniqueHandle<HANDLE, &CloseHandle>;
