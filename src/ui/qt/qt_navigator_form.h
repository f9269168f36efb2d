// The navigator form (template 101) on Qt widgets: every control of the template,
// created from its descriptor, driven by the controller through ControlOps and
// reporting the user's actions as (control id, notification code).
#pragma once

#include "control_ops.h"
#include "dialog_units.h"
#include "form_template.h"

#include <QWidget>

#include <functional>
#include <map>
#include <vector>

class QLineEdit;

namespace zephalon {

class UpDownControl;

class QtNavigatorForm final : public QWidget, public ControlOps {
    Q_OBJECT
public:
    using NotificationSink = std::function<void(int id, int code)>;

    explicit QtNavigatorForm(QWidget* parent = nullptr);

    // Where notifications go; the frame routes them through the event map.
    void SetNotificationSink(NotificationSink sink) { m_sink = std::move(sink); }

    const DialogUnits& Units() const { return m_units; }

    // The widget of a control id, or nullptr when no control has it.
    QWidget* Control(int id) const;

    // Every control of the template with its widget, in template order.
    struct Placed {
        const ControlDescriptor* descriptor;
        QWidget* widget;
    };
    const std::vector<Placed>& Controls() const { return m_placed; }

    // ControlOps
    void ResetContent(int id) override;
    void AddString(int id, std::string_view text) override;
    void SetCurSel(int id, int index) override;
    int GetCurSel(int id) const override;
    int GetCount(int id) const override;
    std::string GetLineText(int id, int index) const override;
    void SetCheck(int id, bool checked) override;
    bool GetCheck(int id) const override;
    void SetRange(int id, int lower, int upper) override;
    void SetPos(int id, int pos) override;
    void SetText(int id, std::string_view text) override;
    std::string GetText(int id) const override;
    void Enable(int id, bool enabled) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* CreateWidget(const ControlDescriptor& c, const ControlDescriptor* previous);
    QWidget* CreateCombo(const ControlDescriptor& c);
    QWidget* CreateList(const ControlDescriptor& c);
    QWidget* CreateEdit(const ControlDescriptor& c);
    QWidget* CreateUpDown(const ControlDescriptor& c, const ControlDescriptor* buddy);
    void SetTabOrder();
    QWidget* At(int id) const;
    template <class T>
    T* As(int id) const;
    void Notify(int id, int code);
    void Step(bool up);

    DialogUnits m_units;
    std::vector<Placed> m_placed;
    std::map<int, QWidget*> m_byId;
    UpDownControl* m_upDown = nullptr;
    int m_upDownId = 0;
    QLineEdit* m_buddy = nullptr;
    int m_buddyId = 0;
    NotificationSink m_sink;
};

} // namespace zephalon
