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

// The file's lines, without their ends; LF, CR LF and a lone CR all end a
// line, and a final line end adds no empty line. A missing or unreadable file
// gives no lines. At most the first megabyte is read.
QStringList readLines(const QString& path);
// Line `index` (0-based) of the list, or "" when the file has no such line.
QString lineAt(const QStringList& lines, int index);

// Replaces the file by the lines, each ended by LF, in one step: a crash or a
// full disk never leaves a half-written file. The folder is created again if
// it was deleted. False when the file could not be written.
bool writeLines(const QString& path, const QStringList& lines);

// Test mode redirects appDataFolder() to a temporary folder of this process,
// removed at exit, so tests never touch the user's files and parallel test
// programs never meet.
void setTestModeEnabled(bool enabled);
bool testModeEnabled();

} // namespace velmora::files
