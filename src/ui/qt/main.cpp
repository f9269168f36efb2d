#include "ui/qt/shell/korvo_app.h"

#include <QApplication>
#include <QFile>

#include <cstdio>
#include <string>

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
        std::string shown;
        for (const char c : bytes) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte >= 0x20 && byte < 0x7F) {
                shown += c;
            } else {
                char escaped[5];
                std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
                shown += escaped;
            }
        }
        std::fprintf(stderr, "zephalon: cannot open \"%s\": the file name is not valid UTF-8\n", shown.c_str());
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
