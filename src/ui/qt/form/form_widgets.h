// The widgets of the navigator form whose behaviour Qt's own do not give as the
// form needs it. Each keeps no state beyond what it shows.
#pragma once

#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QStyleOptionFrame>
#include <QValidator>
#include <QWidget>

class QLineEdit;
class QPainter;
class QToolButton;

namespace zephalon {

// A single-selection list box: the user cannot clear the selection (no Ctrl+click
// toggle), and taking the focus selects nothing, so that the first arrow key
// selects the first line. Lines are as tall as the font.
//
// It reports the user's choice as a Windows list box with the notify style does:
// when the left button, pressed on a line, is released, also when that line was
// selected already; for the keys, only when the selection moves. The second
// press of a double click is no press of its own.
class ListBox final : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

    // The selected line, or -1.
    int SelectedRow() const;

signals:
    void selectionReported();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    // A left press on a line, not yet released.
    bool m_captured = false;
};

// A list view that is never shown and lends a list drawn in its place its style,
// palette and frame: the frame a list of its size and state draws.
class ListLook final : public QListView {
public:
    using QListView::QListView;

    QStyleOptionFrame FrameOption() const;
};

// A list's frame, drawn by `painter` at the list's top left corner as ListBox
// draws it; `option` is the list's frame option.
void DrawListFrame(QPainter& painter, QStyleOptionFrame option, const QWidget& list);

// A label that reports a press of the left mouse button.
class NotifyLabel final : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// A group box as the dialogs of the original platform draw it, on the surface
// of the form that holds it: an etched frame whose top line runs through the
// middle of the title, which sits on it a little in from the left edge. Two
// rectangles and a text: no style is asked. `font` is the box's; its title is
// drawn only where `region` reaches the title's row.
void DrawGroupFrame(QPainter& painter, const QRect& box, const QString& title, const QFont& font,
    const QPalette& palette, bool enabled, const QRegion& region);
// The frame's top line, from the top of the box, in the box's font.
int GroupFrameTopLine(const QFontMetrics& metrics);
// Where the title is drawn, from the box's top left corner.
QRect GroupTitleRect(const QFontMetrics& metrics, const QString& title);

// Up and down arrows stacked in one narrow column, with the range and position
// of the control. It reports which arrow was pressed; the form does the stepping.
class UpDownControl final : public QWidget {
    Q_OBJECT
public:
    explicit UpDownControl(QWidget* parent = nullptr);

    QToolButton* UpArrow() const { return m_up; }
    QToolButton* DownArrow() const { return m_down; }

    void SetRange(int lower, int upper);
    int Lower() const { return m_lower; }
    int Upper() const { return m_upper; }
    // Kept within the range.
    void SetPos(int pos);
    int Pos() const { return m_pos; }

signals:
    void stepped(bool up);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* m_up;
    QToolButton* m_down;
    int m_lower = 0;
    int m_upper = 100;
    int m_pos = 0;
};

// Refuses typing beyond the visible width of an edit that does not scroll.
class FitWidthValidator final : public QValidator {
    Q_OBJECT
public:
    explicit FitWidthValidator(QLineEdit* edit);
    State validate(QString& text, int& pos) const override;

private:
    QLineEdit* m_edit;
};

// The width an edit shows of its text.
int TextRoom(const QLineEdit& edit);

// The font of a caption. The templates were laid out in ＭＳ Ｐゴシック, whose
// half-width letters are narrower, against its Japanese ones, than those of the
// Japanese Gothics that stand in for it: in those, a caption of half-width
// characters only stands a little closer.
QFont CaptionFont(const QFont& font, const QString& caption);

} // namespace zephalon
