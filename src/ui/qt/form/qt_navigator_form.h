// The navigator form (template 101) on Qt widgets: every control of the template,
// created from its descriptor, driven by the controller through ControlOps and
// reporting the user's actions as (control id, notification code).
#pragma once

#include "form/control_ops.h"
#include "ui/qt/form/held_lines.h"
#include "ui/qt/form/dialog_units.h"
#include "form/form_template.h"
#include "form/notification.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace zephalon {

class ListBox;
class ListLook;
class UpDownControl;

class QtNavigatorForm final : public QWidget, public ControlOps, public NotificationSource {
    Q_OBJECT
public:
    explicit QtNavigatorForm(QWidget* parent = nullptr);

    // While one lives, the lines appended to a list or combo box are held and put
    // in with one call, so that the widget takes in and lays out a run of lines
    // once: before any other operation on that control, and when the last one
    // ends. A list emptied meanwhile and given the lines it showed keeps its
    // lines, shown as after a refill: nothing selected, scrolled to the top. The
    // form answers each notification inside one.
    class AppendBatch {
    public:
        explicit AppendBatch(QtNavigatorForm& form);
        ~AppendBatch();
        AppendBatch(const AppendBatch&) = delete;
        AppendBatch& operator=(const AppendBatch&) = delete;

    private:
        QtNavigatorForm& m_form;
    };

    const DialogUnits& Units() const { return m_units; }

    // The widget of a control id, or nullptr when no control has it. A pane
    // field still drawn by the form gets its edit now, and so does a hidden edit.
    QWidget* Control(int id) const;

    // Every control of the template with its widget, in template order; the
    // captions and group boxes the form draws itself have none, nor do the pane
    // fields it still draws, the lists not given a line yet, nor the hidden edits
    // no caller has asked for.
    struct Placed {
        const ControlDescriptor* descriptor;
        QWidget* widget;
    };
    // Every list's and combo box's held lines are put in first.
    const std::vector<Placed>& Controls() const;

    // A caption that no one addresses or a group box, drawn on the form's own
    // surface as a widget would draw it there: a widget of its own for each would
    // cost the start as much again as drawing them.
    struct Drawn {
        const ControlDescriptor* descriptor;
        QRect place;
        QString text;
        QFont font;
    };
    // In the order they stack, the lowest first: the group boxes, behind every
    // control, the last of the template lowest, then the captions.
    const std::vector<Drawn>& DrawnControls() const { return m_drawn; }

    // A single-line edit of the panes or the columns, drawn by the form as its QLineEdit would
    // draw itself there until the user or a caller reaches it: then it becomes
    // that edit, made at its place with its text, for good. A hundred edits,
    // each made, polished and shown, cost the start more than drawing them.
    struct Field {
        const ControlDescriptor* descriptor;
        QRect place;
        QString text;
        bool enabled = true;
        QString accessibleName;
        QLineEdit* edit = nullptr; // once reached
    };
    // In template order.
    const std::vector<Field>& Fields() const { return m_fields; }
    // The field's edit, made now if it is still drawn.
    QLineEdit* Reach(std::size_t field) const;
    // The hidden single-line edits, kept as their text and state until a caller
    // asks for one (then `edit` is set). In template order.
    const std::vector<Field>& KeptHidden() const { return m_hidden; }
    // A list box that has not been given a line, drawn by the form as its empty
    // ListBox would draw itself there until it is given lines or the user or a
    // caller reaches it: then it becomes that list, made at its place, for good.
    // Most lists stay empty until the first pick, and a list made and shown costs
    // the start more than drawing its frame.
    struct DrawnList {
        const ControlDescriptor* descriptor;
        QRect place;
        bool enabled = true;
        QString accessibleName;
        HeldLines* lines; // `lines->Made()` once made
    };
    // In template order, the hidden list too (never drawn).
    const std::vector<DrawnList>& DrawnLists() const { return m_drawnLists; }
    // The list's widget, made now if it is still drawn.
    ListBox* ReachList(std::size_t list) const;
    // Names a control for screen readers, a drawn field or list too.
    void SetAccessibleName(int id, const QString& name);

    // ControlOps
    int GetCount(int id) const override;
    std::string GetLineText(int id, int index) const override;
    void SetCheck(int id, bool checked) override;
    void SetRange(int id, int lower, int upper) override;
    void SetPos(int id, int pos) override;
    std::string GetText(int id) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void WriteText(int id, std::string_view text) override;
    void AppendLine(int id, std::string_view text) override;
    void EmptyLines(int id) override;
    void SelectLine(int id, int index) override;
    int SelectedLine(int id) const override;
    bool ReadCheck(int id) const override;
    void WriteEnabled(int id, bool enabled) override;
    // A control's widget, and the same widget as the class whose operations it
    // takes. A list's or combo box's widget is reached through its held lines.
    struct Target {
        QWidget* widget = nullptr;
        QLineEdit* edit = nullptr;
        QPlainTextEdit* multiLine = nullptr;
        HeldLines* lines = nullptr;
        Field* field = nullptr; // a pane field while drawn, a hidden edit until made
        DrawnList* list = nullptr; // a list's place and state, its widget made or not
    };

    QWidget* CreateWidget(const ControlDescriptor& c);
    QWidget* CreateCombo(const ControlDescriptor& c);
    QWidget* CreateList(const ControlDescriptor& c);
    QWidget* CreateEdit(const ControlDescriptor& c);
    // A single-line edit as the template's style wants it, not yet connected.
    QLineEdit* MakeLineEdit(const ControlDescriptor& c);
    QWidget* CreateUpDown(const ControlDescriptor& c);
    void DrawField(QPainter& painter, const Field& field);
    void DrawList(QPainter& painter, const DrawnList& list);
    // The list m_drawnLists[index], made at its place with its state and name.
    ListBox* MakeList(std::size_t index);
    // Puts a widget made for a drawn or kept control where the template has it:
    // among the form's controls, stacked and in the tab order, shown with the form
    // unless hidden.
    void Place(const ControlDescriptor& c, QWidget* widget);
    // The hidden edit kept as m_hidden[index], made now.
    QLineEdit* MakeHidden(std::size_t index) const;
    // The edit of a drawn or kept field, at the place given, with the field's text,
    // state and name, put where the field stood among the form's controls.
    QLineEdit* MakeEditOf(Field& field, const QRect& place);
    // The drawn field under a point of the form, or nullptr.
    Field* FieldAt(QPoint point);
    // The drawn field or list under a point of the form made now, and the widget in
    // it that the window system would send an event there: nullptr where neither is.
    QWidget* ReachAt(QPoint point);
    // Passes a mouse event on to the widget a press on a drawn field or list made.
    void ForwardMouse(QMouseEvent* event);
    void SetTabOrder();
    const Target* Find(int id) const;
    const Target& At(int id) const;
    // The widget, a list's or combo box's held lines put in: every operation reaches it so.
    static QWidget* WidgetOf(const Target& target);
    template <class T>
    T* As(int id) const;
    HeldLines& LinesAt(int id) const;
    void PutInAllLines() const;
    void Notify(int id, int code);
    void Step(bool up);

    DialogUnits m_units;
    std::vector<Placed> m_placed;
    std::vector<Drawn> m_drawn;
    std::vector<Field> m_fields;
    // The hidden single-line edits, as their text and state until made: a dozen
    // edits that are never shown cost the start as much as a millisecond.
    std::vector<Field> m_hidden;
    // Edits never shown, one for each alignment style of the template, that lend
    // the drawn fields their style, font, palette, margins and alignment.
    std::vector<std::pair<unsigned, QLineEdit*>> m_stamps;
    std::vector<DrawnList> m_drawnLists;
    // A list never shown, made when one is first drawn, that lends the drawn lists
    // their style, palette and frame.
    ListLook* m_listStamp = nullptr;
    QWidget* m_pressed = nullptr; // made by the press the form has the mouse for
    std::vector<Target> m_targets; // by id, from kFirstControlId
    int m_batches = 0;
    std::vector<std::unique_ptr<HeldLines>> m_lists; // every list and combo box
    UpDownControl* m_upDown = nullptr;
    int m_upDownId = 0;
    QLineEdit* m_buddy = nullptr;
    int m_buddyId = 0;
};

} // namespace zephalon
