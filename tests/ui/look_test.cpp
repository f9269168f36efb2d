// How the form and the about box look: group boxes as Windows dialogs draw them,
// every text whole where the template puts it, the about box's frame.
#include "window_fixture.h"

#include "form/form_template.h"
#include "ui/qt/form_widgets.h"

#include <QGroupBox>
#include <QImage>

namespace zephalon {
namespace {

// The rows of `image` inside `columns` and `rows` where some pixel differs from `background`.
struct Ink {
    int top = -1;
    int bottom = -1;
};

Ink InkRows(const QImage& image, int left, int right, int top, int bottom, QRgb background)
{
    Ink ink;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            if (image.pixel(x, y) != background) {
                if (ink.top < 0)
                    ink.top = y;
                ink.bottom = y;
                break;
            }
        }
    }
    return ink;
}

TEST_F(WindowTest, GroupBoxTitlesSitInTheFramesTopLine)
{
    const QImage shot = Form().grab().toImage();
    const QRgb background = Form().palette().color(QPalette::Window).rgb();
    int boxes = 0;
    for (const QtNavigatorForm::Placed& p : Form().Controls()) {
        if (p.descriptor->kind != ControlKind::GroupBox)
            continue;
        ++boxes;
        const auto* box = qobject_cast<QGroupBox*>(p.widget);
        ASSERT_NE(box, nullptr);
        const QRect place = box->geometry();
        const int height = box->fontMetrics().height();
        const QString title = box->title();
        // The frame's top line, seen near the right edge, where no title runs.
        const int x = place.right() - 4;
        const Ink line = InkRows(shot, x, x, place.top(), place.top() + 2 * height, background);
        ASSERT_GE(line.top, 0) << title.toStdString();
        EXPECT_LE(std::abs(line.top - place.top() - height / 2), 1) << title.toStdString();
        // The title's letters reach above and below that line.
        const int titleLeft = place.left() + 7;
        const int titleRight = titleLeft + box->fontMetrics().horizontalAdvance(title) - 1;
        const Ink letters = InkRows(shot, titleLeft, titleRight, place.top(), place.top() + 2 * height, background);
        EXPECT_LT(letters.top, line.top) << title.toStdString();
        EXPECT_GT(letters.bottom, line.top + 1) << title.toStdString();
        // Nothing of the frame is drawn across the title.
        EXPECT_EQ(shot.pixel(titleLeft - 1, line.top), background) << title.toStdString();
    }
    EXPECT_EQ(boxes, 5);
}

} // namespace
} // namespace zephalon
