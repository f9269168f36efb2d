#include "ui/qt/shell/korvo_app.h"

#include "text/printable.h"

#include <QApplication>
#include <QFile>

#include <cstdio>

namespace {

#if !defined(Q_OS_WIN)
// The program names files by text. A name whose bytes no text gives back (not
// valid UTF-8 here) would open some other file, so it is refused; true when
// every argument is such a name.
bool NamesAreText(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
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

} // namespace

int main(int argc, char* argv[])
{
    // Qt takes its own options out of argv here.
    QApplication application(argc, argv);
#if !defined(Q_OS_WIN)
    if (!NamesAreText(argc, argv))
        return 1;
#endif
    zephalon::CKorvoApp app;
    if (!app.InitInstance(QApplication::arguments()))
        return 1;
    const int status = QApplication::exec();
    app.ExitInstance();
    return status;
}
