# The headers that most sources of a kind include and that take longest to
# parse, Qt's and GoogleTest's, for target_precompile_headers: compiled once
# for a target, and reused (REUSE_FROM) by the targets built with the same
# flags. A source reads them before its own includes, so none of its includes
# may depend on a macro it defines first.

# The Qt widgets and classes of the window and its programs.
set(zephalon_qt_headers
    <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDir> <QFile> <QFileInfo>
    <QHeaderView> <QKeyEvent> <QLabel> <QLineEdit> <QMainWindow> <QMenuBar> <QMessageBox>
    <QPainter> <QPlainTextEdit> <QPushButton> <QScreen> <QScrollBar> <QSettings>
    <QSpinBox> <QString> <QStringList> <QTableView> <QVariantMap> <QWidget>
    <algorithm> <functional> <memory> <optional> <string> <vector>)
# The window's tests: the same, Qt's test library and GoogleTest. Qt's test
# library defines each target's own folders, so no two test programs share them.
set(zephalon_qt_test_headers ${zephalon_qt_headers}
    <QAccessible> <QDialogButtonBox> <QFileDialog> <QImage> <QListWidget> <QMenu>
    <QStatusBar> <QTemporaryDir> <QTest> <QToolButton>
    <gtest/gtest.h>)
# The core's tests.
set(zephalon_test_headers <gtest/gtest.h>)
