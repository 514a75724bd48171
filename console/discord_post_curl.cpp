#include "discord_post.h"

#include <curl/curl.h>

#include <memory>
#include <string>

namespace {

struct SCurlCleanup {
    void operator()(CURL* pCurl) const { curl_easy_cleanup(pCurl); }
};
struct SHeadersCleanup {
    void operator()(curl_slist* pHeaders) const { curl_slist_free_all(pHeaders); }
};
using CCurl = std::unique_ptr<CURL, SCurlCleanup>;
using CCurlHeaders = std::unique_ptr<curl_slist, SHeadersCleanup>;

// Discord's answer is not ours to print: stdout holds the report.
std::size_t DropAnswer(char*, std::size_t nSize, std::size_t nCount, void*) {
    return nSize * nCount;
}

class CCurlPoster final : public CDiscordPoster {
public:
    explicit CCurlPoster(std::string strUrl) : m_strUrl(std::move(strUrl)) {}

    SDiscordAnswer Post(const std::string& body) override {
        const CCurl pCurl(curl_easy_init());
        curl_slist* pList = curl_slist_append(nullptr, "Content-Type: application/json");
        // No "Expect: 100-continue" round trip before a long body.
        pList = pList != nullptr ? curl_slist_append(pList, "Expect:") : nullptr;
        const CCurlHeaders pHeaders(pList);
        if (!pCurl || !pHeaders) {
            return {false, "no connection (out of memory)"};
        }
        CURL* const curl = pCurl.get();
        curl_easy_setopt(curl, CURLOPT_URL, m_strUrl.c_str());
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, pHeaders.get());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, DropAnswer);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, kDiscordPostTimeoutSeconds);
        // Ctrl-C is the scan's; no signal of curl's own for its timeouts.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        // curl_easy_strerror's words name no address, unlike the error buffer's.
        if (const CURLcode code = curl_easy_perform(curl); code != CURLE_OK) {
            return {false, "no connection (" + std::string(curl_easy_strerror(code)) + ")"};
        }
        long nStatus = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &nStatus);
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
