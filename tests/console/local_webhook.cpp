/*
 * Runs a small HTTP server on a thread of its own, on the loopback interface, which records the
 * requests it is sent and answers them with scripted statuses. The constructor binds and listens
 * before it starts the thread, so the URL can be posted to as soon as the object exists. The
 * thread takes one connection at a time, reads one request and closes it. The recorded posts are
 * shared with the test's thread under a mutex. The destructor wakes the thread through a pipe and
 * joins it before closing the descriptors it uses.
 */
#include "local_webhook.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace {

constexpr std::string_view kHeadEnd = "\r\n\r\n";

// A socket bound to 127.0.0.1 on a port the system picks; its port in nPort.
int BoundLocalSocket(int& nPort) {
    const int nSocket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t nLength = sizeof(address);
    // The port is still 0 here, which asks the system for a free one; getsockname then fills in
    // the port that bind chose.
    if (nSocket < 0 || bind(nSocket, reinterpret_cast<sockaddr*>(&address), nLength) != 0 ||
        getsockname(nSocket, reinterpret_cast<sockaddr*>(&address), &nLength) != 0) {
        std::abort(); // no test can run without it
    }
    nPort = ntohs(address.sin_port);
    return nSocket;
}

std::string UrlFor(int nPort) {
    return "http://127.0.0.1:" + std::to_string(nPort) + "/api/webhooks/4242/" +
           CLocalWebhook::kSecret;
}

// The value of header name in head, or "" ; names as curl and WinHTTP write them.
std::string HeaderValue(const std::string& head, std::string_view name) {
    // The leading line break stops a match inside another header's name; the search is
    // case-sensitive.
    const std::size_t at = head.find("\r\n" + std::string(name) + ": ");
    if (at == std::string::npos) {
        return {};
    }
    // The 4 counts the line break before the name and the colon and space after it.
    const std::size_t start = at + 4 + name.size();
    return head.substr(start, head.find("\r\n", start) - start);
}

} // namespace

CLocalWebhook::CLocalWebhook(std::vector<int> statuses) : m_statuses(std::move(statuses)) {
    int nPort = 0;
    m_nListener = BoundLocalSocket(nPort);
    if (listen(m_nListener, 8) != 0 || pipe(m_nStopPipe) != 0) {
        std::abort();
    }
    m_strUrl = UrlFor(nPort);
    m_server = std::thread(&CLocalWebhook::Serve, this);
}

CLocalWebhook::~CLocalWebhook() {
    const char stop = 1;
    (void)!write(m_nStopPipe[1], &stop, 1);
    m_server.join();
    close(m_nListener);
    close(m_nStopPipe[0]);
    close(m_nStopPipe[1]);
}

std::vector<SWebhookPost> CLocalWebhook::Posts() const {
    const std::lock_guard lock(m_mutex);
    return m_posts;
}

std::vector<std::string> CLocalWebhook::TakenBodies() const {
    std::vector<std::string> bodies;
    // Posts() gives a copy taken under the lock. Locking here as well would deadlock, since the
    // mutex is not recursive.
    for (const SWebhookPost& post : Posts()) {
        if (post.m_nStatus >= 200 && post.m_nStatus <= 299) {
            bodies.push_back(post.m_strBody);
        }
    }
    return bodies;
}

std::string CLocalWebhook::RefusingUrl() {
    int nPort = 0;
    close(BoundLocalSocket(nPort)); // bound, never listening, then let go
    return UrlFor(nPort);
}

void CLocalWebhook::Serve() {
    for (;;) {
        pollfd waits[2] = {{m_nListener, POLLIN, 0}, {m_nStopPipe[0], POLLIN, 0}};
        if (poll(waits, 2, -1) < 0 || (waits[1].revents & POLLIN) != 0) {
            return;
        }
        if (const int nConnection = accept4(m_nListener, nullptr, nullptr, SOCK_CLOEXEC);
            nConnection >= 0) {
            Answer(nConnection);
            close(nConnection);
        }
    }
}

void CLocalWebhook::Answer(int nConnection) {
    std::string request;
    std::size_t nHeadEnd = std::string::npos;
    std::size_t nWanted = 0;
    char buffer[4096];
    while (nHeadEnd == std::string::npos || request.size() < nWanted) {
        const ssize_t nRead = read(nConnection, buffer, sizeof(buffer));
        if (nRead <= 0) {
            return; // the poster gave up
        }
        request.append(buffer, static_cast<std::size_t>(nRead));
        if (nHeadEnd == std::string::npos) {
            nHeadEnd = request.find(kHeadEnd);
            if (nHeadEnd != std::string::npos) {
                const std::string length =
                    HeaderValue(request.substr(0, nHeadEnd), "Content-Length");
                // With a head of 120 bytes and a Content-Length of 50, 120 + 4 + 50 = 174 bytes
                // are awaited. Without the header strtoul reads 0 from the empty text, and the
                // head alone is enough.
                nWanted = nHeadEnd + kHeadEnd.size() + std::strtoul(length.c_str(), nullptr, 10);
            }
        }
    }
    const std::string head = request.substr(0, nHeadEnd);
    SWebhookPost post;
    const std::size_t pathStart = head.find(' ') + 1;
    post.m_strPath = head.substr(pathStart, head.find(' ', pathStart) - pathStart);
    post.m_strContentType = HeaderValue(head, "Content-Type");
    post.m_strBody = request.substr(nHeadEnd + kHeadEnd.size());
    {
        const std::lock_guard lock(m_mutex);
        // The number of posts so far picks the status: with {500} the first post gets 500 and
        // later ones 204. The post is recorded before the answer is written, so a poster that has
        // its answer finds the post in Posts().
        post.m_nStatus = m_posts.size() < m_statuses.size() ? m_statuses[m_posts.size()] : 204;
        m_posts.push_back(post);
    }
    const std::string answer = "HTTP/1.1 " + std::to_string(post.m_nStatus) +
                               " Scripted\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    (void)!write(nConnection, answer.data(), answer.size());
}
