#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QELMORA_ADDRESS_SANITIZER 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define QELMORA_ADDRESS_SANITIZER 1
#endif
#ifdef QELMORA_ADDRESS_SANITIZER
#include <sanitizer/allocator_interface.h>
#endif

// What the process holds right now, read from /proc/self.
namespace qelmora::testing {

// Resident memory in KiB (the second field of /proc/self/statm, in pages).
inline long residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().simplified().split(' ');
    if (fields.size() < 2)
        return -1;
    return fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024);
}

// The memory the process uses, in KiB, for comparing one moment with a later
// one: resident memory in a plain build. Under AddressSanitizer, whose
// quarantine keeps freed memory resident for a while, the heap in use instead.
inline long memoryInUseKiB()
{
#ifdef QELMORA_ADDRESS_SANITIZER
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    return residentKiB();
#endif
}

// The number of open file descriptors.
inline int openFileCount()
{
    return static_cast<int>(
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size());
}

// Whether one of the open file descriptors refers to the given file.
inline bool holdsOpen(const QString& path)
{
    const QString target = QFileInfo(path).absoluteFilePath();
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)) {
        const QString linked = QFile::symLinkTarget(fds.filePath(fd));
        if (linked == target || linked == target + QStringLiteral(" (deleted)"))
            return true;
    }
    return false;
}

} // namespace qelmora::testing
