/*
 * Turns widget state into short texts for the program's settings and back, numbers being joined by
 * commas. The constructor copies the entries under the window's prefix into m_stored, which the
 * Restore methods only read, so they go on giving the values found at construction even after a
 * Store. The Keep methods gather new values in m_kept, and nothing reaches the settings until
 * Store writes them. Each Restore checks a value's type and its range or length first, and leaves
 * the widget as it is when the check fails.
 */
#include "ui/qt/tools/window_memory.h"

#include "ui/qt/shell/settings_store.h"
#include "ui/qt/tools/demon_views.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QSpinBox>
#include <QTableView>

#include <vector>

namespace zephalon {

namespace {

// Longer than any filter a user types, short enough to keep the store small.
constexpr int kLongestText = 100;
constexpr int kWidestColumn = 4000;
// Bounds positions as well as sizes; positions also go down to its negative, since a screen left
// of or above the primary one has negative coordinates.
constexpr int kLargestWindow = 20000;
constexpr int kSmallestWindow = 100;

// Numbers kept as one text, "1,2,3": exactly `count` of them, each in range.
std::optional<std::vector<int>> Numbers(const QVariant& value, int count, int lowest, int highest)
{
    // A key never stored comes here as an invalid QVariant and fails this test too, so a first run
    // needs no case of its own.
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    const QStringList parts = value.toString().split(QLatin1Char(','));
    // For a table the count is its number of columns, so widths kept for another number of columns
    // are dropped as a whole. An empty part, as in "1,,3", passes here but fails toInt below.
    if (parts.size() != count)
        return std::nullopt;
    std::vector<int> numbers;
    for (const QString& part : parts) {
        bool ok = false;
        const int n = part.toInt(&ok);
        if (!ok || n < lowest || n > highest)
            return std::nullopt;
        numbers.push_back(n);
    }
    return numbers;
}

QString NumbersText(const std::vector<int>& numbers)
{
    QStringList parts;
    for (const int n : numbers)
        parts << QString::number(n);
    return parts.join(QLatin1Char(','));
}

} // namespace

WindowMemory::WindowMemory(QString name)
    : m_prefix(QStringLiteral("Tool Windows/") + name + QLatin1Char('/'))
{
    if (const std::optional<QVariantMap> values = ReadProgramSettings()) {
        for (auto it = values->begin(); it != values->end(); ++it) {
            // The prefix ends in a slash, so a window whose name merely begins with this one's is
            // not matched. "Tool Windows/X/Place" is held as "Place" for the window X.
            if (it.key().startsWith(m_prefix))
                m_stored.insert(it.key().mid(m_prefix.size()), it.value());
        }
    }
}

QVariant WindowMemory::Stored(const QString& key) const
{
    return m_stored.value(key);
}

std::optional<int> WindowMemory::StoredNumber(const QString& key, int lowest, int highest) const
{
    const std::optional<std::vector<int>> number = Numbers(Stored(key), 1, lowest, highest);
    return number ? std::optional<int>(number->front()) : std::nullopt;
}

bool WindowMemory::RestorePlace(QWidget* window) const
{
    const std::optional<std::vector<int>> place
        = Numbers(Stored(QStringLiteral("Place")), 4, -kLargestWindow, kLargestWindow);
    // The range given to Numbers also lets negative sizes through, so width and height need this
    // check of their own.
    if (!place || (*place)[2] < kSmallestWindow || (*place)[3] < kSmallestWindow)
        return false;
    const QRect frame((*place)[0], (*place)[1], (*place)[2], (*place)[3]);
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    // The whole rectangle must fit, not just its centre: 1500,200,800,600 on a single 1920x1080
    // screen has its centre inside but ends at x 2299, so only its size is used.
    if (!screen || !screen->availableGeometry().contains(frame)) {
        // Its screen is gone or smaller: the size alone, inside the navigator's screen.
        PlaceInScreen(window, frame.size());
        return true;
    }
    window->resize(frame.size().expandedTo(window->minimumSizeHint()));
    // For a window, move takes the frame's corner while resize takes the size without the frame;
    // KeepPlace writes the two in that same way.
    window->move(frame.topLeft());
    return true;
}

void WindowMemory::RestoreColumns(QTableView* table, const QString& key) const
{
    QHeaderView* header = table->horizontalHeader();
    const int count = header->count();
    if (const auto widths = Numbers(Stored(key + QStringLiteral("Widths")), count, 0, kWidestColumn)) {
        for (int c = 0; c < count; ++c) {
            // KeepColumns writes 0 for a hidden column, so a column shown now but hidden then
            // keeps its present width instead of collapsing.
            if (!table->isColumnHidden(c) && (*widths)[static_cast<std::size_t>(c)] > 0)
                table->setColumnWidth(c, (*widths)[static_cast<std::size_t>(c)]);
        }
    }
    // Section -1 is valid and means that no column is sorted.
    if (const auto sort = Numbers(Stored(key + QStringLiteral("Sort")), 2, -1, count - 1); sort && (*sort)[1] <= 1)
        header->setSortIndicator((*sort)[0], (*sort)[1] == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void WindowMemory::Restore(QLineEdit* edit, const QString& key) const
{
    const QVariant text = Stored(key);
    if (text.typeId() == QMetaType::QString && text.toString().size() <= kLongestText)
        edit->setText(text.toString());
}

void WindowMemory::Restore(QComboBox* combo, const QString& key) const
{
    // An empty combo gives the range 0 to -1, which no number meets. A kept -1, for no selection,
    // is refused as well.
    if (const std::optional<int> index = StoredNumber(key, 0, combo->count() - 1))
        combo->setCurrentIndex(*index);
}

void WindowMemory::Restore(QSpinBox* box, const QString& key) const
{
    // The box's own limits decide what is accepted, so they have to be set before this call.
    if (const std::optional<int> value = StoredNumber(key, box->minimum(), box->maximum()))
        box->setValue(*value);
}

void WindowMemory::Restore(QCheckBox* box, const QString& key) const
{
    if (const std::optional<int> checked = StoredNumber(key, 0, 1))
        box->setChecked(*checked == 1);
}

void WindowMemory::KeepPlace(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QSize inside = window->size();
    // Where the frame stands, and the size of what it holds, as move and resize take them.
    m_kept.insert(QStringLiteral("Place"), NumbersText({frame.x(), frame.y(), inside.width(), inside.height()}));
}

void WindowMemory::KeepColumns(const QTableView* table, const QString& key)
{
    const QHeaderView* header = table->horizontalHeader();
    std::vector<int> widths;
    for (int c = 0; c < header->count(); ++c)
        widths.push_back(table->isColumnHidden(c) ? 0 : table->columnWidth(c));
    m_kept.insert(key + QStringLiteral("Widths"), NumbersText(widths));
    // A section past the last column is written as -1, since RestoreColumns accepts nothing above
    // count - 1.
    m_kept.insert(key + QStringLiteral("Sort"),
        NumbersText({header->sortIndicatorSection() < header->count() ? header->sortIndicatorSection() : -1,
            header->sortIndicatorOrder() == Qt::AscendingOrder ? 0 : 1}));
}

void WindowMemory::Keep(const QLineEdit* edit, const QString& key)
{
    // Cut to the length Restore accepts; a longer text would be stored and then ignored.
    m_kept.insert(key, edit->text().left(kLongestText));
}

void WindowMemory::Keep(const QComboBox* combo, const QString& key)
{
    m_kept.insert(key, QString::number(combo->currentIndex()));
}

void WindowMemory::Keep(const QSpinBox* box, const QString& key)
{
    m_kept.insert(key, QString::number(box->value()));
}

void WindowMemory::Keep(const QCheckBox* box, const QString& key)
{
    m_kept.insert(key, QString::number(box->isChecked() ? 1 : 0));
}

void WindowMemory::Store() const
{
    bool changed = false;
    // Compares with what the constructor read, not with the settings as they are now. A key that
    // was not there before counts as a change.
    for (auto it = m_kept.begin(); it != m_kept.end(); ++it)
        changed = changed || m_stored.value(it.key()) != it.value();
    if (!changed)
        return;
    // Only the kept keys are inserted, so the window's other entries and those of other windows
    // stay.
    ChangeProgramSettings([this](QVariantMap& values) {
        for (auto it = m_kept.begin(); it != m_kept.end(); ++it)
            values.insert(m_prefix + it.key(), it.value());
    });
}

} // namespace zephalon
