// velmora_artgen: turns the artwork sources of pictures/art into the picture
// files of the resources folder. It runs on the build machine as a step of the
// build and redraws only the pictures whose source (or the tool itself) is
// newer than the picture file.
//
//   velmora_artgen --catalogue pictures/catalogue.def --manifest pictures/art/manifest.txt
//                  --out build/bin/Resources --stamp artwork.stamp --depfile artwork.d
//   velmora_artgen --manifest ... --sheet /tmp/contact.png     (every picture on one page)
//
// The build fails when a picture of the catalogue has no artwork.

#include "pictures/artgen/formula.h"
#include "pictures/artgen/page.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>
#include <map>
#include <set>
#include <vector>

namespace {

using velmora::artgen::Formula;

struct CatalogueEntry {
    QString name;
    QString file;  // empty for an image set
};

struct ArtEntry {
    QString name;
    int width = 0, height = 0;
    QString kind;    // formula, svg, svg-soft, page
    QString source;  // path relative to the art folder
    int line = 0;
};

void complain(const QString& text) { std::fprintf(stderr, "velmora_artgen: %s\n", qPrintable(text)); }

QString readText(const QString& path, bool* ok) {
    QFile f(path);
    *ok = f.open(QIODevice::ReadOnly | QIODevice::Text);
    return *ok ? QString::fromUtf8(f.readAll()) : QString();
}

std::vector<CatalogueEntry> readCatalogue(const QString& path, bool* ok) {
    std::vector<CatalogueEntry> out;
    const QString text = readText(path, ok);
    if (!*ok) return out;
    static const QRegularExpression single(QStringLiteral(R"re(^VELMORA_PICTURE\((\w+),\s*"([^"]+)"\))re"),
                                           QRegularExpression::MultilineOption);
    static const QRegularExpression set(QStringLiteral(R"re(^VELMORA_IMAGE_SET\((\w+)\))re"),
                                        QRegularExpression::MultilineOption);
    for (auto it = single.globalMatch(text); it.hasNext();) {
        auto m = it.next();
        out.push_back({m.captured(1), m.captured(2)});
    }
    for (auto it = set.globalMatch(text); it.hasNext();) out.push_back({it.next().captured(1), QString()});
    return out;
}

std::vector<ArtEntry> readManifest(const QString& path, bool* ok) {
    std::vector<ArtEntry> out;
    const QString text = readText(path, ok);
    if (!*ok) return out;
    int lineNo = 0;
    for (const QString& raw : text.split('\n')) {
        ++lineNo;
        const QString line = raw.section('#', 0, 0).trimmed();
        if (line.isEmpty()) continue;
        const QStringList f = line.split(QRegularExpression(QStringLiteral("\\s+")));
        if (f.size() != 4 || !f[3].contains(':')) {
            complain(QStringLiteral("%1:%2: expected \"name width height kind:source\"").arg(path).arg(lineNo));
            *ok = false;
            continue;
        }
        ArtEntry e;
        e.name = f[0];
        e.width = f[1].toInt();
        e.height = f[2].toInt();
        e.kind = f[3].section(':', 0, 0);
        e.source = f[3].section(':', 1);
        e.line = lineNo;
        if (e.width <= 0 || e.height <= 0) {
            complain(QStringLiteral("%1:%2: bad size").arg(path).arg(lineNo));
            *ok = false;
        }
        out.push_back(e);
    }
    return out;
}

// name: markup lines of the formula table.
std::map<QString, QString> readFormulas(const QString& path, bool* ok) {
    std::map<QString, QString> out;
    const QString text = readText(path, ok);
    for (const QString& raw : text.split('\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        const int colon = line.indexOf(':');
        if (colon < 0) continue;
        out[line.left(colon).trimmed()] = line.mid(colon + 1).trimmed();
    }
    return out;
}

QImage renderSvg(const QString& path, int w, int h, QString* error) {
    QSvgRenderer svg(path);
    if (!svg.isValid()) {
        *error = QStringLiteral("%1 is not a valid SVG").arg(path);
        return {};
    }
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    svg.render(&p, QRectF(0, 0, w, h));
    return img;
}

QImage renderFormula(const QString& markup, int w, int h, QString* error) {
    // The formula is set at one body size for every equation, so the pictures
    // match; only a long one is shrunk to fit the width.
    const double body = 46.0 * h / 125.0;
    Formula f(markup, body);
    if (!f.error().isEmpty()) {
        *error = f.error();
        return {};
    }
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const double mx = w * 0.045, my = h * 0.08;
    f.drawFitted(p, QRectF(mx, my, w - 2 * mx, h - 2 * my), QColor(22, 36, 71));
    return img;
}

struct Job {
    ArtEntry art;
    QString file;   // output file name for scale 1
    bool set = false;
};

class Generator {
public:
    Generator(QString artDir, QString outDir) : art_(std::move(artDir)), out_(std::move(outDir)) {}

    QString sourcePath(const ArtEntry& e) const { return QDir(art_).filePath(e.source); }

    // Renders one picture at `scale` times its manifest size.
    QImage render(const ArtEntry& e, int scale, QString* error) {
        const int w = e.width * scale, h = e.height * scale;
        const QString src = sourcePath(e);
        if (e.kind == QLatin1String("svg")) return renderSvg(src, w, h, error);
        if (e.kind == QLatin1String("svg-soft")) {
            // The low-resolution copy: drawn at half size and blown up again.
            QImage small = renderSvg(src, std::max(1, w / 2), std::max(1, h / 2), error);
            if (small.isNull()) return {};
            return small.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        if (e.kind == QLatin1String("formula")) {
            auto& table = formulas(src, error);
            auto it = table.find(e.name);
            if (it == table.end()) {
                *error = QStringLiteral("%1 has no line for %2").arg(src, e.name);
                return {};
            }
            return renderFormula(it->second, w, h, error);
        }
        if (e.kind == QLatin1String("page")) return velmora::artgen::renderPage(src, w, h, QDir(art_), error);
        *error = QStringLiteral("unknown kind of artwork '%1'").arg(e.kind);
        return {};
    }

private:
    std::map<QString, QString>& formulas(const QString& path, QString* error) {
        auto it = formulaFiles_.find(path);
        if (it != formulaFiles_.end()) return it->second;
        bool ok = false;
        auto table = readFormulas(path, &ok);
        if (!ok) *error = QStringLiteral("cannot read %1").arg(path);
        return formulaFiles_[path] = std::move(table);
    }

    QString art_, out_;
    std::map<QString, std::map<QString, QString>> formulaFiles_;
};

bool save(const QImage& image, const QString& path) {
    const bool jpeg = path.endsWith(QLatin1String(".jpg"));
    QImage out = image;
    if (jpeg) {
        // JPEG has no transparency: lay the picture on white.
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter p(&flat);
        p.drawImage(0, 0, image);
        p.end();
        out = flat;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QImageWriter writer(&file, jpeg ? "jpg" : "png");
    if (jpeg) writer.setQuality(90);
    if (!writer.write(out)) {
        complain(QStringLiteral("%1: %2").arg(path, writer.errorString()));
        return false;
    }
    return file.commit();
}

QString depEscape(QString path) { return path.replace(' ', QStringLiteral("\\ ")); }

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser cli;
    cli.addOption({QStringLiteral("catalogue"), QStringLiteral("list of named pictures"), QStringLiteral("file")});
    cli.addOption({QStringLiteral("manifest"), QStringLiteral("artwork manifest"), QStringLiteral("file")});
    cli.addOption({QStringLiteral("out"), QStringLiteral("resources folder"), QStringLiteral("dir")});
    cli.addOption({QStringLiteral("stamp"), QStringLiteral("stamp file"), QStringLiteral("file")});
    cli.addOption({QStringLiteral("depfile"), QStringLiteral("depfile for the build"), QStringLiteral("file")});
    cli.addOption({QStringLiteral("sheet"), QStringLiteral("write a contact sheet"), QStringLiteral("png")});
    cli.addOption({QStringLiteral("only"), QStringLiteral("sheet: only names matching"), QStringLiteral("regex")});
    cli.addOption({QStringLiteral("columns"), QStringLiteral("sheet: columns"), QStringLiteral("n")});
    cli.addOption({QStringLiteral("cell"), QStringLiteral("sheet: cell size"), QStringLiteral("WxH")});
    cli.process(app);

    const QString manifestPath = cli.value(QStringLiteral("manifest"));
    const QString artDir = QFileInfo(manifestPath).absolutePath();
    bool ok = false;
    const auto manifest = readManifest(manifestPath, &ok);
    if (!ok) {
        complain(QStringLiteral("cannot read the manifest %1").arg(manifestPath));
        return 1;
    }
    std::map<QString, ArtEntry> art;
    for (const auto& e : manifest) {
        if (art.count(e.name)) {
            complain(QStringLiteral("%1:%2: %3 is listed twice").arg(manifestPath).arg(e.line).arg(e.name));
            return 1;
        }
        art[e.name] = e;
    }

    const auto catalogue = readCatalogue(cli.value(QStringLiteral("catalogue")), &ok);
    if (!ok || catalogue.empty()) {
        complain(QStringLiteral("cannot read the catalogue"));
        return 1;
    }

    // Every named picture needs artwork; artwork for no picture is a typo.
    std::vector<Job> jobs;
    std::set<QString> named;
    int missing = 0;
    for (const auto& c : catalogue) {
        named.insert(c.name);
        auto it = art.find(c.name);
        if (it == art.end()) {
            complain(QStringLiteral("the picture %1 has no artwork in %2").arg(c.name, manifestPath));
            ++missing;
            continue;
        }
        if (!QFileInfo::exists(QDir(artDir).filePath(it->second.source))) {
            complain(QStringLiteral("the artwork of %1 (%2) does not exist").arg(c.name, it->second.source));
            ++missing;
            continue;
        }
        jobs.push_back({it->second, c.file.isEmpty() ? c.name + QStringLiteral(".png") : c.file, c.file.isEmpty()});
    }
    for (const auto& [name, e] : art) {
        if (!named.count(name)) {
            complain(QStringLiteral("%1:%2: %3 is not a named picture").arg(manifestPath).arg(e.line).arg(name));
            ++missing;
        }
    }
    if (missing) return 1;

    Generator gen(artDir, cli.value(QStringLiteral("out")));

    if (cli.isSet(QStringLiteral("sheet"))) {
        if (cli.isSet(QStringLiteral("only"))) {
            const QRegularExpression only(cli.value(QStringLiteral("only")));
            std::erase_if(jobs, [&](const Job& j) { return !only.match(j.art.name).hasMatch(); });
        }
        int cellW = 230, cellH = 170;
        if (cli.isSet(QStringLiteral("cell"))) {
            cellW = cli.value(QStringLiteral("cell")).section('x', 0, 0).toInt();
            cellH = cli.value(QStringLiteral("cell")).section('x', 1, 1).toInt();
        }
        const int cols = cli.isSet(QStringLiteral("columns")) ? cli.value(QStringLiteral("columns")).toInt() : 8;
        const int rows = (static_cast<int>(jobs.size()) + cols - 1) / cols;
        QImage sheet(cols * cellW, rows * cellH, QImage::Format_ARGB32_Premultiplied);
        sheet.fill(QColor(236, 238, 242));
        QPainter p(&sheet);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        QFont label;
        label.setPixelSize(10);
        p.setFont(label);
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            const int x = static_cast<int>(i % cols) * cellW, y = static_cast<int>(i / cols) * cellH;
            QString error;
            QImage img = gen.render(jobs[i].art, 1, &error);
            QRectF box(x + 6, y + 6, cellW - 12, cellH - 24);
            p.fillRect(box, Qt::white);
            if (!img.isNull()) {
                QSizeF s = img.size().scaled(box.size().toSize(), Qt::KeepAspectRatio);
                if (s.width() > img.width()) s = img.size();
                p.drawImage(QRectF(box.center().x() - s.width() / 2, box.center().y() - s.height() / 2, s.width(),
                                   s.height()),
                            img);
            }
            p.setPen(Qt::black);
            p.drawText(QRectF(x + 4, y + cellH - 18, cellW - 8, 16), Qt::AlignLeft | Qt::AlignVCenter,
                       jobs[i].art.name + QStringLiteral(" %1×%2").arg(jobs[i].art.width).arg(jobs[i].art.height));
        }
        p.end();
        return sheet.save(cli.value(QStringLiteral("sheet"))) ? 0 : 1;
    }

    const QString outDir = cli.value(QStringLiteral("out"));
    QDir().mkpath(outDir);
    const QDateTime toolTime = QFileInfo(QCoreApplication::applicationFilePath()).lastModified();
    const QDateTime manifestTime = QFileInfo(manifestPath).lastModified();
    std::set<QString> sources;
    int drawn = 0, failed = 0;
    for (const Job& job : jobs) {
        const QString src = gen.sourcePath(job.art);
        sources.insert(QFileInfo(src).absoluteFilePath());
        QDateTime newest = std::max({toolTime, manifestTime, QFileInfo(src).lastModified()});
        if (job.art.kind == QLatin1String("page")) {
            for (const QString& dep : velmora::artgen::pageDependencies(src, QDir(artDir))) {
                sources.insert(QFileInfo(dep).absoluteFilePath());
                newest = std::max(newest, QFileInfo(dep).lastModified());
            }
        }
        QStringList files;
        if (job.set) {
            files << job.art.name + QStringLiteral(".png") << job.art.name + QStringLiteral("@2x.png")
                  << job.art.name + QStringLiteral("@3x.png");
        } else {
            files << job.file;
        }
        for (int i = 0; i < files.size(); ++i) {
            const QString path = QDir(outDir).filePath(files[i]);
            const QFileInfo info(path);
            if (info.exists() && info.lastModified() >= newest) continue;
            QString error;
            const QImage img = gen.render(job.art, i + 1, &error);
            if (img.isNull() || !save(img, path)) {
                complain(QStringLiteral("cannot draw %1: %2").arg(files[i], error));
                ++failed;
                continue;
            }
            ++drawn;
        }
    }
    if (failed) return 1;
    if (drawn) std::printf("velmora_artgen: drew %d picture files\n", drawn);

    if (cli.isSet(QStringLiteral("depfile")) && cli.isSet(QStringLiteral("stamp"))) {
        QSaveFile dep(cli.value(QStringLiteral("depfile")));
        if (dep.open(QIODevice::WriteOnly)) {
            QTextStream s(&dep);
            s << depEscape(cli.value(QStringLiteral("stamp"))) << ":";
            for (const QString& src : sources) s << " \\\n  " << depEscape(src);
            s << "\n";
            s.flush();
            dep.commit();
        }
    }
    if (cli.isSet(QStringLiteral("stamp"))) {
        QFile stamp(cli.value(QStringLiteral("stamp")));
        if (!stamp.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
        stamp.write("done\n");
    }
    return 0;
}
