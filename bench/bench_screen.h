// The screen the window benchmarks run on when the caller chooses no platform.
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace zephalon::bench {

// The offscreen platform on a 1920x1080 screen: its default screen, 800x600, is
// smaller than the main window, which would then scroll its form, as it does on
// no desktop the program is made for.
inline void ChooseScreenUnlessChosen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZEPHALON_BENCH_SCREEN);
}

// The platform as a heading names it: the configuration's path left out.
inline QByteArray PlatformName()
{
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform == "offscreen:configfile=" ZEPHALON_BENCH_SCREEN)
        return "offscreen (one 1920x1080 screen)";
    return platform.isEmpty() ? QByteArray("the default platform") : platform;
}

} // namespace zephalon::bench
