#pragma once
#include <QString>

#include <cstdint>
#include <string>

namespace velmora::shell {

// The user's two settings, held once for the whole run. The solver window
// and the preferences window both read and write them here, so a solver
// window opened again or a preferences window opened afresh never brings
// back older values.
class Settings {
public:
    // Start values before the preferences file has been read.
    static constexpr int64_t kDefaultRoundingType = 5;

    int64_t roundingType() const { return roundingType_; }
    void setRoundingType(int64_t type) { roundingType_ = type; }
    // 1 asks for the silent update check at launch; any other value does not.
    int64_t checkUpdates() const { return checkUpdates_; }
    void setCheckUpdates(int64_t flag) { checkUpdates_ = flag; }

    // The per-user folder "Velmora" and the preferences file in it.
    QString folderPath() const;
    QString filePath() const;
    // Tests may keep the file in a folder of their own instead.
    void setFolderForTesting(const std::string &folder);

    enum class LoadOutcome { Read, Created, Unusable };
    // The first opening's work on the file: makes the folder, then reads the
    // file into the settings, or, when there is none, writes it with "5" and
    // "1" and takes those values. When the file cannot be used (something
    // other than a regular file stands at the path: a FIFO, a device, a
    // socket, a folder, or a link to one; or a file that cannot be read: no
    // permission, an I/O error), it is left as it is for the whole run: the
    // settings take the standard values a first start writes ("5" and "1"),
    // and the user is told once, with the path and why.
    LoadOutcome loadOrCreate();

    // Replaces the file whole with these values; the folder is made again if
    // it went away, and a crash mid-write leaves the old file. False when the
    // file could not be written.
    bool write(int64_t roundingType, bool checkOnLaunch) const;

    // Writes the file as write() does; when that fails, tells the user once
    // in the run, with the folder's path, that the preferences could not be
    // saved. The settings in memory stay as they are either way. A file the
    // launch found unusable is never written, and nothing more is said.
    bool save(int64_t roundingType, bool checkOnLaunch);
    // The message a failed save shows.
    QString saveFailedMessage() const;
    // The message shown when the launch found the file unusable, naming the
    // path and why.
    QString unusablePathMessage() const;

    // Back to the start values (tests only: a real run has one store).
    void resetForTesting();

private:
    int64_t roundingType_ = kDefaultRoundingType;
    int64_t checkUpdates_ = 0;
    QString testFolder_;
    bool toldSaveFailed_ = false;
    // Why the launch left the file alone ("" when it did not): saves then
    // write nothing until the run ends.
    QString unusableBecause_;

    LoadOutcome leaveAlone(const QString &because);
};

} // namespace velmora::shell
