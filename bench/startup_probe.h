// What the start-up probes share. Each marks the moments it passes (nanoseconds
// of CLOCK_MONOTONIC, the clock the benchmark starts them by); once its window
// is first exposed, and so painted, it writes its marks to standard output, one
// "name time" a line, then "shown time width height", and ends the event loop.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMainWindow>
#include <QObject>
#include <QString>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <utility>
#include <vector>

namespace zephalon::bench {

inline long long MonotonicNow()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

inline std::vector<std::pair<const char*, long long>>& Marks()
{
    static std::vector<std::pair<const char*, long long>> marks;
    return marks;
}

// The probe has got this far.
inline void Mark(const char* phase)
{
    Marks().emplace_back(phase, MonotonicNow());
}

// The font configuration read and the Japanese face loaded, as the first text in
// the dialog font would.
inline void LoadFont(const QFont& font)
{
    QApplication::setFont(font);
    (void)QFontMetrics(font).horizontalAdvance(QStringLiteral("合体可能種族"));
}

class ShownReport final : public QObject {
public:
    // `more`, when given, writes further lines after the marks, once the window is shown.
    explicit ShownReport(QWidget& window, std::function<void()> more = {})
        : QObject(&window)
        , m_window(window)
        , m_more(std::move(more))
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
                const long long shown = MonotonicNow();
                for (const auto& [phase, time] : Marks())
                    std::printf("%s %lld\n", phase, time);
                std::printf("shown %lld %d %d\n", shown, m_window.width(), m_window.height());
                if (m_more)
                    m_more();
                std::fflush(stdout);
                QApplication::quit();
            },
            Qt::QueuedConnection);
    }

    QWidget& m_window;
    std::function<void()> m_more;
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
