#include "ui/qt/shell/korvo_app.h"

#include "ui/qt/shell/app_icon.h"
#include "ui/qt/form/dialog_units.h"
#include "ui/qt/shell/main_frame.h"
#include "ui/qt/shell/option_text.h"
#include "ui/qt/shell/program_style.h"
#include "ui/qt/shell/settings_store.h"
#include "ui/qt/shell/shell_strings.h"
#include "zephalon/version.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>

#include <cstdio>

namespace zephalon {

namespace {

// Why the file named on the command line was not opened, for standard error.
const char* CannotOpenReason(CKorvoDoc::Status status)
{
    switch (status) {
    case CKorvoDoc::Status::NotFound:
        return "no such file";
    case CKorvoDoc::Status::Folder:
        return "it is a folder";
    case CKorvoDoc::Status::NotAFile:
        return "not a regular file";
    default:
        return "the file cannot be read";
    }
}

constexpr const char* kUsage = "usage: zephalon [file]\n"
                               "       zephalon -- file   (a file whose name begins with -)\n"
                               "       zephalon --help | -h | --version\n";

} // namespace

CKorvoApp::CKorvoApp() = default;

CKorvoApp::~CKorvoApp()
{
    SetSettingsFailureNotice(nullptr);
}

bool CKorvoApp::InitInstance(const QStringList& arguments)
{
    // Menus, the status bar and message boxes speak Japanese in the form's font.
    QApplication::setFont(DialogFont());
    // Before any widget, which it would polish anew.
    InstallProgramStyle();
    // The launcher entry that desktops match the window with.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvane.zephalon"));
    LoadQtTranslations();
    SetSettingsFailureNotice([](const QString& file, const QString& reason) {
        QMessageBox::warning(QApplication::activeWindow(), strings::kAppName,
            strings::kSettingsNotStored.arg(ElidedPath(file), reason));
    });

    // Before "--" a word that begins with "-" is an option; after it, a file name.
    QStringList files;
    bool options = true;
    for (const QString& argument : arguments.mid(1)) {
        if (!options || !argument.startsWith(QLatin1Char('-'))) {
            files << argument;
        } else if (argument == QLatin1String("--")) {
            options = false;
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            PrintOptionText(kUsage);
            m_exitStatus = 0;
            return false;
        } else if (argument == QLatin1String("--version")) {
            PrintOptionText("Quorvane ZEPHALON " ZEPHALON_VERSION_TEXT "\n");
            m_exitStatus = 0;
            return false;
        } else {
            PrintUsageError(("zephalon: unknown option " + argument.toUtf8() + '\n' + kUsage).constData());
            return false;
        }
    }
    if (files.size() > 1) {
        PrintUsageError(kUsage);
        return false;
    }
    m_recentFiles.Load();
    m_frame = std::make_unique<CMainFrame>(m_recentFiles);
    if (!files.isEmpty()) {
        const QString& path = files.front();
        if (const CKorvoDoc::Status status = m_frame->OpenDocumentFile(path); status != CKorvoDoc::Status::Done) {
            // UTF-8, the same bytes on every platform, whatever the ANSI code page.
            std::fprintf(stderr, "zephalon: cannot open %s: %s\n", QDir::toNativeSeparators(path).toUtf8().constData(),
                CannotOpenReason(status));
            m_frame.reset();
            QApplication::setWindowIcon(AppIcon());
            // Started from a desktop or Explorer, nobody reads standard error.
            QMessageBox::warning(nullptr, strings::kAppName, CMainFrame::Describe(status, path));
            return false;
        }
    } else {
        m_frame->OnFileNew();
    }
    m_frame->setWindowTitle(strings::kMainCaption);
    m_frame->show();
    // The windows that follow (message boxes, file dialogs) take the program's
    // icon from here. The frame has it of its own: a window made while the
    // application had one as well would be handed both, one after the other.
    QApplication::setWindowIcon(AppIcon());
    return true;
}

void CKorvoApp::LoadQtTranslations()
{
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    QLocale::setDefault(japanese);
    // Qt's own folder, else the one deployed beside the program; windeployqt puts
    // every module's texts into one catalog named qt.
    const QString folders[] = {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
        QCoreApplication::applicationDirPath() + QStringLiteral("/translations")};
    for (const QString& folder : folders) {
        for (const QString& name : {QStringLiteral("qtbase"), QStringLiteral("qt")}) {
            if (m_qtTexts.load(japanese, name, QStringLiteral("_"), folder)) {
                QCoreApplication::installTranslator(&m_qtTexts);
                return;
            }
        }
    }
}

void CKorvoApp::ExitInstance()
{
    m_recentFiles.Save();
}

} // namespace zephalon
