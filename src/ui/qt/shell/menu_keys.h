// The menu bar from the keyboard as on Windows: Alt pressed and released alone,
// or F10, highlights the first pop-up's title; the arrows move from there, and a
// mnemonic letter opens its pop-up.
#pragma once

class QMainWindow;

namespace zephalon {

void EnableMenuBarKeys(QMainWindow& frame);

} // namespace zephalon
