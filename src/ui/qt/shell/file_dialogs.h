// The open and save dialogs of the document commands.
//
// Both start in the folder of the last file chosen in one, kept in the program's
// settings with the recent files, when that folder is still there.
//
// Qt's file dialog keeps the folders visited, its view and its side bar in Qt's
// own settings, shared by every Qt program, when it closes. The program keeps
// nothing of the dialog's between runs, so the values it changed are put back
// as they were before it opened (and removed when there were none).
#pragma once

#include <QString>

class QWidget;

namespace zephalon {

// The file the user chose, or an empty text when the dialog was cancelled.
QString AskFileToOpen(QWidget* parent);
// Asks for a new file's name, starting with `name`; an existing file is not refused
// here, a name holding a line break or another control character is, with a message.
QString AskFileToSave(QWidget* parent, const QString& name);

// Keeps the folder of a file opened or saved through a dialog, for the next dialog.
void KeepDialogFolder(const QString& file);

} // namespace zephalon
