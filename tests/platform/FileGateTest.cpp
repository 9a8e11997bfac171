// The file gate: each writer under each fault a student meets (a file-size limit, a full disk, a
// read-only or missing folder) fails with the system's reason and leaves the old file whole;
// reads open only regular files and never wait.
#include "fakes/FakeSmallDevice.h"
#include "fakes/FileSizeLimit.h"
#include "fakes/SmallTmpfs.h"
#include "fakes/Unprivileged.h"
#include "platform/FileGate.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using FileGate::FileResult;
using FileGate::FileStep;

// Every write starts from these bytes, and every failing case checks that the file still holds
// them exactly.
const QByteArray kOldText = "print('old')\r\n";

// A file that cannot be opened reads as "<missing>", so it can never compare equal to an expected
// content, not even to an empty one.
QByteArray readBack(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeFixture(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QStringList entries(const QString& folder)
{
    // Hidden and system entries are listed too, sorted by name, so a file left over by a failed
    // write shows up whatever it is called.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// A result as a line of text, so that it can come back from a child process.
std::string describe(const FileResult& result)
{
    // The step number, the error number and the message are joined by spaces, so two results
    // compare equal as strings only when all three match.
    return std::to_string(result.stepCode()) + ' ' + std::to_string(result.systemError) + ' ' +
           result.message.toStdString();
}

enum class Writer { Replacing, InPlace };
// caseName indexes its name table by int(fault), so the order of these values must match that
// table.
enum class Fault { None, FileSizeLimit, FullDevice, FullTmpfs, ReadOnlyFolder, MissingFolder };

struct WriteCase {
    Writer writer;
    Fault fault;
};

std::string caseName(const testing::TestParamInfo<WriteCase>& info)
{
    static const char* const faults[] = {"Normal",         "FileSizeLimit", "FullDevice",
                                         "FullTmpfs",      "ReadOnlyFolder", "MissingFolder"};
    // For example, InPlace with FullTmpfs is named "InPlaceFullTmpfs", and Fault::None is named
    // "Normal".
    return std::string(info.param.writer == Writer::Replacing ? "Replacing" : "InPlace") +
           faults[int(info.param.fault)];
}

class FileGateWriteTest : public testing::TestWithParam<WriteCase> {
protected:
    // The parameter picks the writer. The calls default to the real system calls; the full-device
    // case passes a FakeSmallDevice in their place.
    FileResult write(const QString& path, std::string_view bytes,
                     const FileGate::FileSystemCalls& calls = FileGate::systemCalls()) const
    {
        return GetParam().writer == Writer::Replacing
                   ? FileGate::writeReplacing(path, bytes, calls)
                   : FileGate::writeInPlaceSynced(path, bytes, calls);
    }
};

TEST_P(FileGateWriteTest, FailsWithTheSystemsReasonAndLeavesTheOldFileWhole)
{
    QTemporaryDir temporary;
    std::optional<SmallTmpfs> tmpfs;
    QString folder = temporary.path();
    // Only the tmpfs case mounts its own small file system; the test is skipped where mounting
    // fails.
    if (GetParam().fault == Fault::FullTmpfs) {
        tmpfs.emplace(12);
        if (!tmpfs->mounted())
            GTEST_SKIP() << "a small tmpfs cannot be mounted here; the fake device stands in";
        folder = tmpfs->path();
    }
    const bool missing = GetParam().fault == Fault::MissingFolder;
    // For a missing folder the file sits inside a subfolder that is never made, and no old file is
    // written.
    const QString path = folder + (missing ? "/missing/doc.py" : "/doc.py");
    if (!missing)
        writeFixture(path, kOldText);
    // 4096 bytes are far more than the 100-byte size limit or the fake device's room, so those
    // faults are reached on the first write.
    const std::string bytes(4096, 'x');

    FileResult result;
    int expectedError = 0;
    switch (GetParam().fault) {
    case Fault::None: result = write(path, bytes); break;
    case Fault::FileSizeLimit: {
        // The limit object lives only inside this block, so it is gone before the checks below
        // run.
        FileSizeLimit limit(100);
        result = write(path, bytes);
        expectedError = EFBIG;
        break;
    }
    case Fault::FullDevice:
        result = write(path, bytes, FakeSmallDevice(50));
        expectedError = ENOSPC;
        break;
    case Fault::FullTmpfs:
        tmpfs->fill();
        result = write(path, bytes);
        expectedError = ENOSPC;
        break;
    case Fault::ReadOnlyFolder: {
        // Both the file and its folder lose write permission. Root would pass both, so the write
        // runs in a child as an unprivileged user; the folder is made writable again before the
        // checks. Both writers must fail at Open with EACCES, and the folder keeps only doc.py.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadOther);
        openToOthers(folder, 0555);
        const std::string answer = runUnprivileged([&] { return describe(write(path, bytes)); });
        openToOthers(folder, 0755);
        EXPECT_EQ(answer, describe({FileStep::Open, EACCES, FileGate::systemMessage(EACCES)}));
        EXPECT_EQ(readBack(path), kOldText);
        EXPECT_EQ(entries(folder), QStringList{"doc.py"});
        return;
    }
    case Fault::MissingFolder: result = write(path, bytes); expectedError = ENOENT; break;
    }

    // With no fault the write must succeed with an empty message, the file must hold the new
    // bytes, and no other file may remain.
    if (expectedError == 0) {
        ASSERT_TRUE(result.ok()) << result.message.toStdString();
        EXPECT_TRUE(result.message.isEmpty());
        EXPECT_EQ(readBack(path), QByteArray::fromStdString(bytes));
        EXPECT_EQ(entries(folder), QStringList{"doc.py"});
        return;
    }
    EXPECT_FALSE(result.ok());
    // A missing folder fails when the file is opened; a size limit or a full disk fails later, in
    // the Write step.
    EXPECT_EQ(result.step, missing ? FileStep::Open : FileStep::Write);
    EXPECT_EQ(result.systemError, expectedError);
    // Only the start of the message is compared, so a writer may add more after the system's
    // reason.
    EXPECT_TRUE(result.message.startsWith(QString::fromLocal8Bit(std::strerror(expectedError))))
        << result.message.toStdString();
    if (missing) {
        // The writer must not create the missing folder.
        EXPECT_FALSE(QFileInfo::exists(folder + "/missing"));
        return;
    }
    EXPECT_EQ(readBack(path), kOldText);
    QStringList left = entries(folder);
    // The file named filler is removed from the list before the folder is compared, so only doc.py
    // may remain.
    left.removeAll("filler");
    EXPECT_EQ(left, QStringList{"doc.py"}) << "no temporary file is left behind";
}

// Twelve cases: each of the two writers under each of the six faults.
INSTANTIATE_TEST_SUITE_P(
    EachWriterUnderEachFault, FileGateWriteTest,
    testing::Values(WriteCase{Writer::Replacing, Fault::None},
                    WriteCase{Writer::Replacing, Fault::FileSizeLimit},
                    WriteCase{Writer::Replacing, Fault::FullDevice},
                    WriteCase{Writer::Replacing, Fault::FullTmpfs},
                    WriteCase{Writer::Replacing, Fault::ReadOnlyFolder},
                    WriteCase{Writer::Replacing, Fault::MissingFolder},
                    WriteCase{Writer::InPlace, Fault::None},
                    WriteCase{Writer::InPlace, Fault::FileSizeLimit},
                    WriteCase{Writer::InPlace, Fault::FullDevice},
                    WriteCase{Writer::InPlace, Fault::FullTmpfs},
                    WriteCase{Writer::InPlace, Fault::ReadOnlyFolder},
                    WriteCase{Writer::InPlace, Fault::MissingFolder}),
    caseName);

TEST(FileGateWrite, AnInPlaceWriteThatFailsPartWayPutsTheOldBytesBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("code.py");
    const QByteArray old(300, 'o');
    writeFixture(path, old);
    // The device's 100 bytes plus the old file's 300 give room for 400, but it reports 1 << 20
    // free, so the free-space check passes and the write runs out of room part way through its
    // 5170 bytes.
    FakeSmallDevice device(100); // room for 400 bytes in this file, but it claims far more
    device.claimFree(1 << 20);
    const FileResult result = FileGate::writeInPlaceSynced(path, std::string(5170, 'n'), device);
    EXPECT_EQ(result.step, FileStep::Write);
    EXPECT_EQ(result.systemError, ENOSPC);
    EXPECT_EQ(result.message, "No space left on device. The old file was put back.");
    EXPECT_EQ(readBack(path), old);

    // A new file that fails the same way must not be left behind, even as a fragment.
    const FileResult fresh =
        FileGate::writeInPlaceSynced(dir.filePath("new.py"), std::string(5170, 'n'), device);
    EXPECT_EQ(fresh.systemError, ENOSPC);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("new.py"))) << "no fragment of a new file stays";
}

TEST(FileGateWrite, TheFreeSpaceCheckCountsTheOldFileAsFree)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("code.py");
    // The old 3000 bytes count as free space, so with the device's 200 bytes exactly 3200 fit. The
    // second write of 3201 bytes is refused with 3200 reported free, and the file keeps its 3200
    // bytes.
    writeFixture(path, QByteArray(3000, 'o'));
    FakeSmallDevice device(200);
    EXPECT_TRUE(FileGate::writeInPlaceSynced(path, std::string(3200, 'n'), device).ok());
    EXPECT_EQ(readBack(path), QByteArray(3200, 'n'));
    const FileResult refused = FileGate::writeInPlaceSynced(path, std::string(3201, 'm'), device);
    EXPECT_EQ(refused.message, "No space left on device: 3201 bytes are needed, 3200 are free.");
    EXPECT_EQ(readBack(path), QByteArray(3200, 'n')) << "refused before a byte was written";
}

TEST(FileGateWrite, ReplacingWritesEmptyFilesKeepsTheModeAndFollowsLinks)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("doc.py");
    writeFixture(path, kOldText);
    // Owner execute is set so that keeping the mode can be seen afterwards.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ExeOwner);
    ASSERT_TRUE(QFile::link(path, dir.filePath("link.py")));
    // The write goes through the link: the target gets the bytes and the link stays a link, not a
    // regular file put in its place.
    ASSERT_TRUE(FileGate::writeReplacing(dir.filePath("link.py"), "new").ok());
    EXPECT_EQ(readBack(path), "new");
    EXPECT_TRUE(QFileInfo(dir.filePath("link.py")).isSymLink()) << "the link stays a link";
    EXPECT_TRUE(QFileInfo(path).permissions() & QFileDevice::ExeOwner);
    // An empty content must also succeed and leave a zero-length file.
    ASSERT_TRUE(FileGate::writeReplacing(path, "").ok());
    EXPECT_EQ(QFileInfo(path).size(), 0);
}

TEST(FileGateWrite, OnlyRegularFilesAreWrittenOver)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe.py");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    // A named pipe and a folder must each be refused at the Open step by both writers.
    for (const QString& path : {fifo, dir.path()}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(FileGate::writeReplacing(path, "x").step, FileStep::Open);
        EXPECT_EQ(FileGate::writeInPlaceSynced(path, "x").step, FileStep::Open);
    }
    struct stat info {};
    // The check that the pipe is still a pipe shows it was not swapped for a new regular file.
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "the pipe is still a pipe";
}

// A socket bound to a name in folder, for the read table.
QString makeSocket(const QString& folder)
{
    const QString path = folder + "/socket.py";
    // Binding creates the socket's name in the folder, and the name stays after the descriptor is
    // closed. The copy stops one byte short of sun_path, and since the address was zeroed it stays
    // null-terminated. An empty path comes back if bind fails.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, QFile::encodeName(path).constData(),
                 sizeof address.sun_path - 1);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound ? path : QString();
}

TEST(FileGateRead, OnlyRegularFilesAreOpenedAndNothingWaits)
{
    QTemporaryDir dir;
    writeFixture(dir.filePath("doc.py"), "abc");
    writeFixture(dir.filePath("empty.py"), "");
    const QString fifo = dir.filePath("fifo.py");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    // A name in Latin-1 ("caf\xe9.py") comes to the program with U+FFFD for its last letter.
    const QByteArray latin1Name = QFile::encodeName(dir.path()) + "/caf\xe9.py";
    const int latin1File = ::open(latin1Name.constData(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(latin1File, 0);
    ::close(latin1File);
    struct Case {
        QString path;
        int error;
        const char* reason;
    };
    // Each kind of path is given once to readWholeFile and once to checkReadable, and both must
    // report the same error. /dev/zero would never reach an end, so it is refused as a device.
    const Case cases[] = {
        {dir.filePath("doc.py"), 0, ""},
        {dir.filePath("empty.py"), 0, ""},
        {dir.filePath("missing.py"), ENOENT, "No such file or directory"},
        {dir.path(), EISDIR, "It is a folder, not a file."},
        {fifo, EINVAL, "It is a named pipe (FIFO), not a file"},
        {"/dev/zero", EINVAL, "It is a device, not a file."},
        {makeSocket(dir.path()), EINVAL, "It is a socket, not a file."},
        {QFile::decodeName(latin1Name), ENOENT, "Its name is not UTF-8 text."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // bytes starts as "before" so that a failed read can be seen to leave the buffer
        // untouched.
        std::string bytes = "before";
        const FileResult read = FileGate::readWholeFile(c.path, bytes);
        EXPECT_EQ(read.systemError, c.error);
        // Only the start of the message, as long as the expected reason, is compared; an empty
        // reason compares nothing.
        EXPECT_EQ(read.message.left(int(std::strlen(c.reason))), c.reason);
        EXPECT_EQ(FileGate::checkReadable(c.path).systemError, c.error);
        if (c.error != 0) {
            EXPECT_EQ(bytes, "before") << "a failed read leaves the bytes alone";
        }
    }
}

TEST(FileGateRead, WholeFilesAreBoundedAndStartsAreCut)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ten.txt");
    writeFixture(path, "0123456789");
    QByteArray whole;
    // With the bound set to 9, the 10-byte file fails with EFBIG and the message gives both sizes.
    // readFileStart takes only the first 4 bytes, and this time into a byte vector.
    ASSERT_TRUE(FileGate::readWholeFile(path, whole).ok());
    EXPECT_EQ(whole, "0123456789");
    const FileResult tooLarge = FileGate::readWholeFile(path, whole, 9);
    EXPECT_EQ(tooLarge.systemError, EFBIG);
    EXPECT_EQ(tooLarge.message,
              "The file is too large: 10 bytes, more than the 9 bytes that can be opened.");
    std::vector<std::uint8_t> start;
    ASSERT_TRUE(FileGate::readFileStart(path, start, 4).ok());
    EXPECT_EQ(start, (std::vector<std::uint8_t>{'0', '1', '2', '3'}));
}

// Files in /proc say they are empty and are made as they are read: they are read to their end.
TEST(FileGateRead, FilesThatSayTheyAreEmptyAreReadToTheirEnd)
{
    QByteArray status;
    // The file reports size 0 yet has content, so the read must go on to its end instead of
    // trusting the size.
    ASSERT_TRUE(FileGate::readWholeFile("/proc/self/status", status).ok());
    EXPECT_TRUE(status.startsWith("Name:")) << status.left(40).toStdString();
    EXPECT_TRUE(status.endsWith('\n'));
    QByteArray start;
    ASSERT_TRUE(FileGate::readFileStart("/proc/self/status", start, 5).ok());
    EXPECT_EQ(start, "Name:");
    // The content is longer than the bound of 5, so the read fails, and status keeps the bytes of
    // the earlier read.
    const FileResult tooLarge = FileGate::readWholeFile("/proc/self/status", status, 5);
    EXPECT_EQ(tooLarge.systemError, EFBIG);
    EXPECT_EQ(status.left(5), "Name:") << "a failed read leaves the bytes alone";
}

TEST(FileGateRead, AnUnreadableFileSaysSoEvenToRoot)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("locked.py");
    writeFixture(path, "secret");
    // Only the owner may write and nobody may read. The folder is opened to others so that the
    // unprivileged child can reach the file; as root the read would succeed, so the step runs with
    // root's rights given up.
    QFile::setPermissions(path, QFileDevice::WriteOwner);
    openToOthers(dir.path());
    const std::string answer = runUnprivileged([&] {
        std::string bytes;
        return describe(FileGate::readWholeFile(path, bytes));
    });
    EXPECT_EQ(answer, describe({FileStep::Open, EACCES, "Permission denied"}));
}

TEST(FileGate, EveryErrorHasAReadableReason)
{
    // A known error gives the system's text. An unknown one, here 99999, gives "System error"
    // followed by its number.
    EXPECT_EQ(FileGate::systemMessage(ENOSPC), "No space left on device");
    EXPECT_EQ(FileGate::systemMessage(EFBIG), "File too large");
    EXPECT_EQ(FileGate::systemMessage(99999), "System error 99999");
}

// Without the ignored signal, a write past a file-size limit kills the program.
TEST(FileGate, AFileSizeLimitFailsTheWriteInsteadOfEndingTheProgram)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("big.py");
    // The limit and the signal handling are changed only in a child, so the test process keeps its
    // own. SIGXFSZ is set back to its default first, so only ignoreFileSizeSignal can keep a
    // 1000-byte write past a 64-byte limit from killing the child; the child exits with 0 only on
    // EFBIG.
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        FileGate::ignoreFileSizeSignal();
        rlimit limit{64, 64};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const FileResult result = FileGate::writeReplacing(path, std::string(1000, 'x'));
        ::_exit(result.systemError == EFBIG ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The child must end by exiting, not by a signal, and must exit with 0.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
