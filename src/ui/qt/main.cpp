#include "ui/qt/shell/korvo_app.h"

#include "text/printable.h"

#include <QApplication>
#include <QFile>

#include <cstdio>
#include <cstring>

#if defined(Q_OS_WIN)
#include <windows.h>
#include <shellapi.h>
#endif

namespace {

#if !defined(Q_OS_WIN)
// The program names files by text. A name whose bytes no text gives back (not
// valid UTF-8 here) would open some other file, so it is refused; true when
// every argument is such a name.
bool NamesAreText(int from, int argc, char* argv[])
{
    for (int i = from; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        if (QFile::encodeName(QFile::decodeName(bytes)) == bytes)
            continue;
        std::fprintf(stderr, "zephalon: cannot open \"%s\": the file name is not valid UTF-8\n",
            zephalon::Printable(bytes.toStdString()).c_str());
        return false;
    }
    return true;
}
#endif

// "--" and the arguments after it, which Qt never sees: a file named like one of
// Qt's options (-reverse, -style) is opened as `zephalon -- -reverse`.
QStringList ArgumentsFrom(int dashes, int argc, char* argv[])
{
    QStringList rest;
    if (dashes < argc)
        rest << QStringLiteral("--");
#if defined(Q_OS_WIN)
    // In the system's UTF-16, as Qt reads its own arguments there.
    Q_UNUSED(argv);
    int count = 0;
    if (LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = dashes + 1; i < count && i < argc; ++i)
            rest << QString::fromWCharArray(wide[i]);
        LocalFree(wide);
    }
#else
    for (int i = dashes + 1; i < argc; ++i)
        rest << QFile::decodeName(argv[i]);
#endif
    return rest;
}

} // namespace

int main(int argc, char* argv[])
{
    int dashes = 1;
    while (dashes < argc && std::strcmp(argv[dashes], "--") != 0)
        ++dashes;
    // Qt takes its own options out of the arguments before "--".
    int qtArgc = dashes;
    QApplication application(qtArgc, argv);
#if !defined(Q_OS_WIN)
    if (!NamesAreText(1, qtArgc, argv) || !NamesAreText(dashes + 1, argc, argv))
        return 1;
#endif
    zephalon::CKorvoApp app;
    if (!app.InitInstance(QApplication::arguments() + ArgumentsFrom(dashes, argc, argv)))
        return app.StartStatus();
    const int status = QApplication::exec();
    app.ExitInstance();
    return status;
}
