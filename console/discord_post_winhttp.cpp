/*
 * Posts a body to the webhook with WinHTTP. Each post splits the address, opens a session, a
 * connection and a request in turn, sends the body and reads only the status of the reply. The
 * three handles close themselves in reverse order on every return, and each failure becomes an
 * answer with a short reason, none of which quotes the address.
 */
#include "discord_post.h"

#include <windows.h>
#include <winhttp.h>

#include <memory>
#include <string>

namespace {

// WinHTTP handles need their own close function, not CloseHandle. HINTERNET is a void pointer, so
// it fits a unique_ptr to void, which skips the call for null.
struct SInternetClose {
    void operator()(HINTERNET hInternet) const { WinHttpCloseHandle(hInternet); }
};
using CInternet = std::unique_ptr<void, SInternetClose>;

// WinHTTP counts in milliseconds: 15 seconds become 15000.
constexpr int kTimeoutMs = static_cast<int>(kDiscordPostTimeoutSeconds) * 1000;

// Call it directly after the call that failed, since a later API call can replace the thread's
// last error. In Post the text is built before the handles close.
std::string LastErrorWhy() {
    return "no connection (WinHTTP error " + std::to_string(GetLastError()) + ")";
}

class CWinHttpPoster final : public CDiscordPoster {
public:
    // A webhook's address is ASCII: each byte widens to its character.
    explicit CWinHttpPoster(const std::string& strUrl) : m_strUrl(strUrl.begin(), strUrl.end()) {}

    SDiscordAnswer Post(const std::string& body) override {
        URL_COMPONENTS parts{};
        parts.dwStructSize = sizeof(parts);
        // A length of -1 with a null pointer asks WinHttpCrackUrl to point into m_strUrl, not to
        // copy. The parts therefore have no terminating zero of their own and are copied below by
        // length.
        parts.dwHostNameLength = static_cast<DWORD>(-1);
        parts.dwUrlPathLength = static_cast<DWORD>(-1);
        parts.dwExtraInfoLength = static_cast<DWORD>(-1);
        if (!WinHttpCrackUrl(m_strUrl.c_str(), 0, 0, &parts)) {
            return {false, "no connection (the webhook's address is no URL)"};
        }
        const std::wstring host(parts.lpszHostName, parts.dwHostNameLength);
        // The query is split off as extra info and must be joined on again: "/a" and "?b=1" give
        // "/a?b=1".
        const std::wstring path = std::wstring(parts.lpszUrlPath, parts.dwUrlPathLength) +
                                  std::wstring(parts.lpszExtraInfo, parts.dwExtraInfoLength);
        const CInternet session(WinHttpOpen(L"Brindle", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY,
                                            WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0));
        if (!session) {
            return {false, LastErrorWhy()};
        }
        // Set on the session before the connection and the request are made, as these take their
        // limits from it.
        WinHttpSetTimeouts(session.get(), kTimeoutMs, kTimeoutMs, kTimeoutMs, kTimeoutMs);
        const CInternet connection(WinHttpConnect(session.get(), host.c_str(), parts.nPort, 0));
        // The port alone doesn't turn on TLS; the request needs this flag, chosen by the address's
        // scheme.
        const DWORD secure = parts.nScheme == INTERNET_SCHEME_HTTPS ? WINHTTP_FLAG_SECURE : 0;
        // A failed connection leaves the request null too, so the one test below covers both.
        const CInternet request(connection
                                    ? WinHttpOpenRequest(connection.get(), L"POST", path.c_str(),
                                                         nullptr, WINHTTP_NO_REFERER,
                                                         WINHTTP_DEFAULT_ACCEPT_TYPES, secure)
                                    : nullptr);
        const wchar_t kHeaders[] = L"Content-Type: application/json\r\n";
        const DWORD nBody = static_cast<DWORD>(body.size());
        // The order matters, as a status can be queried only after the response has been received.
        // The header length of -1 lets WinHTTP measure the zero-terminated text, and the body's
        // size is given twice because all of it goes out with this call.
        if (!request ||
            !WinHttpSendRequest(request.get(), kHeaders, static_cast<DWORD>(-1L),
                                const_cast<char*>(body.data()), nBody, nBody, 0) ||
            !WinHttpReceiveResponse(request.get(), nullptr)) {
            return {false, LastErrorWhy()};
        }
        DWORD nStatus = 0;
        DWORD nSize = sizeof(nStatus);
        // The number flag makes WinHTTP store the status as a DWORD; without it the buffer would
        // receive text.
        if (!WinHttpQueryHeaders(
                request.get(), WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                WINHTTP_HEADER_NAME_BY_INDEX, &nStatus, &nSize, WINHTTP_NO_HEADER_INDEX)) {
            return {false, LastErrorWhy()};
        }
        if (nStatus < 200 || nStatus > 299) {
            return {false, "HTTP " + std::to_string(nStatus)};
        }
        return {true, {}};
    }

private:
    const std::wstring m_strUrl;
};

} // namespace

// The constructor widens the address into a new string, so there is nothing to gain from moving
// the argument.
std::unique_ptr<CDiscordPoster> MakeDiscordPoster(std::string strWebhookUrl) {
    return std::make_unique<CWinHttpPoster>(strWebhookUrl);
}
