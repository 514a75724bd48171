/*
 * Reads what is new in the owner's log and waits for the watcher by turns; a failed open returns
 * before the panes are cleared, while a failed read still flushes the open set.
 */
#include "follow_log.h"

#include "log_follower.h"

void FollowLog(CScanHost& owner, CLogWatcher& watcher) {
    SParseState state;
    CLogFollower follower(owner, state);
    if (std::error_code error = follower.Open()) {
        owner.OnReadError(error);
        return;
    }
    owner.ClearPanes();
    for (;;) {
        if (std::error_code error = follower.ReadNew()) {
            owner.OnReadError(error);
            break;
        }
        if (owner.m_bCancel == 1) {
            break;
        }
        watcher.Wait();
    }
    FlushRollSet(owner, state);
}
