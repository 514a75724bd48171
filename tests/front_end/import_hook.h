// Puts a function of ours in place of one that this program imports from a
// DLL, for as long as the hook lives: a test sees what our code hands the
// system, as the system receives it.
#pragma once

#include <windows.h>

class CImportHook {
public:
    // Takes pszFunction of pszDll out of this program's import table for
    // pReplacement; Hooked() is false when the program does not import it.
    CImportHook(const wchar_t* pszDll, const char* pszFunction, void* pReplacement);
    ~CImportHook();
    CImportHook(const CImportHook&) = delete;
    CImportHook& operator=(const CImportHook&) = delete;

    bool Hooked() const { return m_pSlot != nullptr; }
    // The function the import table held, for the replacement to call on.
    void* Original() const { return m_pOriginal; }

private:
    void** m_pSlot = nullptr;
    void* m_pOriginal = nullptr;
};
