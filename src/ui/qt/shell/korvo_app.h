// The application: start-up from the command line, and the settings kept at exit.
#pragma once

#include "ui/qt/shell/recent_file_list.h"

#include <QStringList>
#include <QTranslator>

#include <memory>

namespace zephalon {

class CMainFrame;

class CKorvoApp {
public:
    CKorvoApp();
    ~CKorvoApp();
    CKorvoApp(const CKorvoApp&) = delete;
    CKorvoApp& operator=(const CKorvoApp&) = delete;

    // Carries out the command line (the program's name, then --help, -h or
    // --version, or at most one file to open, after "--" if its name begins with
    // "-") and shows the main window. Returns false, with no window, when there is
    // none to show: after the usage or the version on standard output, or with a
    // message on standard error when the window cannot be shown.
    bool InitInstance(const QStringList& arguments);

    // The program's exit status when InitInstance showed no window.
    int StartStatus() const { return m_exitStatus; }

    // Keeps the recent-file list in the settings.
    void ExitInstance();

    CMainFrame* MainFrame() const { return m_frame.get(); }
    const RecentFileList& RecentFiles() const { return m_recentFiles; }

private:
    void LoadQtTranslations();

    // Qt's own texts: the file dialogs, the edits' context menu, standard buttons.
    QTranslator m_qtTexts;
    RecentFileList m_recentFiles;
    std::unique_ptr<CMainFrame> m_frame;
    int m_exitStatus = 1;
};

} // namespace zephalon
