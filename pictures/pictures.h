#pragma once
// The named pictures of the program: artwork shipped as files in the resources
// folder beside the executable, each reached through one accessor that bears
// the picture's name (for example `Kinematics_HorizontalPosition()` or
// `toolbar_motion_set()`).
//
// A picture is read when a window that shows it is built: the first call of
// an accessor reads the file, or takes what a read-ahead started by that
// window has read (see `readAhead`). Once a picture has loaded, every later
// call returns the same object without touching the disk. A load that yields
// nothing returns a null pointer and is tried again on the next call. Callers
// only read the pictures, and a caller that gets a null pointer simply draws
// nothing.

#include "pictures/scaling.h"

#include <QIcon>
#include <QImage>
#include <QString>

#include <array>
#include <memory>
#include <span>
#include <string_view>

namespace velmora::pictures {

// A single picture (one file); null when it cannot be loaded.
using Picture = std::shared_ptr<const QImage>;

// One artwork at display scales 1, 2 and 3: `image(0)` from the 1x file,
// `image(1)` from the @2x file, `image(2)` from the @3x file, each with its
// device pixel ratio set, and `icon` drawing whichever the display needs for
// toolbar buttons. Only the 1x file is read at once; a larger one is read when
// it is first asked for or drawn at its scale, so a start-up reads only what
// the screen shows.
class ImageSet {
public:
    explicit ImageSet(std::array<QString, 3> paths);
    QIcon icon;
    // A null image when the file can no longer be read.
    const QImage& image(int k) const;

    struct Files; // the paths and what has been read of them

private:
    std::shared_ptr<Files> files_;
};
using PictureSet = std::shared_ptr<const ImageSet>;

// Lookup by name, for windows that choose a picture at run time. The name is
// the accessor's name, with its letter case. An unknown name, or a name of the
// other kind (a set asked for with `picture`), gives null.
Picture picture(std::string_view name);
PictureSet imageSet(std::string_view name);

// Starts reading the files of these pictures (a set's 1x file) on a thread
// of their own, for a window that is about to be built and shows them at
// once. The first load of each takes its image from there, waiting for the
// thread if it has not finished. Pictures already loaded, unknown names and
// a call while a read-ahead runs are passed over.
void readAhead(std::span<const std::string_view> names);

// True when `name` is one of the named pictures (single or set).
bool isNamedPicture(std::string_view name);

// The folder the pictures are read from: "<executable name> Resources" beside
// the executable when that folder exists, otherwise "Resources" beside it.
QString resourcesFolder();

// The same rule for a given executable path (a ".exe" ending is dropped).
QString resourcesFolderFor(const QString& executablePath);

// One accessor per named picture.
#define VELMORA_PICTURE(name, file) Picture name();
#define VELMORA_IMAGE_SET(name) PictureSet name();
#include "pictures/catalogue.def"
#undef VELMORA_PICTURE
#undef VELMORA_IMAGE_SET

namespace testhooks {
// Reads the pictures from `folder` instead of the resources folder (an empty
// string restores the normal rule) and forgets every loaded picture.
void useFolder(const QString& folder);
// How many times a file has been opened since the last `useFolder`.
int filesOpened();
}  // namespace testhooks

}  // namespace velmora::pictures
