#include "pictures/pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

#include <string>
#include <unordered_map>
#include <vector>

namespace velmora::pictures {
namespace {

struct Entry {
    const char* name;
    const char* file;  // nullptr for an image set: its files follow from its name
};

const std::vector<Entry>& catalogue() {
    static const std::vector<Entry> entries = {
#define VELMORA_PICTURE(name, file) {#name, file},
#define VELMORA_IMAGE_SET(name) {#name, nullptr},
#include "pictures/catalogue.def"
#undef VELMORA_PICTURE
#undef VELMORA_IMAGE_SET
    };
    return entries;
}

// One slot per named picture; a slot is filled by the first load that succeeds.
struct Slot {
    Picture single;
    PictureSet set;
};

struct Library {
    std::unordered_map<std::string_view, std::size_t> index;
    std::vector<Slot> cache;
    QString folderOverride;
    int opened = 0;

    Library() {
        const auto& entries = catalogue();
        cache.resize(entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) index.emplace(entries[i].name, i);
    }
};

Library& library() {
    static Library lib;
    return lib;
}

const Entry* find(std::string_view name, std::size_t* at) {
    auto& lib = library();
    auto it = lib.index.find(name);
    if (it == lib.index.end()) return nullptr;
    *at = it->second;
    return &catalogue()[it->second];
}

QImage readImage(const QString& fileName) {
    auto& lib = library();
    ++lib.opened;
    QImageReader reader(QDir(resourcesFolder()).filePath(fileName));
    reader.setAutoTransform(false);
    QImage image = reader.read();  // null when missing or unreadable
    return image;
}

}  // namespace

QString resourcesFolder() {
    auto& lib = library();
    if (!lib.folderOverride.isEmpty()) return lib.folderOverride;
    return resourcesFolderFor(QCoreApplication::applicationFilePath());
}

QString resourcesFolderFor(const QString& executablePath) {
    const QFileInfo program(executablePath);
    const QString dir = program.absolutePath();
    QString exe = program.fileName();
    if (exe.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) exe.chop(4);
    const QString named = QDir(dir).filePath(exe + QLatin1String(" Resources"));
    if (QFileInfo(named).isDir()) return named;
    return QDir(dir).filePath(QStringLiteral("Resources"));
}

bool isNamedPicture(std::string_view name) {
    std::size_t at = 0;
    return find(name, &at) != nullptr;
}

Picture picture(std::string_view name) {
    std::size_t at = 0;
    const Entry* entry = find(name, &at);
    if (!entry || !entry->file) return nullptr;
    Slot& slot = library().cache[at];
    if (slot.single) return slot.single;
    QImage image = readImage(QString::fromUtf8(entry->file));
    if (image.isNull()) return nullptr;
    slot.single = std::make_shared<const QImage>(std::move(image));
    return slot.single;
}

PictureSet imageSet(std::string_view name) {
    std::size_t at = 0;
    const Entry* entry = find(name, &at);
    if (!entry || entry->file) return nullptr;
    Slot& slot = library().cache[at];
    if (slot.set) return slot.set;

    const QString base = QString::fromUtf8(entry->name);
    const QString files[3] = {base + QLatin1String(".png"), base + QLatin1String("@2x.png"),
                              base + QLatin1String("@3x.png")};
    auto set = std::make_shared<ImageSet>();
    // A set is whole or nothing: a button with a partial icon would look
    // different on each display, so a missing file counts as a failed load.
    for (int i = 0; i < 3; ++i) {
        QImage image = readImage(files[i]);
        if (image.isNull()) return nullptr;
        image.setDevicePixelRatio(i + 1);
        set->images[static_cast<std::size_t>(i)] = std::move(image);
    }
    for (const QImage& image : set->images) set->icon.addPixmap(QPixmap::fromImage(image));
    slot.set = std::move(set);
    return slot.set;
}

#define VELMORA_PICTURE(name, file) \
    Picture name() { return picture(#name); }
#define VELMORA_IMAGE_SET(name) \
    PictureSet name() { return imageSet(#name); }
#include "pictures/catalogue.def"
#undef VELMORA_PICTURE
#undef VELMORA_IMAGE_SET

namespace testhooks {
void useFolder(const QString& folder) {
    auto& lib = library();
    lib.folderOverride = folder;
    for (Slot& slot : lib.cache) slot = Slot{};
    lib.opened = 0;
}

int filesOpened() { return library().opened; }
}  // namespace testhooks

}  // namespace velmora::pictures
