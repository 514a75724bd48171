/*
 * Runs a small HTTP server on a thread of its own. The constructor binds and listens before it
 * starts Serve, which takes one connection at a time and hands it to Answer; that reads the
 * request, picks the scripted status, stores the post and replies. The server thread and the test
 * share the stored posts under m_mutex, and the stop flag is atomic. The destructor sets the flag,
 * waits for the thread and then closes the listener.
 */
#include "local_webhook.h"

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <string_view>

namespace {

constexpr std::string_view kHeadEnd = "\r\n\r\n";
// How long the server waits for a connection before it looks at its stop flag.
constexpr long kStopLookMicroseconds = 20000;

using CSocket = CLocalWebhook::CSocket;

#ifdef _WIN32
constexpr auto kNoSocket = INVALID_SOCKET;
void CloseSocket(CSocket nSocket) {
    closesocket(static_cast<SOCKET>(nSocket));
}
// Winsock is started once for the process and left to its end.
void StartSockets() {
    // A static local is initialised once even when several threads arrive together, so WSAStartup
    // runs a single time.
    static const bool bStarted = [] {
        WSADATA data;
        return WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    if (!bStarted) {
        std::abort();
    }
}
#else
constexpr int kNoSocket = -1;
void CloseSocket(CSocket nSocket) {
    close(static_cast<int>(nSocket));
}
void StartSockets() {}
#endif

// A socket bound to 127.0.0.1 on a port the system picks; its port in nPort.
CSocket BoundLocalSocket(int& nPort) {
    StartSockets();
    const auto nSocket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t nLength = sizeof(address);
    // The port in address is still zero, which lets the system choose; getsockname then writes the
    // chosen port back into address.
    if (nSocket == kNoSocket ||
        bind(nSocket, reinterpret_cast<sockaddr*>(&address), nLength) != 0 ||
        getsockname(nSocket, reinterpret_cast<sockaddr*>(&address), &nLength) != 0) {
        std::abort(); // no test can run without it
    }
#ifndef _WIN32
    fcntl(nSocket, F_SETFD, FD_CLOEXEC); // not for the scans the tests start
#endif
    nPort = ntohs(address.sin_port);
    return static_cast<CSocket>(nSocket);
}

std::string UrlFor(int nPort) {
    return "http://127.0.0.1:" + std::to_string(nPort) + "/api/webhooks/4242/" +
           CLocalWebhook::kSecret;
}

// The value of header name in head, or "" ; names as curl and WinHTTP write them.
std::string HeaderValue(const std::string& head, std::string_view name) {
    // The leading line break ties the match to the start of a header line, so a name inside
    // another header's value is not taken. The match is case-sensitive.
    const std::size_t at = head.find("\r\n" + std::string(name) + ": ");
    if (at == std::string::npos) {
        return {};
    }
    const std::size_t start = at + 4 + name.size();
    // The last header has no line break after it in head. find then gives npos, and the oversized
    // count makes substr run to the end.
    return head.substr(start, head.find("\r\n", start) - start);
}

} // namespace

CLocalWebhook::CLocalWebhook(std::vector<int> statuses) : m_statuses(std::move(statuses)) {
    int nPort = 0;
    m_nListener = BoundLocalSocket(nPort);
    if (listen(m_nListener, 8) != 0) {
        std::abort();
    }
    m_strUrl = UrlFor(nPort);
    // Started last, because Serve uses the listener at once.
    m_server = std::thread(&CLocalWebhook::Serve, this);
}

CLocalWebhook::~CLocalWebhook() {
    m_bStop = true;
    // Joined before the listener closes, so that Serve never selects on a closed socket. An idle
    // server notices the flag within about 20 ms.
    m_server.join();
    CloseSocket(m_nListener);
}

std::vector<SWebhookPost> CLocalWebhook::Posts() const {
    const std::lock_guard lock(m_mutex);
    return m_posts;
}

std::vector<std::string> CLocalWebhook::TakenBodies() const {
    std::vector<std::string> bodies;
    for (const SWebhookPost& post : Posts()) {
        if (post.m_nStatus >= 200 && post.m_nStatus <= 299) {
            bodies.push_back(post.m_strBody);
        }
    }
    return bodies;
}

std::string CLocalWebhook::RefusingUrl() {
    int nPort = 0;
    CloseSocket(BoundLocalSocket(nPort)); // bound, never listening, then let go
    return UrlFor(nPort);
}

void CLocalWebhook::Serve() {
    while (!m_bStop) {
        // select changes the set, and on some systems the timeout too, so both are made afresh on
        // each turn.
        fd_set waiting;
        FD_ZERO(&waiting);
        FD_SET(m_nListener, &waiting);
        timeval wait{0, kStopLookMicroseconds};
        // Zero is a timeout and a negative value an error; both lead back to the stop flag.
        if (select(static_cast<int>(m_nListener) + 1, &waiting, nullptr, nullptr, &wait) <= 0) {
            continue;
        }
        const auto nConnection = accept(m_nListener, nullptr, nullptr);
        if (nConnection != kNoSocket) {
            Answer(static_cast<CSocket>(nConnection));
            CloseSocket(static_cast<CSocket>(nConnection));
        }
    }
}

void CLocalWebhook::Answer(CSocket nConnection) {
    std::string request;
    std::size_t nHeadEnd = std::string::npos;
    std::size_t nWanted = 0;
    char buffer[4096];
    // Reads until the head is complete and the body has its announced length. With a head of 120
    // bytes and Content-Length 30, nWanted is 120 + 4 + 30 = 154. Without that header the length
    // counts as 0.
    while (nHeadEnd == std::string::npos || request.size() < nWanted) {
        const auto nRead = recv(nConnection, buffer, sizeof(buffer), 0);
        if (nRead <= 0) {
            // Nothing is stored, so an unfinished request does not use up a status of the script.
            return; // the poster gave up
        }
        request.append(buffer, static_cast<std::size_t>(nRead));
        if (nHeadEnd == std::string::npos) {
            // The whole request is searched each time, since the blank line may be split between
            // two reads.
            nHeadEnd = request.find(kHeadEnd);
            if (nHeadEnd != std::string::npos) {
                const std::string length =
                    HeaderValue(request.substr(0, nHeadEnd), "Content-Length");
                nWanted = nHeadEnd + kHeadEnd.size() + std::strtoul(length.c_str(), nullptr, 10);
            }
        }
    }
    const std::string head = request.substr(0, nHeadEnd);
    SWebhookPost post;
    // The path lies between the first two spaces of the request line, as in "POST /path HTTP/1.1".
    const std::size_t pathStart = head.find(' ') + 1;
    post.m_strPath = head.substr(pathStart, head.find(' ', pathStart) - pathStart);
    post.m_strContentType = HeaderValue(head, "Content-Type");
    post.m_strBody = request.substr(nHeadEnd + kHeadEnd.size());
    {
        const std::lock_guard lock(m_mutex);
        // The number of posts stored so far is the index into the script: with {429, 500} the
        // third post gets 204.
        post.m_nStatus = m_posts.size() < m_statuses.size() ? m_statuses[m_posts.size()] : 204;
        // Stored before the answer goes out, so a poster that has its reply can already find the
        // post in Posts().
        m_posts.push_back(post);
    }
    const std::string answer = "HTTP/1.1 " + std::to_string(post.m_nStatus) +
                               " Scripted\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    send(nConnection, answer.data(), static_cast<int>(answer.size()), 0);
}
