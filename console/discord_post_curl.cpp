/*
 * Posts a body to the webhook with libcurl, which is loaded while the program runs. The first post
 * opens the library and looks up its functions; later posts use the same table of pointers. Each
 * post builds its own curl handle and header list, sends, and turns the outcome into an answer
 * with success or a short reason. No post throws away the loaded library, which stays open until
 * the program ends.
 */
#include "discord_post.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <array>
#include <memory>
#include <string>

namespace {

// libcurl is opened at the first post, not linked in: binding it and the
// libraries it needs would cost every scan a few milliseconds at its start,
// and most scans post nothing.
class CCurlLibrary {
public:
    // Null where no libcurl is installed.
    static const CCurlLibrary* Get() {
        // A local static is initialised once, even if threads race to it. A null result is kept
        // too: libcurl installed during a run is not found until the next start.
        static const std::unique_ptr<const CCurlLibrary> pLibrary = Open();
        return pLibrary.get();
    }

    // decltype takes each signature from curl's header without calling the function, so nothing
    // has to be linked. The setopt and getinfo pointers are variadic: the compiler doesn't convert
    // their arguments, so each must already have the exact type curl reads, such as long or
    // curl_off_t.
    decltype(&curl_easy_init) m_pEasyInit = nullptr;
    decltype(&curl_easy_setopt) m_pEasySetopt = nullptr;
    decltype(&curl_easy_perform) m_pEasyPerform = nullptr;
    decltype(&curl_easy_getinfo) m_pEasyGetinfo = nullptr;
    decltype(&curl_easy_cleanup) m_pEasyCleanup = nullptr;
    decltype(&curl_easy_strerror) m_pEasyStrerror = nullptr;
    decltype(&curl_slist_append) m_pSlistAppend = nullptr;
    decltype(&curl_slist_free_all) m_pSlistFreeAll = nullptr;

private:
    struct SCloseLibrary {
        void operator()(void* pHandle) const { dlclose(pHandle); }
    };
    using CLibraryHandle = std::unique_ptr<void, SCloseLibrary>;

    // Tries the names in order and returns the first library that has every function needed.
    // RTLD_NOW makes a library with unresolved symbols fail here, not in the middle of a post.
    static std::unique_ptr<const CCurlLibrary> Open() {
        // Debian's OpenSSL and GnuTLS builds, then macOS's.
        constexpr std::array kNames = {"libcurl.so.4", "libcurl-gnutls.so.4", "libcurl.4.dylib"};
        for (const char* pszName : kNames) {
            CLibraryHandle handle(dlopen(pszName, RTLD_NOW | RTLD_LOCAL));
            if (!handle) {
                continue;
            }
            // The constructor is private, so make_unique can't call it.
            auto pLibrary = std::unique_ptr<CCurlLibrary>(new CCurlLibrary);
            if (pLibrary->Bind(handle.get())) {
                // Handed over only once everything is bound. If Bind fails, the local handle
                // closes the library at the end of this turn and the next name is tried.
                pLibrary->m_handle = std::move(handle);
                return pLibrary;
            }
        }
        return nullptr;
    }

    template <typename TFunction>
    static bool Find(void* pHandle, const char* pszName, TFunction& pFunction) {
        pFunction = reinterpret_cast<TFunction>(dlsym(pHandle, pszName));
        return pFunction != nullptr;
    }

    // All or nothing: the first missing name ends the chain with false. That is why Post calls the
    // pointers without testing them.
    bool Bind(void* pHandle) {
        return Find(pHandle, "curl_easy_init", m_pEasyInit) &&
               Find(pHandle, "curl_easy_setopt", m_pEasySetopt) &&
               Find(pHandle, "curl_easy_perform", m_pEasyPerform) &&
               Find(pHandle, "curl_easy_getinfo", m_pEasyGetinfo) &&
               Find(pHandle, "curl_easy_cleanup", m_pEasyCleanup) &&
               Find(pHandle, "curl_easy_strerror", m_pEasyStrerror) &&
               Find(pHandle, "curl_slist_append", m_pSlistAppend) &&
               Find(pHandle, "curl_slist_free_all", m_pSlistFreeAll);
    }

    CCurlLibrary() = default;

    // Keeps the library loaded for as long as the pointers above are in use; closing it would
    // leave them pointing at unmapped code.
    CLibraryHandle m_handle;
};

// Discord's answer is not ours to print: stdout holds the report.
std::size_t DropAnswer(char*, std::size_t nSize, std::size_t nCount, void*) {
    // curl takes any other count as a failed write and aborts the transfer. For a size of 1 and a
    // count of 512 this returns 512, so the whole piece counts as handled.
    return nSize * nCount;
}

class CCurlPoster final : public CDiscordPoster {
public:
    explicit CCurlPoster(std::string strUrl) : m_strUrl(std::move(strUrl)) {}

    SDiscordAnswer Post(const std::string& body) override {
        const CCurlLibrary* const pLib = CCurlLibrary::Get();
        if (pLib == nullptr) {
            return {false, "no connection (libcurl is not installed)"};
        }
        // The deleters are lambdas because the functions that free these objects are known only
        // through pLib.
        const auto cleanupCurl = [pLib](CURL* pCurl) { pLib->m_pEasyCleanup(pCurl); };
        const auto freeHeaders = [pLib](curl_slist* pList) { pLib->m_pSlistFreeAll(pList); };
        const std::unique_ptr<CURL, decltype(cleanupCurl)> pCurl(pLib->m_pEasyInit(), cleanupCurl);
        curl_slist* pList = pLib->m_pSlistAppend(nullptr, "Content-Type: application/json");
        // No "Expect: 100-continue" round trip before a long body.
        pList = pList != nullptr ? pLib->m_pSlistAppend(pList, "Expect:") : nullptr;
        const std::unique_ptr<curl_slist, decltype(freeHeaders)> pHeaders(pList, freeHeaders);
        if (!pCurl || !pHeaders) {
            return {false, "no connection (out of memory)"};
        }
        CURL* const curl = pCurl.get();
        pLib->m_pEasySetopt(curl, CURLOPT_URL, m_strUrl.c_str());
        pLib->m_pEasySetopt(curl, CURLOPT_HTTPHEADER, pHeaders.get());
        // curl copies neither the body nor the header list, so both must live until the transfer
        // is done. The size is passed explicitly, so curl doesn't search for a terminating zero.
        pLib->m_pEasySetopt(curl, CURLOPT_POSTFIELDS, body.data());
        pLib->m_pEasySetopt(curl, CURLOPT_POSTFIELDSIZE_LARGE,
                            static_cast<curl_off_t>(body.size()));
        pLib->m_pEasySetopt(curl, CURLOPT_WRITEFUNCTION, DropAnswer);
        pLib->m_pEasySetopt(curl, CURLOPT_TIMEOUT, kDiscordPostTimeoutSeconds);
        // Ctrl-C is the scan's; no signal of curl's own for its timeouts.
        pLib->m_pEasySetopt(curl, CURLOPT_NOSIGNAL, 1L);
        // curl_easy_strerror's words name no address, unlike the error buffer's.
        if (const CURLcode code = pLib->m_pEasyPerform(curl); code != CURLE_OK) {
            return {false, "no connection (" + std::string(pLib->m_pEasyStrerror(code)) + ")"};
        }
        // Must be a long, as curl writes one through the pointer.
        long nStatus = 0;
        pLib->m_pEasyGetinfo(curl, CURLINFO_RESPONSE_CODE, &nStatus);
        // A transfer counts as CURLE_OK whatever status the server sends, so the status needs its
        // own check: 204 is a success, 404 gives "HTTP 404".
        if (nStatus < 200 || nStatus > 299) {
            return {false, "HTTP " + std::to_string(nStatus)};
        }
        return {true, {}};
    }

private:
    const std::string m_strUrl;
};

} // namespace

std::unique_ptr<CDiscordPoster> MakeDiscordPoster(std::string strWebhookUrl) {
    return std::make_unique<CCurlPoster>(std::move(strWebhookUrl));
}
