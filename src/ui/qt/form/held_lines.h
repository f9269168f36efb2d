// The lines given to one list or combo box of the form and not yet put in.
//
// Lines appended inside a batch of operations are held and put in with one call,
// so that the widget takes in and lays out a run of lines once. The widget is
// reached only through List() or Combo(), which put the held lines in first:
// whatever reads or changes the control sees every line it was given.
//
// A list's widget is made only when it is first given lines or asked for: until
// then the list shows no line, and the form draws it.
#pragma once

#include <QStringList>

#include <functional>

class QComboBox;

namespace zephalon {

class ListBox;

class HeldLines {
public:
    explicit HeldLines(QComboBox* combo);
    // `make` makes the list's widget.
    explicit HeldLines(std::function<ListBox*()> make);

    // The widget, every held line put in, a list's made now if it was not yet:
    // nullptr when it is the other kind.
    ListBox* List() const;
    QComboBox* Combo() const;
    // A list whose widget is not made yet: it shows no line, and holds none.
    bool Unmade() const { return !m_combo && !m_list && m_lines.isEmpty(); }
    // The list's widget, or nullptr while it is not made.
    ListBox* Made() const { return m_list; }

    void Append(const QString& line);
    // Empties the control, the held lines too. A list emptied inside a batch is
    // emptied when the lines that follow are put in, unless they are the lines it
    // shows, which it keeps, shown as after a refill.
    void Empty(bool inBatch);

    void PutIn() const;

private:
    std::function<ListBox*()> m_make;
    mutable ListBox* m_list = nullptr;
    QComboBox* m_combo = nullptr;
    // Held lines are part of what the control shows: reading it puts them in.
    mutable QStringList m_lines;
    mutable bool m_replace = false; // the held lines are all the list shows, once put in
};

} // namespace zephalon
