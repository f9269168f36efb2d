// What the document may do with files: open checks, save never replaces.
#include "korvo_doc.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace zephalon {
namespace {

using Status = CKorvoDoc::Status;

class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QFile file(File());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kBytes);
    }

    QString File() const { return m_dir.filePath(QStringLiteral("notes.txt")); }
    QByteArray Contents(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    const QByteArray kBytes {"some bytes\r\n"};
    QTemporaryDir m_dir;
    CKorvoDoc m_doc;
};

TEST_F(DocumentTest, NewDocumentIsUntitledAndNeedsANameToSave)
{
    m_doc.OnNewDocument();
    EXPECT_EQ(m_doc.Title(), QStringLiteral("無題"));
    EXPECT_EQ(m_doc.OnSaveDocument(), Status::NeedsName);
}

TEST_F(DocumentTest, OpenTakesOnlyAReadableFile)
{
    struct Case {
        const char* what;
        QString path;
        Status status;
    };
    const Case cases[] = {
        {"a file", File(), Status::Done},
        {"a missing file", m_dir.filePath(QStringLiteral("missing.txt")), Status::NotFound},
        {"a directory", m_dir.path(), Status::NotAFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CKorvoDoc doc;
        EXPECT_EQ(doc.OnOpenDocument(c.path), c.status);
        EXPECT_EQ(doc.PathName().isEmpty(), c.status != Status::Done);
        EXPECT_EQ(doc.Title(), c.status == Status::Done ? QStringLiteral("notes.txt") : QStringLiteral("無題"));
    }
    EXPECT_EQ(Contents(File()), kBytes);
}

TEST_F(DocumentTest, FailedOpenKeepsTheDocumentsFile)
{
    ASSERT_EQ(m_doc.OnOpenDocument(File()), Status::Done);
    EXPECT_EQ(m_doc.OnOpenDocument(m_dir.filePath(QStringLiteral("missing.txt"))), Status::NotFound);
    EXPECT_EQ(m_doc.Title(), QStringLiteral("notes.txt"));
}

TEST_F(DocumentTest, SaveOfAnOpenedDocumentWritesNothing)
{
    ASSERT_EQ(m_doc.OnOpenDocument(File()), Status::Done);
    EXPECT_EQ(m_doc.OnSaveDocument(), Status::Done);
    EXPECT_EQ(Contents(File()), kBytes);
}

TEST_F(DocumentTest, SaveAsCreatesAnEmptyFileButNeverReplacesAnything)
{
    struct Case {
        const char* what;
        QString path;
        Status status;
    };
    const Case cases[] = {
        {"an existing file", File(), Status::AlreadyExists},
        {"a directory", m_dir.path(), Status::AlreadyExists},
        {"a file in a missing directory", m_dir.filePath(QStringLiteral("no/such.txt")), Status::CannotCreate},
        {"a new file", m_dir.filePath(QStringLiteral("new.korvo")), Status::Done},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CKorvoDoc doc;
        doc.OnNewDocument();
        EXPECT_EQ(doc.SaveAs(c.path), c.status);
        EXPECT_EQ(doc.Title(), c.status == Status::Done ? QStringLiteral("new.korvo") : QStringLiteral("無題"));
    }
    EXPECT_EQ(Contents(File()), kBytes);
    EXPECT_EQ(Contents(m_dir.filePath(QStringLiteral("new.korvo"))), QByteArray());
}

TEST_F(DocumentTest, SaveAsLeavesADanglingLinkAlone)
{
    const QString link = m_dir.filePath(QStringLiteral("link"));
    const QString target = m_dir.filePath(QStringLiteral("target-not-there"));
    if (!QFile::link(target, link))
        GTEST_SKIP() << "this file system has no symbolic links";
    EXPECT_EQ(m_doc.SaveAs(link), Status::AlreadyExists);
    EXPECT_FALSE(QFile::exists(target));
}

} // namespace
} // namespace zephalon
