/*
 * Keeps one piece of state, the absolute path of the document's file, empty while the document is
 * untitled. Opening and saving under a new name set it only once their checks succeed, so a failed
 * command leaves the previous path in place. The plain save, the title and the name comparison
 * only read it.
 */
#include "ui/qt/shell/korvo_doc.h"

#include "ui/qt/shell/safe_files.h"
#include "ui/qt/shell/shell_strings.h"

#include <QFile>
#include <QFileInfo>

#if !defined(Q_OS_WIN)
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace zephalon {

void CKorvoDoc::OnNewDocument()
{
    m_path.clear();
}

CKorvoDoc::Status CKorvoDoc::CheckReadable(const QString& path)
{
    // What is opened is judged, not the name before: a FIFO swapped in meanwhile never blocks.
    switch (ProbeFile(path)) {
    case FileKind::Missing:
        return Status::NotFound;
    case FileKind::Folder:
        return Status::Folder;
    case FileKind::Other:
        return Status::NotAFile;
    case FileKind::Unreadable:
        return Status::Unreadable;
    case FileKind::Ordinary:
        break;
    }
    // A new FileKind needs its own case above, or it would pass as readable here.
    return Status::Done;
}

CKorvoDoc::Status CKorvoDoc::OnOpenDocument(const QString& path)
{
    const Status status = CheckReadable(path);
    if (status == Status::Done)
        m_path = QFileInfo(path).absoluteFilePath();
    return status;
}

bool CKorvoDoc::IsPathName(const QString& path) const
{
#if defined(Q_OS_WIN)
    constexpr Qt::CaseSensitivity names = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity names = Qt::CaseSensitive;
#endif
    // Links are not resolved: from /tmp, "a.txt" matches /tmp/a.txt, but a link to that file does
    // not.
    return !m_path.isEmpty() && QString::compare(QFileInfo(path).absoluteFilePath(), m_path, names) == 0;
}

CKorvoDoc::Status CKorvoDoc::OnSaveDocument() const
{
    return m_path.isEmpty() ? Status::NeedsName : Status::Done;
}

CKorvoDoc::Status CKorvoDoc::SaveAs(const QString& path, QString* reason)
{
    // A dangling link or a directory counts as existing too: nothing is replaced.
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink())
        return Status::AlreadyExists;
#if defined(Q_OS_WIN)
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        // A name taken since the first test also fails to open; looking again tells it from other
        // failures.
        if (file.exists())
            return Status::AlreadyExists;
        if (reason)
            *reason = file.errorString();
        return Status::CannotCreate;
    }
    file.close();
#else
    // O_EXCL makes test and creation one step, so a file that appears after the check above gives
    // EEXIST. The umask narrows 0666.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == EEXIST)
            return Status::AlreadyExists;
        if (reason)
            *reason = SystemErrorReason(errno);
        return Status::CannotCreate;
    }
    ::close(fd);
#endif
    m_path = info.absoluteFilePath();
    return Status::Done;
}

QString CKorvoDoc::Title() const
{
    return m_path.isEmpty() ? strings::kUntitled : QFileInfo(m_path).fileName();
}

} // namespace zephalon
