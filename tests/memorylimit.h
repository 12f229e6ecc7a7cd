#pragma once
// Runs a piece of a test under an address-space limit a little above what the
// process holds now, so that a reader which reserves a buffer the size of its
// cap fails (std::bad_alloc) where reading incrementally passes. Not under
// AddressSanitizer, which reserves address space of its own: a test skips
// itself there.

#include <QByteArray>
#include <QFile>
#include <functional>
#include <new>

#include <sys/resource.h>
#include <unistd.h>

namespace testsupport {

// True when `body` ran to its end under the limit; false when it ran out of
// memory or the limit could not be set.
inline bool runsUnderMemoryLimit(qint64 headroomBytes, const std::function<void()>& body)
{
    QFile status(QStringLiteral("/proc/self/statm"));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    const qint64 pages = status.readAll().split(' ').value(0).toLongLong();
    rlimit old{};
    if (pages <= 0 || getrlimit(RLIMIT_AS, &old) != 0)
        return false;
    rlimit tight = old;
    tight.rlim_cur = rlim_t(pages * sysconf(_SC_PAGESIZE) + headroomBytes);
    if (setrlimit(RLIMIT_AS, &tight) != 0)
        return false;
    bool finished = false;
    try {
        body();
        finished = true;
    } catch (const std::bad_alloc&) {
    }
    setrlimit(RLIMIT_AS, &old);
    return finished;
}

} // namespace testsupport
