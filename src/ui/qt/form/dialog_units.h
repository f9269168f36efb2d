// Dialog units: the coordinates of the form and about-box templates, measured in
// the dialog font, and their mapping to pixels.
#pragma once

#include "form/form_template.h"

#include <QFont>
#include <QRect>

namespace zephalon {

// The templates' font: a proportional Japanese Gothic at 9 points.
QFont DialogFont();

class DialogUnits {
public:
    // Horizontal base: the average advance of A-Z and a-z; vertical base: the font's height.
    static DialogUnits Of(const QFont& font);

    DialogUnits(int baseX, int baseY);

    int BaseX() const { return m_baseX; }
    int BaseY() const { return m_baseY; }

    int X(int dlu) const; // a quarter of baseX per unit
    int Y(int dlu) const; // an eighth of baseY per unit

    // Corners are mapped one by one, so that controls that touch in units touch in pixels.
    QRect Map(const DialogRect& place) const;
    QSize MapSize(int cx, int cy) const;

private:
    int m_baseX;
    int m_baseY;
};

} // namespace zephalon
