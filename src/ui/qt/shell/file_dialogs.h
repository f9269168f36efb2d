// The open and save dialogs of the document commands.
//
// Qt's file dialog keeps the folders visited, its view and its side bar in Qt's
// own settings, shared by every Qt program, when it closes. The program keeps
// nothing between runs but its recent-file list, so those settings are put back
// as they were before the dialog opened (and removed when there were none).
#pragma once

#include <QString>

class QWidget;

namespace zephalon {

// The file the user chose, or an empty text when the dialog was cancelled.
QString AskFileToOpen(QWidget* parent);
// Asks for a new file's name, starting with `name`; an existing file is not refused here.
QString AskFileToSave(QWidget* parent, const QString& name);

} // namespace zephalon
