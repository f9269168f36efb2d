// What the document may do with files: open checks, save never replaces.
#include "file_rights.h"
#include "ui/qt/shell/korvo_doc.h"
#include "ui/qt/shell/main_frame.h"
#include "ui/qt/shell/shell_strings.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#if !defined(Q_OS_WIN)
#include <sys/stat.h>
#endif
#if defined(__linux__)
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <stdio.h>
#include <sys/mount.h>
#include <thread>
#include <unistd.h>
#endif

namespace zephalon {
namespace {

using Status = CKorvoDoc::Status;

// Each test gets its own temporary directory with notes.txt in it and a document that has opened
// nothing yet. The directory is removed with the fixture.
class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works in a
        // directory that was not made.
        ASSERT_TRUE(m_dir.isValid());
        QFile file(File());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kBytes);
    }

    QString File() const { return m_dir.filePath(QStringLiteral("notes.txt")); }
    // The marker keeps a file that cannot be opened from passing for an empty one, which matters
    // where a test expects no bytes at all.
    QByteArray Contents(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    // The line ending is written and read without text mode, so all 12 bytes, carriage return
    // included, must come back as they are.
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
    const QString binary = m_dir.filePath(QStringLiteral("binary.bin"));
    // The length is given because the first byte is zero: taken as a plain C string, the array
    // would be empty.
    const QByteArray binaryBytes("\x00\xff\xfe\x81\x40\r\n\x1a", 8);
    {
        QFile file(binary);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(binaryBytes);
    }
    struct Case {
        const char* what;
        QString path;
        Status status;
    };
#if !defined(Q_OS_WIN)
    // Opening it would wait for a writer.
    const QString fifo = m_dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
#endif
    const Case cases[] = {
        {"a file", File(), Status::Done},
        {"a binary file", binary, Status::Done},
        {"a missing file", m_dir.filePath(QStringLiteral("missing.txt")), Status::NotFound},
        {"a directory", m_dir.path(), Status::Folder},
#if !defined(Q_OS_WIN)
        {"a device", QStringLiteral("/dev/null"), Status::NotAFile},
        {"a FIFO", fifo, Status::NotAFile},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh document for each case, as a failed open keeps the file opened before it and
        // would show that file's title.
        CKorvoDoc doc;
        EXPECT_EQ(doc.OnOpenDocument(c.path), c.status);
        EXPECT_EQ(doc.PathName().isEmpty(), c.status != Status::Done);
        EXPECT_EQ(doc.Title(), c.status == Status::Done ? QFileInfo(c.path).fileName() : QStringLiteral("無題"));
    }
    EXPECT_EQ(Contents(File()), kBytes);
    EXPECT_EQ(Contents(binary), binaryBytes);
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("missing.txt"))));
}

TEST_F(DocumentTest, OpenOfAHugeFileReadsNone)
{
    // Larger than a 32-bit size; sparse, so it takes no room on the disk.
    const QString huge = m_dir.filePath(QStringLiteral("huge.bin"));
    // 2147483648 + 4096 = 2147487744, just past the largest signed 32-bit value. The 1 is widened
    // before the shift, which would otherwise overflow an int.
    const qint64 size = (qint64(1) << 31) + 4096;
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        if (!file.resize(size))
            GTEST_SKIP() << "this file system cannot hold a file of " << size << " bytes";
    }
    // Taken once the file is closed and before the document touches it, so a write by the open or
    // the save would show as a later time.
    const QDateTime written = QFileInfo(huge).lastModified();
    EXPECT_EQ(m_doc.OnOpenDocument(huge), Status::Done);
    EXPECT_EQ(m_doc.Title(), QStringLiteral("huge.bin"));
    EXPECT_EQ(m_doc.OnSaveDocument(), Status::Done);
    const QFileInfo after(huge);
    EXPECT_EQ(after.size(), size);
    EXPECT_EQ(after.lastModified(), written);
    QFile file(huge);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The part of a file gained by resizing reads as zeros, so any other byte here was put there
    // afterwards.
    EXPECT_EQ(file.read(4096), QByteArray(4096, '\0'));
}

TEST_F(DocumentTest, OpenRefusesAFileTheUserMayNotRead)
{
    if (!OrdinaryFileRights::Available())
        GTEST_SKIP() << "permission bits do not bind here";
    // Others may list and enter the directory, so the refusal comes from the file's own
    // permissions and not from the path leading to it.
    QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther);
    QFile::setPermissions(File(), QFileDevice::Permissions());
    {
        // Held for the open alone: the permissions are restored and the bytes read back after it
        // has gone out of scope.
        const OrdinaryFileRights rights;
        EXPECT_EQ(m_doc.OnOpenDocument(File()), Status::Unreadable);
    }
    EXPECT_EQ(m_doc.Title(), QStringLiteral("無題"));
    // Without the owner's read permission back, Contents could return its marker instead of the
    // bytes.
    QFile::setPermissions(File(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(Contents(File()), kBytes);
}

#if defined(__linux__)
// The file named is swapped for a FIFO and back while it is opened, as another
// program could: what is opened is judged, so no open ever waits for a writer.
TEST_F(DocumentTest, FileSwappedForAFifoWhileOpenedNeverBlocks)
{
    const QByteArray target = QFile::encodeName(File());
    const QByteArray other = QFile::encodeName(m_dir.filePath(QStringLiteral("fifo")));
    ASSERT_EQ(mkfifo(other.constData(), 0600), 0);
    // The two flags run in opposite directions: swapping tells the main loop when to stop, and
    // opened tells the swapper that no check is still under way.
    std::atomic<bool> swapping = true;
    std::atomic<bool> opened = false;
    bool released = false;
    std::thread swapper([&] {
        // The exchange is atomic, so both names exist at every moment and a check never finds the
        // file missing. The count is even: if every exchange succeeds, the names end as they
        // began.
        for (int i = 0; i < 3000; ++i)
            renameat2(AT_FDCWD, target.constData(), AT_FDCWD, other.constData(), RENAME_EXCHANGE);
        swapping = false;
        // An open left waiting on the FIFO is set free, and counted.
        for (int waited = 0; !opened && waited < 2000; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        for (const QByteArray& name : {target, other}) {
            // Opened this way, a FIFO with no reader fails at once, while one with a waiting
            // reader opens and lets that reader go on. Both names are tried because the FIFO may
            // stand under either.
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                released = !opened;
                ::close(fd);
            }
        }
    });
    int files = 0;
    int fifos = 0;
    while (swapping) {
        const Status status = CKorvoDoc::CheckReadable(File());
        // Either kind may be met, depending on the moment, but no third answer is right: NotFound,
        // for one, would mean a name had vanished.
        ASSERT_TRUE(status == Status::Done || status == Status::NotAFile) << static_cast<int>(status);
        // The conditional picks the counter itself, which is then incremented. How the two share
        // the checks is a matter of timing, so only their sum is tested below.
        ++(status == Status::Done ? files : fifos);
    }
    // Set before the join, or the swapper would sit out its 2000 sleeps and report a blocked open
    // that never was. The join also orders its write to released before the read below.
    opened = true;
    swapper.join();
    EXPECT_FALSE(released) << "an open waited for a writer";
    EXPECT_GT(files + fifos, 0);
}
#endif

// Why a new file cannot be created, from the system's error, in the message.
TEST_F(DocumentTest, SaveAsSaysWhyItCannotCreate)
{
    // 300 characters exceed the 255 that common file systems allow for one name.
    const QString tooLong = m_dir.filePath(QString(300, QLatin1Char('n')));
    QString reason;
    EXPECT_EQ(m_doc.SaveAs(tooLong, &reason), Status::CannotCreate);
#if defined(Q_OS_WIN)
    EXPECT_FALSE(reason.isEmpty());
#else
    EXPECT_EQ(reason, strings::kReasonNameTooLong);
    if (OrdinaryFileRights::Available()) {
        const QString locked = m_dir.filePath(QStringLiteral("locked"));
        ASSERT_TRUE(QDir().mkdir(locked));
        // The directory can be read and entered but not written, so the path resolves and only
        // creating the file is refused.
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther);
        QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther);
        // Comes after the directory is made and both permissions are set, and lasts to the end of
        // the block, so that the save runs under it.
        const OrdinaryFileRights rights;
        EXPECT_EQ(m_doc.SaveAs(QDir(locked).filePath(QStringLiteral("new.korvo")), &reason), Status::CannotCreate);
        EXPECT_EQ(reason, strings::kReasonNoPermission);
    }
#endif
    // The section from index 1 on drops the first line of the message. The reason is that of the
    // last save tried, so it differs with whether the block above ran.
    EXPECT_EQ(CMainFrame::Describe(Status::CannotCreate, tooLong, reason).section(QLatin1Char('\n'), 1),
        QStringLiteral("ﾌｧｲﾙを作成できません: ") + reason);
    EXPECT_EQ(m_doc.Title(), QStringLiteral("無題"));
}

#if defined(__linux__)
// A read-only file system and one with no room for another file.
TEST_F(DocumentTest, SaveAsSaysWhenTheFileSystemIsReadOnlyOrFull)
{
    // Without root the mount would be refused, and the test would have nothing to save into.
    if (geteuid() != 0)
        GTEST_SKIP() << "mounting a small file system needs root";
    // With nr_inodes=1 the root directory of the mount takes the only inode, so a new file fails
    // for want of one even though the 64k of data space is unused.
    const struct {
        const char* what;
        unsigned long flags;
        const char* options;
        QString reason;
    } cases[] = {
        {"read-only", MS_RDONLY, "size=64k", strings::kReasonReadOnly},
        {"full", 0, "size=64k,nr_inodes=1", strings::kReasonNoSpace},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString mount = m_dir.filePath(QString::fromLatin1(c.what));
        ASSERT_TRUE(QDir().mkpath(mount));
        if (::mount("tmpfs", QFile::encodeName(mount).constData(), "tmpfs", c.flags, c.options) != 0)
            GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
        QString reason;
        // An EXPECT and not an ASSERT, so that a failure still reaches the unmount below and the
        // temporary directory can be cleared.
        EXPECT_EQ(m_doc.SaveAs(QDir(mount).filePath(QStringLiteral("new.korvo")), &reason), Status::CannotCreate);
        EXPECT_EQ(reason, c.reason);
        ::umount2(QFile::encodeName(mount).constData(), MNT_DETACH);
    }
}
#endif

// A failed open must not half replace the state: after notes.txt is opened and missing.txt is not
// found, the title is still notes.txt.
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
#if !defined(Q_OS_WIN)
    // Opening it would wait for a writer.
    const QString fifo = m_dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
#endif
    const Case cases[] = {
        {"an existing file", File(), Status::AlreadyExists},
        {"a directory", m_dir.path(), Status::AlreadyExists},
        {"a file in a missing directory", m_dir.filePath(QStringLiteral("no/such.txt")), Status::CannotCreate},
        {"a new file", m_dir.filePath(QStringLiteral("new.korvo")), Status::Done},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CKorvoDoc doc;
        // Every case starts from an untitled document, so a title other than the untitled one can
        // only come from the save.
        doc.OnNewDocument();
        EXPECT_EQ(doc.SaveAs(c.path), c.status);
        EXPECT_EQ(doc.Title(), c.status == Status::Done ? QStringLiteral("new.korvo") : QStringLiteral("無題"));
    }
    EXPECT_EQ(Contents(File()), kBytes);
    // The empty result proves the new file can be read and holds nothing, since an unreadable one
    // would give the marker.
    EXPECT_EQ(Contents(m_dir.filePath(QStringLiteral("new.korvo"))), QByteArray());
}

TEST_F(DocumentTest, SaveAsLeavesADanglingLinkAlone)
{
    const QString link = m_dir.filePath(QStringLiteral("link"));
    const QString target = m_dir.filePath(QStringLiteral("target-not-there"));
    if (!QFile::link(target, link))
        GTEST_SKIP() << "this file system has no symbolic links";
    // An existence test that follows the link would find nothing and let the save go on. The link
    // itself occupies the name, so the save must be refused.
    EXPECT_EQ(m_doc.SaveAs(link), Status::AlreadyExists);
    // Creating through the link would have made this file.
    EXPECT_FALSE(QFile::exists(target));
}

} // namespace
} // namespace zephalon
