// What both start-up probes do once their window is up: when it is first exposed,
// and so painted, they write that moment (nanoseconds of CLOCK_MONOTONIC, the
// clock the benchmark starts them by) and the window's size to standard output,
// and end the event loop.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QObject>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace zephalon::bench {

class ShownReport final : public QObject {
public:
    explicit ShownReport(QWidget& window)
        : QObject(&window)
        , m_window(window)
    {
        QWindow* handle = window.windowHandle();
        if (handle && handle->isExposed())
            ReportLater();
        else if (handle)
            handle->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            ReportLater();
        }
        return false;
    }

private:
    // After the expose event has been handled, that is painted.
    void ReportLater()
    {
        QMetaObject::invokeMethod(
            this,
            [this] {
                timespec now {};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("%lld %d %d\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                    m_window.width(), m_window.height());
                std::fflush(stdout);
                QApplication::quit();
            },
            Qt::QueuedConnection);
    }

    QWidget& m_window;
};

// Shows the window at the width and height given as the two arguments, and runs
// until it is shown.
inline int ShowAtSize(QMainWindow& window, int argc, char* argv[])
{
    if (argc != 3)
        return 2;
    window.resize(std::atoi(argv[1]), std::atoi(argv[2]));
    window.show();
    new ShownReport(window);
    return QApplication::exec();
}

} // namespace zephalon::bench
