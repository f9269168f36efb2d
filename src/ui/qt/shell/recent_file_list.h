// The recent-file list: the last 4 files opened or saved, most recent first,
// kept in the per-user settings under the settings key and the application name.
// It is kept only; no menu shows it.
#pragma once

#include <QString>
#include <QStringList>

namespace zephalon {

class RecentFileList {
public:
    static constexpr int kSize = 4;

    // Reads the list; missing, unreadable or malformed settings give an empty list.
    void Load();
    // Writes the list if it changed since it was read; a settings store that
    // cannot be read or written is left as it is.
    void Save() const;

    void Add(const QString& path);
    const QStringList& Files() const { return m_files; }

private:
    QStringList m_files;
    QStringList m_loaded; // as read, so that a run that opens nothing writes nothing
};

} // namespace zephalon
