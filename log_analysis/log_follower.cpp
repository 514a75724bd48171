#include "log_follower.h"

#include "read_window.h"

#include <string_view>

CLogFollower::CLogFollower(CScanHost& owner, SParseState& state)
    : m_owner(owner), m_feeder(owner, state),
      m_pBlock(std::make_unique_for_overwrite<char[]>(kReadBlockSize)) {}

std::error_code CLogFollower::Open() {
    m_pFile = std::make_unique<CLogFile>();
    SReadWindow window;
    if (std::error_code error = OpenReadWindow(*m_pFile, m_owner, window)) {
        return error;
    }
    m_nPosition = window.m_nOffset;
    m_progress = CProgressMeter(window.m_nSize);
    return m_pFile->Identity(m_identity);
}

std::error_code CLogFollower::ReadNew() {
    if (std::error_code error = StartOverIfCut()) {
        return error;
    }
    if (std::error_code error = SwitchIfReplaced()) {
        return error;
    }
    if (std::error_code error = ReadToEnd()) {
        return error;
    }
    if (m_bFirstPass) {
        m_bFirstPass = false;
        if (m_owner.m_bClosing == 0) {
            m_owner.SetProgressPos(0);
        }
    }
    return {};
}

std::error_code CLogFollower::ReadToEnd() {
    while (m_owner.m_bCancel != 1) {
        std::size_t got = 0;
        if (std::error_code error = m_pFile->Read(m_pBlock.get(), kReadBlockSize, got)) {
            return error;
        }
        if (got == 0) {
            break;
        }
        m_nPosition += got;
        if (std::error_code error = m_feeder.Feed(std::string_view(m_pBlock.get(), got))) {
            return error;
        }
        if (m_bFirstPass) {
            m_nFirstPassBytes += got;
            if (m_progress.Update(m_nFirstPassBytes) && m_owner.m_bClosing == 0) {
                m_owner.SetProgressPos(m_progress.LastPercent());
            }
        }
    }
    return {};
}

std::error_code CLogFollower::StartOverIfCut() {
    std::uint64_t length = 0;
    if (std::error_code error = m_pFile->Length(length)) {
        return error;
    }
    if (length >= m_nPosition) {
        return {};
    }
    m_feeder.EndOfFile();
    m_nPosition = 0;
    return m_pFile->Seek(0);
}

std::error_code CLogFollower::SwitchIfReplaced() {
    auto current = std::make_unique<CLogFile>();
    SFileIdentity identity;
    // No file at the path just now: the game is between two logs.
    if (current->Open(m_owner.m_strLogPath) || current->Identity(identity) ||
        identity == m_identity) {
        return {};
    }
    // What the old log gained before it was replaced is still part of it.
    if (std::error_code error = ReadToEnd()) {
        return error;
    }
    m_feeder.EndOfFile();
    m_pFile = std::move(current);
    m_identity = identity;
    m_nPosition = 0;
    return {};
}
