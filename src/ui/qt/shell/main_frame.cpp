#include "ui/qt/shell/main_frame.h"

#include "ui/qt/shell/about_dlg.h"
#include "ui/qt/shell/app_icon.h"
#include "ui/qt/shell/file_dialogs.h"
#include "ui/qt/shell/menu_keys.h"
#include "ui/qt/tools/compendium_window.h"
#include "ui/qt/tools/forward_window.h"
#include "ui/qt/tools/planner_window.h"
#include "data/level_index.h"
#include "form/control_ids.h"
#include "search/event_map.h"
#include "search/navigator.h"
#include "ui/qt/form/qt_navigator_form.h"
#include "ui/qt/shell/recent_file_list.h"
#include "ui/qt/shell/shell_strings.h"
#include "ui/qt/tools/window_strings.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QComboBox>
#include <QDir>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QMoveEvent>
#include <QShowEvent>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QWindow>

#include <algorithm>

namespace zephalon {

namespace {

// The frame is created this large; the first update shrinks it to the form.
constexpr int kInitialWidth = 10240;
constexpr int kInitialHeight = 850;

// The title bar and borders that usual window managers add, until the frame's own are known.
constexpr QMargins kLikelyFrameMargins(8, 32, 8, 8);

// What the keyboard's focus brings into view around its control, where there is room.
constexpr int kAroundFocus = 12;

// The rectangle moved as little as it takes to lie inside `room`, its top left kept
// inside when it is the larger.
QRect MovedInside(QRect rect, const QRect& room)
{
    rect.moveLeft(std::clamp(rect.left(), room.left(), std::max(room.left(), room.right() + 1 - rect.width())));
    rect.moveTop(std::clamp(rect.top(), room.top(), std::max(room.top(), room.bottom() + 1 - rect.height())));
    return rect;
}

} // namespace

CMainFrame::CMainFrame(RecentFileList& recentFiles, QWidget* parent)
    : QMainWindow(parent)
    , m_recentFiles(recentFiles)
    , m_scroll(new QScrollArea(this))
    , m_form(new QtNavigatorForm)
    , m_view(std::make_unique<CKorvoView>(*m_form))
{
    // Sizing border and minimise box, but no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(AppIcon());

    m_form->setAutoFillBackground(true);
    RouteNotifications(*m_form, *m_view);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The Tab key goes round the form's controls only.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidgetResizable(false);
    m_scroll->setWidget(m_form);
    setCentralWidget(m_scroll);
    m_focusFollower
        = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { KeepFocusInView(now); });

    CreateActions();
    CreateMenus();
    CreateStatusBar();
    resize(kInitialWidth, kInitialHeight);
}

CMainFrame::~CMainFrame()
{
    // The controller goes before the widgets; nothing may reach it while they are torn down.
    m_form->SetNotificationSink(nullptr);
    disconnect(m_focusFollower);
}

void CMainFrame::CreateActions()
{
    m_newAction = new QAction(this);
    m_newAction->setShortcut(Qt::CTRL | Qt::Key_N);
    connect(m_newAction, &QAction::triggered, this, &CMainFrame::OnFileNew);

    m_openAction = new QAction(this);
    m_openAction->setShortcut(Qt::CTRL | Qt::Key_O);
    connect(m_openAction, &QAction::triggered, this, &CMainFrame::OnFileOpen);

    m_saveAction = new QAction(this);
    m_saveAction->setShortcut(Qt::CTRL | Qt::Key_S);
    connect(m_saveAction, &QAction::triggered, this, &CMainFrame::OnFileSave);

    // Reachable by keyboard only, as no menu offers them.
    addActions({m_newAction, m_openAction, m_saveAction});

    m_exitAction = new QAction(strings::kMenuExit, this);
    m_exitAction->setStatusTip(strings::StatusPrompt(strings::kPromptExit));
    connect(m_exitAction, &QAction::triggered, this, &QWidget::close);

    m_statusBarAction = new QAction(strings::kMenuStatusBar, this);
    m_statusBarAction->setStatusTip(strings::StatusPrompt(strings::kPromptStatusBar));
    m_statusBarAction->setCheckable(true);
    m_statusBarAction->setChecked(true);
    connect(m_statusBarAction, &QAction::toggled, this, [this](bool shown) { statusBar()->setVisible(shown); });

    m_aboutAction = new QAction(strings::kMenuAbout, this);
    m_aboutAction->setStatusTip(strings::StatusPrompt(strings::kPromptAbout));
    connect(m_aboutAction, &QAction::triggered, this, &CMainFrame::OnAppAbout);
    CreateToolActions();
}

void CMainFrame::CreateToolActions()
{
    m_compendiumAction = new QAction(strings::kMenuCompendium, this);
    m_compendiumAction->setStatusTip(strings::StatusPrompt(strings::kPromptCompendium));
    connect(m_compendiumAction, &QAction::triggered, this, &CMainFrame::OnCompendium);
    m_forwardAction = new QAction(strings::kMenuForward, this);
    m_forwardAction->setStatusTip(strings::StatusPrompt(strings::kPromptForward));
    connect(m_forwardAction, &QAction::triggered, this, &CMainFrame::OnForward);
    m_plannerAction = new QAction(strings::kMenuPlanner, this);
    m_plannerAction->setStatusTip(strings::StatusPrompt(strings::kPromptPlanner));
    connect(m_plannerAction, &QAction::triggered, this, &CMainFrame::OnPlanner);
}

void CMainFrame::CreateMenus()
{
    // Restyled while it is empty, the bar does not measure its titles twice.
    EnableMenuBarKeys(*this);
    menuBar()->addMenu(strings::kMenuFile)->addAction(m_exitAction);
    QMenu* view = menuBar()->addMenu(strings::kMenuView);
    view->addAction(m_statusBarAction);
    view->setEnabled(false);
    menuBar()->addMenu(strings::kMenuTools)->addActions({m_compendiumAction, m_forwardAction, m_plannerAction});
    menuBar()->addMenu(strings::kMenuHelp)->addAction(m_aboutAction);
}

void CMainFrame::CreateStatusBar()
{
    statusBar()->showMessage(strings::kReady);
}

bool CMainFrame::event(QEvent* event)
{
    // A highlighted menu item shows its prompt; otherwise the status bar is idle.
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        statusBar()->showMessage(tip.isEmpty() ? strings::kReady : tip);
        return true;
    }
    return QMainWindow::event(event);
}

void CMainFrame::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The frame's own borders are known now.
    if (!event->spontaneous())
        FitToScreen();
}

void CMainFrame::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    // Moved onto another screen, the frame fits that one.
    if (isVisible() && screen() != m_fittedScreen)
        FitToScreen();
}

void CMainFrame::OnFileNew()
{
    m_doc.OnNewDocument();
    OnInitialUpdate();
    UpdateFrameTitle();
}

CKorvoDoc::Status CMainFrame::OpenDocumentFile(const QString& path)
{
    // The document's own file again: it stays open as it is, with the form untouched.
    if (m_doc.IsPathName(path))
        return CKorvoDoc::Status::Done;
    const CKorvoDoc::Status status = m_doc.OnOpenDocument(path);
    if (status != CKorvoDoc::Status::Done)
        return status;
    m_recentFiles.Add(m_doc.PathName());
    OnInitialUpdate();
    UpdateFrameTitle();
    return status;
}

void CMainFrame::OnFileOpen()
{
    const QString path = AskFileToOpen(this);
    if (path.isEmpty())
        return;
    const CKorvoDoc::Status status = OpenDocumentFile(path);
    if (status != CKorvoDoc::Status::Done) {
        QMessageBox::warning(this, strings::kAppName, Describe(status, path));
        return;
    }
    KeepDialogFolder(path);
}

void CMainFrame::OnFileSave()
{
    // The document has no content: a document with a file writes nothing into it.
    if (m_doc.OnSaveDocument() == CKorvoDoc::Status::Done)
        return;
    const QString path = AskFileToSave(this, m_doc.Title());
    if (path.isEmpty())
        return;
    QString reason;
    const CKorvoDoc::Status status = m_doc.SaveAs(path, &reason);
    if (status != CKorvoDoc::Status::Done) {
        QMessageBox::warning(this, strings::kAppName, Describe(status, path, reason));
        return;
    }
    m_recentFiles.Add(m_doc.PathName());
    KeepDialogFolder(path);
    UpdateFrameTitle();
}

void CMainFrame::OnAppAbout()
{
    CAboutDlg about(this);
    about.exec();
}

namespace {

void ShowToolWindow(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void CMainFrame::OnCompendium()
{
    if (!m_compendium)
        m_compendium = new CompendiumWindow([this](Demon d) { PickLevelEntry(LevelPosition(d)); }, this);
    ShowToolWindow(m_compendium);
}

void CMainFrame::OnForward()
{
    if (!m_forward)
        m_forward = new ForwardWindow(
            TargetEntry(), [this](Demon d) { PickLevelEntry(LevelPosition(d)); }, this);
    ShowToolWindow(m_forward);
}

void CMainFrame::OnPlanner()
{
    if (!m_planner)
        m_planner = new PlannerWindow(
            TargetEntry(), [this](Demon d) { PickLevelEntry(LevelPosition(d)); }, this);
    ShowToolWindow(m_planner);
}

int CMainFrame::TargetEntry() const
{
    const SearchState& state = m_view->State();
    return std::max(0, LevelPosition(state.g_nRace, state.g_nSlot));
}

void CMainFrame::PickLevelEntry(int entry)
{
    // The very notification of the user's own pick in the level list.
    auto* levelList = qobject_cast<QComboBox*>(m_form->Control(IDC_LEVEL_LIST));
    if (!levelList || entry < 0 || entry >= levelList->count())
        return;
    levelList->setCurrentIndex(entry);
    emit levelList->activated(entry);
}

void CMainFrame::OnInitialUpdate()
{
    ResizeParentToFit();
    const QtNavigatorForm::AppendBatch batch(*m_form);
    m_view->OnInitialUpdate();
}

void CMainFrame::ResizeParentToFit()
{
    // Lay out the menu bar, the status bar and the view first.
    layout()->activate();
    const int frame = 2 * m_scroll->frameWidth();
    const QSize view = m_scroll->size() - QSize(frame, frame);
    m_wholeForm = size() + (m_form->size() - view);
    // Only shrink: in each direction in which the view is larger than the form,
    // and never past the room its screen has.
    const QSize fit = ScreenFit();
    m_cutByScreen = fit != m_wholeForm;
    resize(size().boundedTo(fit));
}

QMargins CMainFrame::FrameMargins() const
{
    const QMargins margins = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    return margins.isNull() ? kLikelyFrameMargins : margins;
}

QSize CMainFrame::ScreenFit() const
{
    const QSize room = screen()->availableGeometry().marginsRemoved(FrameMargins()).size();
    // A direction cut short scrolls: its scroll bar takes room across, given where the screen has it.
    const int barWidth = m_scroll->verticalScrollBar()->sizeHint().width();
    const int barHeight = m_scroll->horizontalScrollBar()->sizeHint().height();
    QSize fit = m_wholeForm;
    const bool tall = fit.height() > room.height();
    if (tall)
        fit.rwidth() += barWidth;
    if (fit.width() > room.width()) {
        fit.rheight() += barHeight;
        if (!tall && fit.height() > room.height())
            fit.rwidth() += barWidth;
    }
    return fit.boundedTo(room);
}

void CMainFrame::FitToScreen()
{
    if (m_wholeForm.isEmpty())
        return;
    const QSize fit = ScreenFit();
    // Showing the whole form or cut short by a screen, the frame shows as much of
    // it as this screen holds; sized by the user, it only shrinks into the screen.
    if (m_cutByScreen || size() == m_wholeForm)
        resize(fit);
    else
        resize(size().boundedTo(fit));
    m_cutByScreen = fit != m_wholeForm;
    m_fittedScreen = screen();
    // Until the frame's borders are known, its geometry is the window's own.
    const QRect room = screen()->availableGeometry();
    QRect placed = frameGeometry();
    if (placed.size() == size())
        placed.setSize(size().grownBy(FrameMargins()));
    if (!room.contains(placed))
        move(MovedInside(placed, room).topLeft());
}

void CMainFrame::KeepFocusInView(QWidget* focus)
{
    // The keyboard's focus on a control scrolled out of sight brings the whole
    // control into view, with a little of what is around it where there is room;
    // a click leaves the view where it is, under the mouse.
    if (!focus || !m_form->isAncestorOf(focus) || QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    const auto follow = [](QScrollBar* bar, int start, int length, int room) {
        const int around = std::clamp((room - length) / 2, 0, kAroundFocus);
        if (start + length + around > bar->value() + room)
            bar->setValue(start + std::min(length + around, room) - room);
        if (start - around < bar->value())
            bar->setValue(start - around);
    };
    const QRect control(focus->mapTo(m_form, QPoint(0, 0)), focus->size());
    follow(m_scroll->horizontalScrollBar(), control.x(), control.width(), m_scroll->viewport()->width());
    follow(m_scroll->verticalScrollBar(), control.y(), control.height(), m_scroll->viewport()->height());
}

void CMainFrame::UpdateFrameTitle()
{
    // The frame adds the document's title after the program's, not before it.
    setWindowTitle(strings::kTemplateTitle + QStringLiteral(" - ") + m_doc.Title());
}

QString CMainFrame::Describe(CKorvoDoc::Status status, const QString& path, const QString& reason)
{
    const QString file = ElidedPath(path);
    switch (status) {
    case CKorvoDoc::Status::NotFound:
        return strings::kOpenNotFound.arg(file);
    case CKorvoDoc::Status::Folder:
        return strings::kOpenFolder.arg(file);
    case CKorvoDoc::Status::NotAFile:
        return strings::kOpenNotAFile.arg(file);
    case CKorvoDoc::Status::Unreadable:
        return strings::kOpenUnreadable.arg(file);
    case CKorvoDoc::Status::AlreadyExists:
        return strings::kSaveExists.arg(file);
    case CKorvoDoc::Status::CannotCreate:
        return reason.isEmpty() ? strings::kSaveFailed.arg(file) : strings::kSaveFailedBecause.arg(file, reason);
    case CKorvoDoc::Status::Done:
    case CKorvoDoc::Status::NeedsName:
        break;
    }
    return file;
}

QString ElidedPath(const QString& path)
{
    // A message box is as wide as its longest line: the middle of a long path goes.
    // One of a usual length is shown whole, whatever the fonts measure.
    constexpr int kShownWhole = 160;
    const QString file = QDir::toNativeSeparators(path);
    if (file.size() <= kShownWhole)
        return file;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int room = screen ? screen->availableGeometry().width() * 3 / 4 : 600;
    return QFontMetrics(QApplication::font("QMessageBox")).elidedText(file, Qt::ElideMiddle, room);
}

} // namespace zephalon
