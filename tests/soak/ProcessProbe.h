#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <malloc.h>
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

// Under AddressSanitizer freed memory waits in a quarantine of a quarter of a
// gigabyte before it is reused, so resident memory grows whatever the program
// does; the heap in use still tells.
#ifdef QELMORA_ADDRESS_SANITIZER
constexpr bool kResidentMemoryTellsGrowth = false;
#else
constexpr bool kResidentMemoryTellsGrowth = true;
#endif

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

// The heap memory the program has allocated and not freed, in KiB: unlike
// resident memory, free memory kept by the allocator does not count.
inline long heapInUseKiB()
{
#ifdef QELMORA_ADDRESS_SANITIZER
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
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
