#include "ui/qt/shell/korvo_doc.h"

#include "ui/qt/shell/shell_strings.h"

#include <QFile>
#include <QFileInfo>

namespace zephalon {

void CKorvoDoc::OnNewDocument()
{
    m_path.clear();
}

CKorvoDoc::Status CKorvoDoc::CheckReadable(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return Status::NotFound;
    if (info.isDir())
        return Status::Folder;
    // Checked before opening: opening a FIFO would wait for a writer.
    if (!info.isFile())
        return Status::NotAFile;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Status::Unreadable;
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
    return !m_path.isEmpty() && QString::compare(QFileInfo(path).absoluteFilePath(), m_path, names) == 0;
}

CKorvoDoc::Status CKorvoDoc::OnSaveDocument() const
{
    return m_path.isEmpty() ? Status::NeedsName : Status::Done;
}

CKorvoDoc::Status CKorvoDoc::SaveAs(const QString& path)
{
    // A dangling link or a directory counts as existing too: nothing is replaced.
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink())
        return Status::AlreadyExists;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return file.exists() ? Status::AlreadyExists : Status::CannotCreate;
    file.close();
    m_path = info.absoluteFilePath();
    return Status::Done;
}

QString CKorvoDoc::Title() const
{
    return m_path.isEmpty() ? strings::kUntitled : QFileInfo(m_path).fileName();
}

} // namespace zephalon
