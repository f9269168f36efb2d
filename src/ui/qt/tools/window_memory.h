// What a tool window keeps across runs, in the program's settings under
// "Tool Windows/<window>/": its place, a table's column widths and sort, and its
// filters. Every stored value is checked before use: one of the wrong type, out
// of range or of another shape, as another program or an older run may leave,
// is ignored and the window keeps its own.
#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QTableView;
class QWidget;

namespace zephalon {

class WindowMemory {
public:
    // Reads what the window `name` kept.
    explicit WindowMemory(QString name);

    // Puts the window where it was, if that is still on a screen, else as large as
    // it was inside the navigator's screen; false when nothing usable was kept.
    bool RestorePlace(QWidget* window) const;
    void RestoreColumns(QTableView* table, const QString& key) const;
    void Restore(QLineEdit* edit, const QString& key) const;
    void Restore(QComboBox* combo, const QString& key) const;
    void Restore(QSpinBox* box, const QString& key) const;
    void Restore(QCheckBox* box, const QString& key) const;

    // What to keep, collected and then stored in one change.
    void KeepPlace(const QWidget* window);
    // The widths of the columns the table shows, and its sort.
    void KeepColumns(const QTableView* table, const QString& key);
    void Keep(const QLineEdit* edit, const QString& key);
    void Keep(const QComboBox* combo, const QString& key);
    void Keep(const QSpinBox* box, const QString& key);
    void Keep(const QCheckBox* box, const QString& key);
    void Store() const;

private:
    QVariant Stored(const QString& key) const;
    std::optional<int> StoredNumber(const QString& key, int lowest, int highest) const;

    QString m_prefix;
    QVariantMap m_stored;
    QVariantMap m_kept;
};

} // namespace zephalon
