// The main frame: menu, keyboard shortcuts and status bar around the navigator
// form, which it shows in a scrolling view. It owns the form, the one
// navigator controller over it and the document, and carries out the document
// template's commands (new, open, save).
#pragma once

#include "ui/qt/shell/korvo_doc.h"

#include <QMainWindow>

#include <memory>

class QAction;
class QScreen;
class QScrollArea;

namespace zephalon {

class CKorvoView;
class CompendiumWindow;
class ForwardWindow;
class PlannerWindow;
class QtNavigatorForm;
class RecentFileList;

// The path in the platform's spelling, its middle elided when it would not fit a message box on the screen.
QString ElidedPath(const QString& path);

class CMainFrame final : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(RecentFileList& recentFiles, QWidget* parent = nullptr);
    ~CMainFrame() override;

    QtNavigatorForm& Form() const { return *m_form; }
    CKorvoView& View() const { return *m_view; }
    const CKorvoDoc& Document() const { return m_doc; }
    QScrollArea& ScrollView() const { return *m_scroll; }

    // A new, empty document: the form starts afresh.
    void OnFileNew();
    // Opens the file as the document when it can be read; otherwise nothing changes.
    CKorvoDoc::Status OpenDocumentFile(const QString& path);

    // The message the user is shown when a command fails on the file; `reason`
    // is the system's, when it gave one.
    static QString Describe(CKorvoDoc::Status status, const QString& path, const QString& reason = {});

    // Makes the demon of a level-list entry the target, as the user's own pick of that entry does.
    void PickLevelEntry(int entry);

    // The tool windows, created when first opened; nullptr before that.
    CompendiumWindow* Compendium() const { return m_compendium; }
    ForwardWindow* Forward() const { return m_forward; }
    PlannerWindow* Planner() const { return m_planner; }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void CreateActions();
    void CreateToolActions();
    void CreateMenus();
    void CreateStatusBar();
    void OnFileOpen();
    void OnFileSave();
    void OnAppAbout();
    void OnCompendium();
    void OnForward();
    void OnPlanner();
    // The level-list entry of the navigator's target.
    int TargetEntry() const;
    void OnInitialUpdate();
    void ResizeParentToFit();
    // The frame's size that shows the whole form, or as much of it as the
    // available area of its screen holds, with the scroll bars it then needs.
    QSize ScreenFit() const;
    // The borders and title bar the window manager adds around the frame.
    QMargins FrameMargins() const;
    // Fitted again to the screen it is on, kept inside that screen's available area.
    void FitToScreen();
    void KeepFocusInView(QWidget* focus);
    void UpdateFrameTitle();

    RecentFileList& m_recentFiles;
    CKorvoDoc m_doc;
    QScrollArea* m_scroll;
    // Torn down with the frame's own part: QWidget's destructor still moves the focus.
    QMetaObject::Connection m_focusFollower;
    // The frame's size at which the view equals the form.
    QSize m_wholeForm;
    bool m_cutByScreen = false;
    // The screen the frame was last fitted to; only compared, never reached.
    const QScreen* m_fittedScreen = nullptr;
    QtNavigatorForm* m_form;
    std::unique_ptr<CKorvoView> m_view;

    QAction* m_newAction = nullptr;
    QAction* m_openAction = nullptr;
    QAction* m_saveAction = nullptr;
    QAction* m_exitAction = nullptr;
    QAction* m_statusBarAction = nullptr;
    QAction* m_aboutAction = nullptr;
    QAction* m_compendiumAction = nullptr;
    QAction* m_forwardAction = nullptr;
    QAction* m_plannerAction = nullptr;
    CompendiumWindow* m_compendium = nullptr;
    ForwardWindow* m_forward = nullptr;
    PlannerWindow* m_planner = nullptr;
};

} // namespace zephalon
