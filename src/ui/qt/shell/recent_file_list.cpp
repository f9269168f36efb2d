/*
 * Keeps two lists of paths: the one shown to callers, and the additions that no save has stored
 * yet. Adding a file puts it at the front of both and saves at once; the save lays the pending
 * additions over the list stored by then and takes the merged result as its own. Load discards
 * pending additions, so it belongs before the first Add.
 */
#include "ui/qt/shell/recent_file_list.h"

#include "ui/qt/shell/settings_store.h"

#include <QDir>
#include <QFileInfo>
#include <QVariantMap>

namespace zephalon {

namespace {

const QString kSection = QStringLiteral("Recent File List");

// Counts from 1 in the key: index 0 gives "Recent File List/File1".
QString EntryKey(int i)
{
    return QStringLiteral("%1/File%2").arg(kSection).arg(i + 1);
}

// On Windows two spellings of a path that differ only in letter case name one file.
#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseSensitive;
#endif

} // namespace

QStringList RecentFileList::StoredFiles(const QVariantMap& values)
{
    QStringList files;
    for (int i = 0; i < kSize; ++i) {
        const QVariant value = values.value(EntryKey(i));
        // A missing or odd entry is skipped, not the end of the list, so later entries move up to
        // close the gap.
        if (value.typeId() != QMetaType::QString)
            continue;
        const QString path = QDir::toNativeSeparators(value.toString());
        if (!path.isEmpty() && !files.contains(path, kPathCase))
            files.append(path);
    }
    return files;
}

void RecentFileList::Load()
{
    m_files.clear();
    m_unstored.clear();
    if (const std::optional<QVariantMap> values = ReadProgramSettings())
        m_files = StoredFiles(*values);
}

void RecentFileList::Save()
{
    if (m_unstored.isEmpty())
        return;
    QStringList merged;
    const bool stored = ChangeProgramSettings([this, &merged](QVariantMap& values) {
        // This run's files, most recent first, before the files stored now.
        merged = StoredFiles(values);
        // Walked from oldest to newest, since each prepend goes in front: with C, B pending and A
        // stored, B then C gives C, B, A.
        for (auto file = m_unstored.crbegin(); file != m_unstored.crend(); ++file)
            Prepend(merged, *file);
        for (int i = 0; i < kSize; ++i) {
            if (i < merged.size())
                values.insert(EntryKey(i), merged[i]);
            else
                values.remove(EntryKey(i));
        }
    });
    // The pending files stay for the next save, and Files() already shows them.
    if (!stored)
        return;
    m_unstored.clear();
    m_files = merged;
}

void RecentFileList::Add(const QString& path)
{
    // In the platform's own spelling, as its file dialogs show paths.
    const QString absolute = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    Prepend(m_files, absolute);
    Prepend(m_unstored, absolute);
    Save();
}

void RecentFileList::Prepend(QStringList& files, const QString& path)
{
    // Removing the path first moves a file opened again to the front instead of listing it twice,
    // and spares the oldest entry from being pushed out.
    files.removeIf([&path](const QString& file) { return file.compare(path, kPathCase) == 0; });
    files.prepend(path);
    while (files.size() > kSize)
        files.removeLast();
}

} // namespace zephalon
