// The document: it has no content. It knows its file, if any, and decides what
// the new, open and save commands may do with files.
//
// Opening reads nothing, but the file must be a readable file. Saving never
// changes an existing file: a document that has a file writes nothing into it,
// and a new document is saved by creating an empty file that did not exist.
#pragma once

#include <QString>

namespace zephalon {

class CKorvoDoc {
public:
    enum class Status {
        Done,
        NeedsName, // a new document: ask the user for a file name, then SaveAs
        NotFound,
        Folder,
        NotAFile, // a FIFO, a device or a socket: not an ordinary file
        Unreadable,
        AlreadyExists, // left untouched
        CannotCreate,
    };

    // An empty, untitled document.
    void OnNewDocument();

    // Takes the file when it can be opened for reading; otherwise nothing changes.
    Status OnOpenDocument(const QString& path);

    // Ctrl+S: writes nothing when the document has a file, else NeedsName.
    Status OnSaveDocument() const;

    // Creates `path` as an empty file unless something of that name exists; on
    // success the document takes the file. `reason` gets the system's reason for CannotCreate.
    Status SaveAs(const QString& path, QString* reason = nullptr);

    // The checks OnOpenDocument makes, without taking the file.
    static Status CheckReadable(const QString& path);

    const QString& PathName() const { return m_path; }
    // Whether path names the document's file (letter case aside where the system ignores it).
    bool IsPathName(const QString& path) const;
    // "無題" for a new document, else the file's name.
    QString Title() const;

private:
    QString m_path;
};

} // namespace zephalon
