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

    // Carries out the command line (the program's name, then at most one file to
    // open) and shows the main window. Returns false, with a message on standard
    // error and no window, when that cannot be done.
    bool InitInstance(const QStringList& arguments);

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
};

} // namespace zephalon
