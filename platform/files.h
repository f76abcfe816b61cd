#pragma once
// App-data files: the per-user folder the preferences live in, and text files
// read and written line by line.

#include <QString>
#include <QStringList>

namespace velmora::files {

// The per-user application-data folder "Velmora" (under the system's generic
// data location), or under a private temporary folder in test mode. Not
// created by asking.
QString appDataFolder();
// A file inside that folder.
QString appDataPath(const QString& fileName);

// Creates the folder with its parents. The outcome may be ignored: writing
// creates it again when needed.
bool createFolder(const QString& path);
bool exists(const QString& path);

// What stands at the path, links followed: nothing, a regular file, or
// something else (a folder, a FIFO, a device, a socket, a link loop).
enum class PathKind { Missing, File, Other };
PathKind pathKind(const QString& path);

// The file's lines, without their ends; LF, CR LF and a lone CR all end a
// line, and a final line end adds no empty line. A missing or unreadable file
// gives no lines, and so does anything that is not a regular file (a FIFO is
// never waited on). At most the first megabyte is read.
QStringList readLines(const QString& path);
// The same split of bytes already in memory (UTF-8; invalid bytes become
// U+FFFD). readLines uses it for what it read.
QStringList splitLines(const QByteArray& bytes);
// No more of a file is read.
inline constexpr qint64 kMaxReadBytes = 1 << 20;
// Line `index` (0-based) of the list, or "" when the file has no such line.
QString lineAt(const QStringList& lines, int index);

// readLines for a reader that must tell an empty file from one it could not
// read: what the read came to, with the system's error when it failed.
enum class ReadStatus {
    Read,     // `lines` are the file's
    Missing,  // nothing stands at the path
    NotAFile, // a folder, a FIFO, a device, a socket or a link loop: never opened
    Failed,   // it could not be read (no permission, an I/O error): see `error`
};
struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    QStringList lines;
    int error = 0; // the errno of the step that failed, when Failed
};
ReadResult readFile(const QString& path);

// Replaces the file by the lines, each ended by LF, in one step: a crash or a
// full disk never leaves a half-written file. The folder is created again if
// it was deleted; a link is followed and the file it names is replaced. False
// when the file could not be written for any reason (no space, no permission,
// something other than a regular file where the folder or the file should
// be); the old file is then left as it was.
//
// The new text goes first into a temporary file beside the old one, named
// after it with ".velmora-unfinished-write-" and six letters or digits, and
// is locked while the write runs. Those left behind by a program killed
// mid-write are removed by the next successful write, whatever their date;
// one that another running copy of the program is still writing is left to
// it, and no other file is ever removed.
bool writeLines(const QString& path, const QStringList& lines);

// Tests make writes fail at one step, as a full disk, a folder gone or a
// rename refused would: at opening the temporary file, when its buffered text
// goes to the disk (flush), or when it takes the old file's place (commit).
enum class WriteStep { None, Open, Flush, Commit };
class ScopedWriteFailure {
public:
    explicit ScopedWriteFailure(WriteStep step);
    ~ScopedWriteFailure();
    ScopedWriteFailure(const ScopedWriteFailure&) = delete;
    ScopedWriteFailure& operator=(const ScopedWriteFailure&) = delete;

private:
    WriteStep previous_;
};

// Tests make a read fail at one step, as a file its reader may not open or a
// failing disk would, even where the tests run as root: opening fails as
// permission denied (EACCES), reading as an I/O error (EIO).
enum class ReadStep { None, Open, Read };
class ScopedReadFailure {
public:
    explicit ScopedReadFailure(ReadStep step);
    ~ScopedReadFailure();
    ScopedReadFailure(const ScopedReadFailure&) = delete;
    ScopedReadFailure& operator=(const ScopedReadFailure&) = delete;

private:
    ReadStep previous_;
};

// Test mode redirects appDataFolder() to a temporary folder of this process,
// removed at exit, so tests never touch the user's files and parallel test
// programs never meet.
void setTestModeEnabled(bool enabled);
bool testModeEnabled();

} // namespace velmora::files
