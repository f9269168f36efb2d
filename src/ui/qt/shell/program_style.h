// The application's style as the program runs it: where it is Fusion, Fusion
// itself behind a proxy that gives a menu bar's button for the titles that do
// not fit its icon only when the button is first shown.
#pragma once

class QStyle;

namespace zephalon {

// Puts the proxy in place of the application's style, where that is Fusion and
// not yet behind it: before the first menu bar is made, so that its button's
// icon is the proxy's. The look stays as it is.
void InstallProgramStyle();

// The style that draws for `style`: the one behind the program's proxy, else `style`.
const QStyle& DrawingStyle(const QStyle& style);

// Whether Fusion draws for `style`, behind the program's proxy or not.
bool IsFusion(const QStyle& style);

} // namespace zephalon
