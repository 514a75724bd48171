/*
 * Follows one growing log, handing its bytes to the line source. Open must succeed before ReadNew,
 * which relies on the open file, its identity and the position. Each ReadNew first checks for a
 * shortened file, then for a replaced one, then reads on from the position.
 */
#include "log_follower.h"

#include "read_window.h"

std::error_code CLogFollower::Open(const SScanRequest& request) {
    m_logPath = request.m_logPath;
    m_pFile = std::make_unique<CLogFile>();
    SReadWindow window;
    if (std::error_code error = OpenReadWindow(*m_pFile, request, window)) {
        return error;
    }
    m_nPosition = window.m_nOffset;
    m_source.StartProgress(window.m_nSize);
    return m_pFile->Identity(m_identity);
}

std::error_code CLogFollower::ReadNew() {
    if (std::error_code error = StartOverIfCut()) {
        return error;
    }
    if (std::error_code error = SwitchIfReplaced()) {
        return error;
    }
    return ReadToEnd();
}

std::error_code CLogFollower::ReadToEnd() {
    std::uint64_t bytesRead = 0;
    const std::error_code error = m_source.ReadAvailable(*m_pFile, bytesRead);
    // Added before the error is returned, so bytes reported by a failed read still move the
    // position.
    m_nPosition += bytesRead;
    return error;
}

std::error_code CLogFollower::StartOverIfCut() {
    std::uint64_t length = 0;
    if (std::error_code error = m_pFile->Length(length)) {
        return error;
    }
    // Equal length only means nothing new: at position 500, length 500 reads on, while length 300
    // starts over.
    if (length >= m_nPosition) {
        return {};
    }
    m_source.EndOfFile();
    m_nPosition = 0;
    return m_pFile->Seek(0);
}

std::error_code CLogFollower::SwitchIfReplaced() {
    auto current = std::make_unique<CLogFile>();
    SFileIdentity identity;
    // No file at the path just now: the game is between two logs.
    if (current->Open(m_logPath) || current->Identity(identity) || identity == m_identity) {
        return {};
    }
    // What the old log gained before it was replaced is still part of it.
    if (std::error_code error = ReadToEnd()) {
        return error;
    }
    // Ends the old log in the source before any byte of the new one reaches it.
    m_source.EndOfFile();
    m_pFile = std::move(current);
    m_identity = identity;
    m_nPosition = 0;
    return {};
}
