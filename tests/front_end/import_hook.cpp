/*
 * Redirects one imported function by overwriting its pointer in the program's own import table.
 * The constructor finds the slot that holds the function's address, keeps that pointer and writes
 * the replacement; the destructor writes the kept pointer back. Calls from DLLs go through their
 * own tables and are not redirected.
 */
#include "import_hook.h"

namespace {

// The slot of this program's import address table that holds pFunction.
void** FindImportSlot(void* pFunction) {
    auto* pBase = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
    const auto* pDos = reinterpret_cast<const IMAGE_DOS_HEADER*>(pBase);
    const auto* pNt = reinterpret_cast<const IMAGE_NT_HEADERS*>(pBase + pDos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports =
        pNt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto* pDll = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(pBase + imports.VirtualAddress);
         pDll->Name != 0; ++pDll) {
        for (auto* pThunk = reinterpret_cast<IMAGE_THUNK_DATA*>(pBase + pDll->FirstThunk);
             pThunk->u1.Function != 0; ++pThunk) {
            // The loader has filled this table with resolved addresses, so the match is by
            // address, not by name.
            if (reinterpret_cast<void*>(pThunk->u1.Function) == pFunction) {
                return reinterpret_cast<void**>(&pThunk->u1.Function);
            }
        }
    }
    return nullptr;
}

void WriteSlot(void** pSlot, void* pValue) {
    DWORD nOldProtection = 0;
    // The slot can lie on a read-only page, where the write would fault.
    VirtualProtect(pSlot, sizeof(void*), PAGE_READWRITE, &nOldProtection);
    *pSlot = pValue;
    VirtualProtect(pSlot, sizeof(void*), nOldProtection, &nOldProtection);
}

} // namespace

CImportHook::CImportHook(const wchar_t* pszDll, const char* pszFunction, void* pReplacement) {
    const HMODULE hDll = GetModuleHandleW(pszDll);
    void* pFunction =
        hDll == nullptr ? nullptr : reinterpret_cast<void*>(GetProcAddress(hDll, pszFunction));
    m_pSlot = pFunction == nullptr ? nullptr : FindImportSlot(pFunction);
    if (m_pSlot != nullptr) {
        m_pOriginal = *m_pSlot;
        WriteSlot(m_pSlot, pReplacement);
    }
}

CImportHook::~CImportHook() {
    if (m_pSlot != nullptr) {
        WriteSlot(m_pSlot, m_pOriginal);
    }
}
