// The about box (template 100): icon, name, version and "OK".
#pragma once

#include <QDialog>

namespace zephalon {

class CAboutDlg final : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

} // namespace zephalon
