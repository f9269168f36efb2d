// Files the program reads and writes on the user's behalf, used so that nothing
// put in a file's place makes the program wait or lose what a file held.
//
// Reading opens without waiting (a FIFO swapped in for a file never blocks) and
// judges what was opened, not the name before the open. Writing goes to a new
// file beside the old one, checks every write and the flush to the disk, and
// replaces the old file only when the new one is complete. On Windows a named
// pipe cannot stand in a folder of files, and a file opened there cannot be
// swapped under the open handle; the handle is still asked what it is.
#pragma once

#include <QByteArray>
#include <QString>

namespace zephalon {

enum class FileKind {
    Missing,
    Ordinary,
    Folder,
    Other,
    Unreadable
};

// What path is once opened for reading; `reason` says why it could not be opened.
FileKind ProbeFile(const QString& path, QString* reason = nullptr);

struct FileRead {
    FileKind kind = FileKind::Missing;
    bool tooLarge = false;
    QByteArray bytes; // the whole file, when it is ordinary and not too large
    QString reason; // why it could not be read
};
FileRead ReadOrdinaryFile(const QString& path, qint64 maxBytes);

// Makes bytes the whole new contents of path (a link: of the file it leads to).
// False, with the system's reason, when it could not: the old file is then as it was.
bool ReplaceFileContents(const QString& path, const QByteArray& bytes, QString* reason);

// The disk seen as holding only this many more bytes for the writes that follow,
// as when it is nearly full; negative: the disk as it is.
void SimulateDiskSpace(qint64 bytes);

// The system's reason for an error, in the user's words where it is a common one.
QString SystemErrorReason(int error);

// A lock file beside a file the program changes, held while it reads and writes
// it, so that two runs of the program take turns. The lock must be an ordinary
// small file or absent; it is waited for at most `waitMs`.
class FileLock {
public:
    FileLock(const QString& path, int waitMs);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool Held() const { return m_held; }
    // Why it is not held.
    const QString& Reason() const { return m_reason; }

private:
    QString m_path;
    bool m_held = false;
    QString m_reason;
#if defined(Q_OS_WIN)
    void* m_handle = nullptr;
#else
    int m_fd = -1;
#endif
};

} // namespace zephalon
