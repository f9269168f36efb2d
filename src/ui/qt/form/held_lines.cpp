#include "ui/qt/form/held_lines.h"

#include "ui/qt/form/form_widgets.h"

#include <QComboBox>
#include <QScrollBar>
#include <QSignalBlocker>

#include <utility>

namespace zephalon {

namespace {

bool ShowsLines(const QListWidget& list, const QStringList& lines)
{
    if (list.count() != lines.size())
        return false;
    for (int i = 0; i < list.count(); ++i) {
        if (list.item(i)->text() != lines[i])
            return false;
    }
    return true;
}

// What emptying and refilling a list leaves besides its lines: no line selected
// or current, scrolled to the top left.
void ShowAsRefilled(QListWidget& list)
{
    list.clearSelection();
    list.setCurrentItem(nullptr);
    list.verticalScrollBar()->setValue(list.verticalScrollBar()->minimum());
    list.horizontalScrollBar()->setValue(list.horizontalScrollBar()->minimum());
}

} // namespace

HeldLines::HeldLines(QComboBox* combo)
    : m_combo(combo)
{
}

HeldLines::HeldLines(std::function<ListBox*()> make)
    : m_make(std::move(make))
{
}

ListBox* HeldLines::List() const
{
    PutIn();
    if (!m_list && !m_combo)
        m_list = m_make();
    return m_list;
}

QComboBox* HeldLines::Combo() const
{
    PutIn();
    return m_combo;
}

void HeldLines::Append(const QString& line)
{
    m_lines.append(line);
}

void HeldLines::Empty(bool inBatch)
{
    m_lines.clear();
    m_replace = false;
    if (m_combo) {
        m_combo->clear();
        m_combo->clearEditText();
    } else if (m_list && inBatch) {
        m_replace = true;
    } else if (m_list) {
        const QSignalBlocker blocker(m_list);
        m_list->clear();
    }
    // A list not made yet shows no line already.
}

void HeldLines::PutIn() const
{
    if (m_lines.isEmpty() && !m_replace)
        return;
    if (m_combo) {
        // Appending selects nothing, not even the first entry of an empty box.
        const bool noSelection = m_combo->currentIndex() < 0;
        m_combo->addItems(m_lines);
        if (noSelection)
            m_combo->setCurrentIndex(-1);
    } else if (!m_list) {
        // Its first lines: only emptied lists are replaced.
        m_list = m_make();
        const QSignalBlocker blocker(m_list);
        m_list->addItems(m_lines);
    } else {
        const QSignalBlocker blocker(m_list);
        if (m_replace && ShowsLines(*m_list, m_lines)) {
            ShowAsRefilled(*m_list);
        } else {
            if (m_replace)
                m_list->clear();
            m_list->addItems(m_lines);
        }
    }
    // Emptied, it keeps its room for the next run of lines.
    m_lines.clear();
    m_replace = false;
}

} // namespace zephalon
