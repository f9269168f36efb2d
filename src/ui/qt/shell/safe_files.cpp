/*
 * Opens, reads, locks and replaces files with checks made on the open file, in one variant for
 * Windows and one for the other systems. Probing and reading share one opening step that sorts a
 * path into a kind, and reading goes on only for an ordinary file. FileLock takes a lock in its
 * constructor and gives it up in its destructor, so a caller asks Held() before relying on it.
 * Replacing a file does not take a lock itself: callers that read, change and write back hold one
 * around the whole sequence.
 */
#include "ui/qt/shell/safe_files.h"

#include "ui/qt/shell/shell_strings.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstring>

#if defined(Q_OS_WIN)
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zephalon {

namespace {

// A lock file holds nothing the program reads; one of another program's may hold a few lines.
constexpr qint64 kMaxLockFileBytes = 4096;

// Bytes that may still be written, counted down across calls of ReplaceFileContents; negative
// means no limit.
qint64 g_diskSpace = -1;

} // namespace

// Takes a GetLastError code on Windows and an errno value elsewhere. Codes without a wording here
// get the system's own text.
QString SystemErrorReason(int error)
{
#if defined(Q_OS_WIN)
    switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return strings::kReasonNoSpace;
    case ERROR_WRITE_PROTECT:
        return strings::kReasonReadOnly;
    case ERROR_FILENAME_EXCED_RANGE:
        return strings::kReasonNameTooLong;
    case ERROR_ACCESS_DENIED:
        return strings::kReasonNoPermission;
    default:
        return qt_error_string(error);
    }
#else
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return strings::kReasonNoSpace;
    case EROFS:
        return strings::kReasonReadOnly;
    case ENAMETOOLONG:
        return strings::kReasonNameTooLong;
    case EACCES:
    case EPERM:
        return strings::kReasonNoPermission;
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
#endif
}

void SimulateDiskSpace(qint64 bytes)
{
    g_diskSpace = bytes;
}

#if defined(Q_OS_WIN)

namespace {

int LastError()
{
    return static_cast<int>(GetLastError());
}

// What an open file is, asked of its handle.
FileKind KindOfOpenFile(const QFile& file)
{
    // The handle still belongs to the QFile, so it is not closed here.
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    if (handle == INVALID_HANDLE_VALUE || GetFileType(handle) != FILE_TYPE_DISK)
        return FileKind::Other;
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(handle, &info))
        return FileKind::Other;
    return (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? FileKind::Folder : FileKind::Ordinary;
}

// The file opened for reading, and what it is. A folder cannot be opened as a
// file here, so it is told by its name.
FileKind OpenForReading(QFile& file, QString* reason)
{
    const QFileInfo info(file.fileName());
    if (info.isDir())
        return FileKind::Folder;
    if (!file.open(QIODevice::ReadOnly)) {
        // A link whose target is gone does not "exist" either, but something stands at the path,
        // so it counts as unreadable and not as missing.
        if (!info.exists() && !info.isSymLink())
            return FileKind::Missing;
        if (reason)
            *reason = file.errorString();
        return FileKind::Unreadable;
    }
    return KindOfOpenFile(file);
}

// Needs the file still open, and a reason that is not null, as it is written without a check.
bool SyncToDisk(QFileDevice& file, QString* reason)
{
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    if (FlushFileBuffers(handle))
        return true;
    *reason = SystemErrorReason(LastError());
    return false;
}

} // namespace

FileKind ProbeFile(const QString& path, QString* reason)
{
    QFile file(path);
    return OpenForReading(file, reason);
}

FileRead ReadOrdinaryFile(const QString& path, qint64 maxBytes)
{
    FileRead read;
    QFile file(path);
    read.kind = OpenForReading(file, &read.reason);
    if (read.kind != FileKind::Ordinary)
        return read;
    // One byte beyond the limit is enough to tell: with a limit of 100, getting 101 bytes means
    // too large, however long the file is.
    read.bytes = file.read(maxBytes + 1);
    read.tooLarge = read.bytes.size() > maxBytes;
    if (read.tooLarge)
        read.bytes.clear();
    return read;
}

FileLock::FileLock(const QString& path, int waitMs)
    : m_path(path)
{
    // The folder may not be there on a first run, and the lock file could not be created without
    // it.
    QDir().mkpath(QFileInfo(path).path());
    const QDeadlineTimer deadline(waitMs);
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    for (;;) {
        // No sharing: a second opener waits; the file goes when the holder closes it.
        HANDLE handle = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, OPEN_ALWAYS,
            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            LARGE_INTEGER size;
            if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileSizeEx(handle, &size) || size.QuadPart > kMaxLockFileBytes) {
                CloseHandle(handle);
                m_reason = strings::kReasonNotAFile;
                return;
            }
            m_handle = handle;
            m_held = true;
            return;
        }
        const DWORD error = GetLastError();
        // A sharing violation means another holder, which is worth waiting for; other errors end
        // the attempt at once.
        if (error != ERROR_SHARING_VIOLATION) {
            m_reason = QFileInfo(path).isDir() ? strings::kReasonNotAFile : SystemErrorReason(static_cast<int>(error));
            return;
        }
        // Checked after an attempt, so a wait of 0 still tries once.
        if (deadline.hasExpired()) {
            m_reason = strings::kReasonBusy;
            return;
        }
        QThread::msleep(10);
    }
}

FileLock::~FileLock()
{
    // Closing also deletes the lock file, which was opened with delete-on-close.
    if (m_held)
        CloseHandle(static_cast<HANDLE>(m_handle));
}

#else

namespace {

// Whether the descriptor is an ordinary file, and what else it is.
FileKind KindOf(const struct stat& info)
{
    if (S_ISREG(info.st_mode))
        return FileKind::Ordinary;
    return S_ISDIR(info.st_mode) ? FileKind::Folder : FileKind::Other;
}

// Opened without waiting for a FIFO's writer; -1 with the kind when that fails.
int OpenForReading(const QString& path, FileKind* kind, QString* reason)
{
    // Gives back a descriptor for whatever could be opened, a folder or a device included, so the
    // caller closes it whatever the kind. A link to nothing fails with ENOENT and counts as
    // missing.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        struct stat info;
        *kind = fstat(fd, &info) == 0 ? KindOf(info) : FileKind::Other;
        return fd;
    }
    *kind = errno == ENOENT ? FileKind::Missing : FileKind::Unreadable;
    if (reason)
        *reason = SystemErrorReason(errno);
    return -1;
}

bool SyncToDisk(QFileDevice& file, QString* reason)
{
    // fsync returns once the system has passed the file's data to the disk; a plain write may
    // leave it in memory.
    if (::fsync(file.handle()) == 0)
        return true;
    *reason = SystemErrorReason(errno);
    return false;
}

} // namespace

FileKind ProbeFile(const QString& path, QString* reason)
{
    FileKind kind;
    const int fd = OpenForReading(path, &kind, reason);
    if (fd >= 0)
        ::close(fd);
    return kind;
}

FileRead ReadOrdinaryFile(const QString& path, qint64 maxBytes)
{
    FileRead read;
    const int fd = OpenForReading(path, &read.kind, &read.reason);
    if (fd < 0)
        return read;
    if (read.kind == FileKind::Ordinary) {
        // Up to one byte more than allowed, as the file may grow while it is read.
        read.bytes.resize(maxBytes + 1);
        // A read may return fewer bytes than asked for, so the loop goes on until the buffer is
        // full or the file ends. With a limit of 4 the buffer holds 5: a file of 3 bytes ends with
        // done at 3, one of 9 bytes stops at 5 and is too large.
        qint64 done = 0;
        while (done < read.bytes.size()) {
            const ssize_t n = ::read(fd, read.bytes.data() + done, static_cast<size_t>(read.bytes.size() - done));
            // A signal interrupted the read before any byte came; nothing is lost by asking again.
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                // Changing the kind also makes the bytes read so far be dropped below, so a caller
                // never gets part of a file as the whole.
                read.kind = FileKind::Unreadable;
                read.reason = SystemErrorReason(errno);
                break;
            }
            if (n == 0)
                break;
            done += n;
        }
        read.bytes.resize(done);
        read.tooLarge = done > maxBytes;
        if (read.tooLarge || read.kind != FileKind::Ordinary)
            read.bytes.clear();
    }
    ::close(fd);
    return read;
}

FileLock::FileLock(const QString& path, int waitMs)
    : m_path(path)
{
    QDir().mkpath(QFileInfo(path).path());
    const QByteArray name = QFile::encodeName(path);
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        // Not followed if a link, never waiting if a FIFO.
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (fd < 0) {
            // These come from a folder, from a link refused by O_NOFOLLOW, and from a special file
            // such as a socket.
            m_reason = errno == EISDIR || errno == ELOOP || errno == ENXIO ? strings::kReasonNotAFile : SystemErrorReason(errno);
            return;
        }
        struct stat info;
        // Judged before locking, so that a file which is not a plain small one is turned down
        // without being locked or removed.
        if (fstat(fd, &info) != 0 || KindOf(info) != FileKind::Ordinary || info.st_size > kMaxLockFileBytes) {
            ::close(fd);
            m_reason = strings::kReasonNotAFile;
            return;
        }
        // Asks without blocking, as flock itself has no time limit; the waiting is done by this
        // loop and its deadline.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // The holder before removed the file it held: the lock is the file now of that name.
            struct stat now;
            // Device and inode together identify a file. If this run opened inode 10 and the
            // holder then removed it, the name may now lead to inode 11 or to nothing: a lock on
            // 10 would keep nobody out, so the loop opens the name again.
            if (::stat(name.constData(), &now) == 0 && now.st_dev == info.st_dev && now.st_ino == info.st_ino) {
                m_fd = fd;
                m_held = true;
                return;
            }
            ::close(fd);
            continue;
        }
        ::close(fd);
        if (deadline.hasExpired()) {
            m_reason = strings::kReasonBusy;
            return;
        }
        QThread::msleep(10);
    }
}

FileLock::~FileLock()
{
    // Without the lock the file of that name may be another run's, and removing it would let a
    // third run in beside that one.
    if (!m_held)
        return;
    // Removed while still held, so that no one takes the removed file for the lock.
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
}

#endif

bool ReplaceFileContents(const QString& path, const QByteArray& bytes, QString* reason)
{
    QDir().mkpath(QFileInfo(path).path());
    // QSaveFile writes to a temporary file and gives it the final name in commit(); until then the
    // old file is untouched. Empty bytes skip the loop below and leave an empty file.
    QSaveFile file(path);
    // Every write goes to the system at once, where its count is checked.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
#if defined(Q_OS_WIN)
        *reason = file.errorString();
#else
        *reason = SystemErrorReason(errno);
#endif
        return false;
    }
    qint64 done = 0;
    while (done < bytes.size()) {
        qint64 chunk = bytes.size() - done;
        // With 10 bytes to write and a simulated space of 4, the first round writes 4 and the
        // second has a chunk of 0, which ends as a full disk.
        if (g_diskSpace >= 0)
            chunk = std::min(chunk, g_diskSpace);
        // Cleared so that a value left by an earlier call is not reported as the reason; still 0
        // after a failed write, it is read as no space.
        errno = 0;
        const qint64 written = chunk > 0 ? file.write(bytes.constData() + done, chunk) : 0;
        if (g_diskSpace >= 0 && written > 0)
            g_diskSpace -= written;
        if (written <= 0) {
            // A short write, then nothing more: the disk is full.
#if defined(Q_OS_WIN)
            *reason = chunk > 0 && written < 0 ? file.errorString() : strings::kReasonNoSpace;
#else
            *reason = errno != 0 ? SystemErrorReason(errno) : strings::kReasonNoSpace;
#endif
            file.cancelWriting();
            return false;
        }
        done += written;
    }
    // Flushed before the rename: otherwise a crash could leave the new name on contents that never
    // reached the disk.
    if (!SyncToDisk(file, reason)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *reason = file.errorString();
        return false;
    }
    return true;
}

} // namespace zephalon
