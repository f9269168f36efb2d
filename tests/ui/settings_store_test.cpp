// The program's settings store: a change is written whole or not at all, two
// running windows keep each other's changes, and a store or lock that is no
// ordinary file, or held too long, costs the change and never a hang.
#include "window_fixture.h"

#include "data/level_index.h"
#include "ui/qt/shell/owned_demons.h"
#include "ui/qt/shell/recent_file_list.h"
#include "ui/qt/shell/safe_files.h"
#include "ui/qt/shell/settings_store.h"
#include "ui/qt/shell/shell_strings.h"
#include "ui/qt/tools/demon_models.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#if defined(__linux__)
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zephalon {
namespace {

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

Demon Named(const char* name)
{
    for (const Demon d : g_LevelIndex) {
        if (NameText(d) == QString::fromUtf8(name))
            return d;
    }
    ADD_FAILURE() << "no demon " << name;
    return g_LevelIndex.front();
}

QStringList StoredOwned()
{
    return StoredSetting(QStringLiteral("Fusion Planner/Owned")).toStringList();
}

QStringList StoredRecentFiles()
{
    RecentFileList list;
    list.Load();
    return list.Files();
}

QString Native(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_file = ProgramSettingsLocation();
        QFile::remove(m_file);
        Listen();
    }

    void TearDown() override
    {
        SimulateDiskSpace(-1);
        SetSettingsFailureNotice(nullptr);
        QFile::remove(m_file);
    }

    // Hears what the user would be told, from here on.
    void Listen()
    {
        m_told.clear();
        SetSettingsFailureNotice([this](const QString& file, const QString& reason) {
            EXPECT_EQ(file, m_file);
            m_told << reason;
        });
    }

    // A store holding an owned demon and a recent file, as a run leaves it.
    QByteArray StoreWithOwnedAndRecent()
    {
        OwnedDemons owned;
        owned.Load();
        owned.Set(Named("ピクシー"), true);
        owned.Save();
        RecentFileList recent;
        recent.Load();
        recent.Add(m_dir.filePath(QStringLiteral("kept.korvo")));
        const QByteArray bytes = Contents(m_file);
        EXPECT_TRUE(bytes.contains("File1=")) << bytes.constData();
        return bytes;
    }

    // The files beside the store: the store alone, no copy left half written.
    QStringList FilesBesideTheStore() const
    {
        return QDir(QFileInfo(m_file).path()).entryList(QDir::Files | QDir::System | QDir::Hidden);
    }

    QTemporaryDir m_dir;
    QString m_file;
    QStringList m_told;
};

// Some space, but less than the new file needs: a write falls short, then fails.
TEST_F(SettingsStoreTest, ChangeThatDoesNotFitOnTheDiskKeepsTheOldFileAndIsToldOnce)
{
    const QByteArray kept = StoreWithOwnedAndRecent();
    for (const qint64 space : {qint64 {0}, qint64 {1}, qint64 {kept.size() / 2}, qint64 {kept.size()}}) {
        SCOPED_TRACE(space);
        Listen();
        SimulateDiskSpace(space);
        OwnedDemons owned;
        owned.Load();
        owned.Set(Named("コダマ"), true);
        owned.Save();
        RecentFileList recent;
        recent.Load();
        recent.Add(m_dir.filePath(QStringLiteral("new.korvo")));
        EXPECT_EQ(Contents(m_file), kept);
        EXPECT_EQ(FilesBesideTheStore(), QStringList {QFileInfo(m_file).fileName()});
        EXPECT_EQ(m_told, QStringList {strings::kReasonNoSpace});

        // With room again, the changes not kept are stored by the next save.
        SimulateDiskSpace(-1);
        owned.Save();
        recent.Save();
        EXPECT_EQ(StoredOwned(), (QStringList {"コダマ", "ピクシー"}));
        EXPECT_EQ(StoredRecentFiles(), (QStringList {Native(m_dir.filePath("new.korvo")), Native(m_dir.filePath("kept.korvo"))}));
        ASSERT_TRUE(ReplaceFileContents(m_file, kept, nullptr));
    }
}

#if defined(__linux__)
// The same on a real small file system: a tmpfs of 64 KiB, nearly filled.
TEST_F(SettingsStoreTest, NearlyFullFileSystemKeepsTheOldFile)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "mounting a small file system needs root";
    const QString mount = m_dir.filePath(QStringLiteral("small"));
    ASSERT_TRUE(QDir().mkpath(mount));
    if (::mount("tmpfs", QFile::encodeName(mount).constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
    // The store moves onto it for this test.
    struct Unmount {
        QByteArray home = qgetenv("XDG_CONFIG_HOME");
        QByteArray mount;
        ~Unmount()
        {
            qputenv("XDG_CONFIG_HOME", home);
            ::umount2(mount.constData(), MNT_DETACH);
        }
    } const unmount {qgetenv("XDG_CONFIG_HOME"), QFile::encodeName(mount)};
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(mount));
    m_file = ProgramSettingsLocation();
    Listen();

    // Every demon owned and four long names: a store of over a page.
    {
        OwnedDemons owned;
        owned.Load();
        for (const Demon d : g_LevelIndex)
            owned.Set(d, true);
        owned.Save();
        RecentFileList recent;
        recent.Load();
        for (int i = 0; i < 4; ++i)
            recent.Add(m_dir.filePath(QString(250, QLatin1Char('a' + i)) + QLatin1Char('/') + QString(250, QLatin1Char('a' + i))));
    }
    const QByteArray kept = Contents(m_file);
    ASSERT_GT(kept.size(), 4096);
    ASSERT_TRUE(m_told.isEmpty()) << m_told.join(' ').toStdString();

    // The rest filled, then a page or none given back.
    const QByteArray filler = QFile::encodeName(mount + QStringLiteral("/filler"));
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    const QByteArray page(4096, 'x');
    off_t size = 0;
    while (::write(fd, page.constData(), page.size()) == page.size())
        size += page.size();
    for (const int pages : {0, 1}) {
        SCOPED_TRACE(pages);
        ASSERT_EQ(::ftruncate(fd, size - pages * page.size()), 0);
        Listen();
        OwnedDemons owned;
        owned.Load();
        owned.Set(Named("ピクシー"), false);
        owned.Save();
        RecentFileList recent;
        recent.Load();
        recent.Add(m_dir.filePath(QString(200, QLatin1Char('z'))));
        EXPECT_EQ(Contents(m_file), kept);
        EXPECT_EQ(m_told, QStringList {strings::kReasonNoSpace});
    }
    ::close(fd);
}
#endif

TEST_F(SettingsStoreTest, TwoWindowsKeepEachOthersOwnedDemons)
{
    OwnedDemons a;
    OwnedDemons b;
    a.Load();
    b.Load();
    a.Set(Named("シヴァ"), true);
    a.Save();
    b.Set(Named("ヴィシュヌ"), true);
    b.Save();
    a.Set(Named("モト"), true);
    a.Save();
    EXPECT_EQ(StoredOwned(), (QStringList {"シヴァ", "ヴィシュヌ", "モト"}));
    EXPECT_TRUE(b.Owns(Named("ヴィシュヌ")));

    // Taking one off takes that one only.
    b.Set(Named("ヴィシュヌ"), false);
    b.Save();
    a.Set(Named("シヴァ"), false);
    a.Save();
    EXPECT_EQ(StoredOwned(), QStringList {"モト"});
    OwnedDemons next;
    next.Load();
    EXPECT_EQ(next.Count(), 1);
    EXPECT_TRUE(next.Owns(Named("モト")));
    EXPECT_TRUE(m_told.isEmpty());
}

TEST_F(SettingsStoreTest, TwoWindowsKeepEachOthersRecentFilesMostRecentFirst)
{
    RecentFileList a;
    RecentFileList b;
    a.Load();
    b.Load();
    const auto file = [this](const char* name) { return m_dir.filePath(QString::fromLatin1(name)); };
    a.Add(file("c"));
    b.Add(file("d"));
    a.Save();
    b.Save();
    EXPECT_EQ(StoredRecentFiles(), (QStringList {Native(file("d")), Native(file("c"))}));
    // Four at most, the oldest going first; a file opened again moves to the front.
    a.Add(file("e"));
    b.Add(file("c"));
    a.Add(file("f"));
    b.Add(file("g"));
    EXPECT_EQ(StoredRecentFiles(), (QStringList {Native(file("g")), Native(file("f")), Native(file("c")), Native(file("e"))}));
    EXPECT_TRUE(m_told.isEmpty());
}

TEST_F(SettingsStoreTest, LockHeldByAnotherRunIsWaitedForAWhileThenTheChangeIsToldLost)
{
    const QByteArray kept = StoreWithOwnedAndRecent();
    {
        const FileLock other(m_file + QStringLiteral(".lock"), 0);
        ASSERT_TRUE(other.Held());
        EXPECT_FALSE(StoreSetting(QStringLiteral("Some/key"), 1));
        EXPECT_EQ(m_told, QStringList {strings::kReasonBusy});
        EXPECT_EQ(Contents(m_file), kept);
    }
    EXPECT_TRUE(StoreSetting(QStringLiteral("Some/key"), 1));
    EXPECT_EQ(StoredSetting(QStringLiteral("Some/key")).toInt(), 1);
}

#if !defined(Q_OS_WIN)
// A lock that is a folder, a FIFO, a link to an endless device or a huge file
// is left as it is; the change is not stored and the user is told.
TEST_F(SettingsStoreTest, LockThatIsNoOrdinaryFileCostsTheChangeNeverAHang)
{
    const QByteArray kept = StoreWithOwnedAndRecent();
    const QString lock = m_file + QStringLiteral(".lock");
    const QByteArray name = QFile::encodeName(lock);
    const struct {
        const char* what;
        std::function<bool()> make;
    } cases[] = {
        {"folder", [&] { return QDir().mkdir(lock); }},
        {"FIFO", [&] { return mkfifo(name.constData(), 0600) == 0; }},
        {"link to /dev/zero", [&] { return QFile::link(QStringLiteral("/dev/zero"), lock); }},
        {"huge file", [&] {
             QFile file(lock);
             return file.open(QIODevice::WriteOnly) && file.resize(64 * 1024 * 1024);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Listen();
        ASSERT_TRUE(c.make());
        const QFileInfo before(lock);
        EXPECT_FALSE(StoreSetting(QStringLiteral("Some/key"), 1));
        OwnedDemons owned;
        owned.Load();
        owned.Set(Named("コダマ"), true);
        owned.Save();
        EXPECT_EQ(m_told, QStringList {strings::kReasonNotAFile});
        EXPECT_EQ(Contents(m_file), kept);
        const QFileInfo after(lock);
        EXPECT_EQ(after.isDir(), before.isDir());
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_EQ(after.size(), before.size());
        if (after.isDir())
            QDir().rmdir(lock);
        else
            QFile::remove(lock);
    }
}
#endif

// In the window: the user is told once a run, in a message box naming the file and why.
class SettingsFailureTest : public WindowTest {
protected:
    void TearDown() override { SimulateDiskSpace(-1); }
    QTemporaryDir m_dir;
};

TEST_F(SettingsFailureTest, ChangeNotKeptIsToldOnceInAMessageBox)
{
    SimulateDiskSpace(0);
    int boxes = 0;
    QString message;
    const auto answer = [&boxes, &message](QMessageBox* box) {
        ++boxes;
        message = box->text();
        QTest::keyClick(box, Qt::Key_Return);
    };
    WhenModal<QMessageBox>(answer);
    for (const char* name : {"one", "two", "three"}) {
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        ASSERT_EQ(Frame().OpenDocumentFile(path), CKorvoDoc::Status::Done);
    }
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(message, strings::kSettingsNotStored.arg(ElidedPath(ProgramSettingsLocation()), strings::kReasonNoSpace));
    // Kept in the run, and stored once there is room.
    SimulateDiskSpace(-1);
    m_app.ExitInstance();
    EXPECT_EQ(StoredRecentFiles().size(), 3);
}

} // namespace
} // namespace zephalon
