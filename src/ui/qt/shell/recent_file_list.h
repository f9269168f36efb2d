// The recent-file list: the last 4 files opened or saved, most recent first,
// kept in the per-user settings under the settings key and the application name.
// It is kept only; no menu shows it. A file is stored as it is opened, into the
// list stored now, so that two running windows keep both their files.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace zephalon {

class RecentFileList {
public:
    static constexpr int kSize = 4;

    // Reads the list; missing, unreadable or malformed settings give an empty list.
    void Load();
    // Stores the files added and not yet stored; a settings store that cannot be
    // read or written is left as it is, and they are tried again by the next save.
    void Save();

    // Puts the file first and stores it.
    void Add(const QString& path);
    const QStringList& Files() const { return m_files; }

private:
    static QStringList StoredFiles(const QVariantMap& values);
    static void Prepend(QStringList& files, const QString& path);

    QStringList m_files;
    QStringList m_unstored; // added, most recent first, and not yet stored
};

} // namespace zephalon
