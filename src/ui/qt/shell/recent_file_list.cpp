#include "ui/qt/shell/recent_file_list.h"

#include "ui/qt/shell/settings_store.h"

#include <QDir>
#include <QFileInfo>

namespace zephalon {

namespace {

const QString kSection = QStringLiteral("Recent File List");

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

void RecentFileList::Load()
{
    m_files.clear();
    m_loaded.clear();
    const std::unique_ptr<const QSettings> settings = OpenProgramSettings();
    if (!settings || settings->status() != QSettings::NoError)
        return;
    for (int i = 0; i < kSize; ++i) {
        const QVariant value = settings->value(EntryKey(i));
        if (value.typeId() != QMetaType::QString)
            continue;
        const QString path = QDir::toNativeSeparators(value.toString());
        if (!path.isEmpty() && !m_files.contains(path, kPathCase))
            m_files.append(path);
    }
    m_loaded = m_files;
}

void RecentFileList::Save() const
{
    if (m_files == m_loaded)
        return;
    const std::unique_ptr<QSettings> settings = OpenProgramSettings();
    // A store that could not be read is not overwritten.
    if (!settings || settings->status() != QSettings::NoError)
        return;
    settings->remove(kSection);
    for (int i = 0; i < m_files.size(); ++i)
        settings->setValue(EntryKey(i), m_files[i]);
    settings->sync();
}

void RecentFileList::Add(const QString& path)
{
    // In the platform's own spelling, as its file dialogs show paths.
    const QString absolute = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    m_files.removeIf([&absolute](const QString& file) { return file.compare(absolute, kPathCase) == 0; });
    m_files.prepend(absolute);
    while (m_files.size() > kSize)
        m_files.removeLast();
}

} // namespace zephalon
