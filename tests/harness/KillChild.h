// Ends a forked child at once, as a power cut or the system's killer would,
// and reaps it: true when the kill, not the child itself, ended it. A child
// may also kill itself (raise(SIGKILL)) at a chosen moment.
#pragma once

#include <sys/types.h>
#include <sys/wait.h>

#include <csignal>

// Waits for a forked child: true when a SIGKILL, not the child itself, ended it.
inline bool ReapKilled(pid_t child)
{
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

inline bool KillChild(pid_t child)
{
    ::kill(child, SIGKILL);
    return ReapKilled(child);
}
