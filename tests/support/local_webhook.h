// A webhook of our own on 127.0.0.1 for the posting tests: it answers each
// POST with the next status of its script (204 once the script is spent) and
// keeps what it was sent. One connection at a time, as a poster sends. POSIX
// sockets, or Winsock under Wine.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SWebhookPost {
    std::string m_strPath;
    std::string m_strContentType;
    std::string m_strBody;
    int m_nStatus = 0; // what it answered
};

class CLocalWebhook {
public:
    explicit CLocalWebhook(std::vector<int> statuses = {});
    ~CLocalWebhook();
    CLocalWebhook(const CLocalWebhook&) = delete;
    CLocalWebhook& operator=(const CLocalWebhook&) = delete;

    // http://127.0.0.1:PORT/api/webhooks/4242/SECRET
    const std::string& Url() const { return m_strUrl; }
    std::vector<SWebhookPost> Posts() const;
    // The bodies of the posts it answered with a 2xx status.
    std::vector<std::string> TakenBodies() const;

    // An address on 127.0.0.1 where nothing listens: a post is refused.
    static std::string RefusingUrl();

    // The token in every Url(), for checking that none is printed or stored.
    static constexpr const char* kSecret = "s3cr3t-T0ken-of-the-hook";

    // A socket as both systems number them.
    using CSocket = std::uintptr_t;

private:
    void Serve();
    void Answer(CSocket nConnection);

    CSocket m_nListener;
    std::atomic<bool> m_bStop{false};
    std::string m_strUrl;
    mutable std::mutex m_mutex;
    std::vector<int> m_statuses;
    std::vector<SWebhookPost> m_posts;
    std::thread m_server;
};
