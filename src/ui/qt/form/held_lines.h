// The lines given to one list or combo box of the form and not yet put in.
//
// Lines appended inside a batch of operations are held and put in with one call,
// so that the widget takes in and lays out a run of lines once. The widget is
// reached only through List() or Combo(), which put the held lines in first:
// whatever reads or changes the control sees every line it was given.
#pragma once

#include <QStringList>

class QComboBox;
class QWidget;

namespace zephalon {

class ListBox;

class HeldLines {
public:
    // `widget` is a ListBox or a QComboBox.
    explicit HeldLines(QWidget* widget);

    // The widget, every held line put in: nullptr when it is the other kind.
    ListBox* List() const;
    QComboBox* Combo() const;

    void Append(const QString& line);
    // Empties the control, the held lines too. A list emptied inside a batch is
    // emptied when the lines that follow are put in, unless they are the lines it
    // shows, which it keeps, shown as after a refill.
    void Empty(bool inBatch);

    void PutIn() const;

private:
    ListBox* m_list;
    QComboBox* m_combo;
    // Held lines are part of what the control shows: reading it puts them in.
    mutable QStringList m_lines;
    mutable bool m_replace = false; // the held lines are all the list shows, once put in
};

} // namespace zephalon
