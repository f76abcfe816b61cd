#include "pictures/pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <string>
#include <thread>
#include <utility>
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

// Files read on a thread of their own, each image taken once by the load
// that needs it. Only the thread writes `images` until it is joined.
struct ReadAhead {
    std::thread worker;
    std::vector<std::pair<QString, QImage>> images;  // full path, image read

    void finish() {
        if (worker.joinable()) worker.join();
    }
};

struct Library {
    std::unordered_map<std::string_view, std::size_t> index;
    std::vector<Slot> cache;
    QString folderOverride;
    int opened = 0;
    ReadAhead ahead;

    Library() {
        const auto& entries = catalogue();
        cache.resize(entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) index.emplace(entries[i].name, i);
    }
    ~Library() { ahead.finish(); }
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

QImage readFile(const QString& path) {
    QImageReader reader(path);
    reader.setAutoTransform(false);
    return reader.read();  // null when missing or unreadable
}

QImage readImage(const QString& fileName) {
    auto& lib = library();
    ++lib.opened;
    const QString path = QDir(resourcesFolder()).filePath(fileName);
    if (!lib.ahead.images.empty()) {
        lib.ahead.finish();
        auto& images = lib.ahead.images;
        const auto it = std::find_if(images.begin(), images.end(), [&](const auto& e) { return e.first == path; });
        if (it != images.end()) {
            QImage image = std::move(it->second);
            images.erase(it);
            return image;
        }
    }
    return readFile(path);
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

void readAhead(std::span<const std::string_view> names) {
    auto& lib = library();
    if (lib.ahead.worker.joinable() || !lib.ahead.images.empty()) return;
    const QDir folder(resourcesFolder());
    for (std::string_view name : names) {
        std::size_t at = 0;
        const Entry* entry = find(name, &at);
        if (!entry) continue;
        const Slot& slot = lib.cache[at];
        if (entry->file ? bool(slot.single) : bool(slot.set)) continue;
        // A set's 1x file, the one its first load reads.
        const QString file =
            entry->file ? QString::fromUtf8(entry->file) : QString::fromUtf8(entry->name) + QLatin1String(".png");
        const QString path = folder.filePath(file);
        auto& images = lib.ahead.images;
        if (std::none_of(images.begin(), images.end(), [&](const auto& e) { return e.first == path; }))
            images.emplace_back(path, QImage());
    }
    if (lib.ahead.images.empty()) return;
    lib.ahead.worker = std::thread([&images = lib.ahead.images] {
        for (auto& [path, image] : images) image = readFile(path);
    });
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

// The three files of a set, each read on first need and kept.
struct ImageSet::Files {
    std::array<QString, 3> paths;
    std::array<QImage, 3> images;
    std::array<bool, 3> tried{};

    const QImage& get(int k) {
        k = std::clamp(k, 0, 2);
        const auto at = static_cast<std::size_t>(k);
        if (!tried[at]) {
            tried[at] = true;
            images[at] = readImage(paths[at]);
            if (!images[at].isNull()) images[at].setDevicePixelRatio(k + 1);
        }
        return images[at];
    }
};

namespace {

// Draws a set at the scale asked for, reading that scale's file only then.
class ImageSetEngine : public QIconEngine {
public:
    explicit ImageSetEngine(std::shared_ptr<ImageSet::Files> files) : files_(std::move(files)) {}

    // `size` is in device pixels, as QIcon asks for it.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        // The smallest file at least as fine as the display; the largest past scale 3.
        const int k = std::clamp(static_cast<int>(std::ceil(scale - 1e-9)), 1, 3) - 1;
        QImage image = files_->get(k);
        for (int j = k - 1; image.isNull() && j >= 0; --j) image = files_->get(j);
        if (image.isNull()) return QPixmap();
        if (image.size() != size && !size.isEmpty())
            image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode == QIcon::Disabled) image = disabled(image);
        QPixmap pm = QPixmap::fromImage(image);
        pm.setDevicePixelRatio(scale);
        return pm;
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size() * scale, mode, state, scale));
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const QImage& base = files_->get(0);
        if (base.isNull()) return QSize();
        const QSize natural = base.size();
        return natural.width() <= size.width() && natural.height() <= size.height()
                   ? natural
                   : natural.scaled(size, Qt::KeepAspectRatio);
    }
    QIconEngine* clone() const override { return new ImageSetEngine(files_); }
    QString key() const override { return QStringLiteral("VelmoraImageSet"); }
    bool isNull() override { return files_->get(0).isNull(); }

private:
    // Greyed and faded, as a button that cannot be pressed shows its icon.
    static QImage disabled(const QImage& in) {
        QImage out = in.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < out.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
            for (int x = 0; x < out.width(); ++x) {
                const int g = qGray(line[x]);
                line[x] = qRgba(g, g, g, qAlpha(line[x]) / 2);
            }
        }
        out.setDevicePixelRatio(in.devicePixelRatio());
        return out;
    }

    std::shared_ptr<ImageSet::Files> files_;
};

}  // namespace

ImageSet::ImageSet(std::array<QString, 3> paths) : files_(std::make_shared<Files>()) {
    files_->paths = std::move(paths);
    icon = QIcon(new ImageSetEngine(files_));
}

const QImage& ImageSet::image(int k) const { return files_->get(k); }

PictureSet imageSet(std::string_view name) {
    std::size_t at = 0;
    const Entry* entry = find(name, &at);
    if (!entry || entry->file) return nullptr;
    Slot& slot = library().cache[at];
    if (slot.set) return slot.set;

    const QString base = QString::fromUtf8(entry->name);
    const std::array<QString, 3> files = {base + QLatin1String(".png"), base + QLatin1String("@2x.png"),
                                          base + QLatin1String("@3x.png")};
    // A set is whole or nothing: a button with a partial icon would look
    // different on each display, so a missing file counts as a failed load.
    // The larger files are only looked for here; they are read when needed.
    const QDir folder(resourcesFolder());
    for (std::size_t i = 1; i < 3; ++i)
        if (!QFileInfo::exists(folder.filePath(files[i]))) return nullptr;
    auto set = std::make_shared<ImageSet>(files);
    if (set->image(0).isNull()) return nullptr;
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
    lib.ahead.finish();
    lib.ahead.images.clear();
    lib.folderOverride = folder;
    for (Slot& slot : lib.cache) slot = Slot{};
    lib.opened = 0;
}

int filesOpened() { return library().opened; }
}  // namespace testhooks

}  // namespace velmora::pictures
