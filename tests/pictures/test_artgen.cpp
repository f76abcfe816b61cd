// The build step that draws the artwork: it refuses a named picture without
// artwork, draws every file at its size, and redraws only what changed.

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ArtworkTool : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkdir("art");
        QDir(dir.path()).mkdir("out");
        write("catalogue.def",
              "VELMORA_PICTURE(plain_pic, \"plain_pic.png\")\n"
              "VELMORA_PICTURE(photo, \"photo.jpg\")\n"
              "VELMORA_PICTURE(eq_pic, \"eq_pic.png\")\n"
              "VELMORA_IMAGE_SET(some_set)\n");
        write("art/box.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\" viewBox=\"0 0 10 10\">"
              "<rect x=\"1\" y=\"1\" width=\"8\" height=\"8\" fill=\"#3366cc\"/></svg>\n");
        write("art/eq.txt", "eq_pic: v = \\frac{Δx}{Δt}\n");
    }

    void write(const QString& rel, const QByteArray& text) {
        QFile f(dir.filePath(rel));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }

    void writeManifest(bool complete) {
        QByteArray m = "plain_pic 40 20 svg:box.svg\n"
                       "photo 30 30 svg:box.svg\n"
                       "some_set 16 16 svg:box.svg\n";
        if (complete) m += "eq_pic 333 125 formula:eq.txt\n";
        write("art/manifest.txt", m);
    }

    // Runs the tool; returns its exit code and keeps what it printed.
    int run() {
        QProcess p;
        p.start(QStringLiteral(VELMORA_ARTGEN),
                {"--catalogue", dir.filePath("catalogue.def"), "--manifest", dir.filePath("art/manifest.txt"), "--out",
                 dir.filePath("out"), "--stamp", dir.filePath("stamp"), "--depfile", dir.filePath("stamp.d")});
        EXPECT_TRUE(p.waitForFinished(60000));
        output = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
        return p.exitCode();
    }

    QImage out(const QString& file) { return QImage(dir.filePath("out/" + file)); }

    QTemporaryDir dir;
    QString output;
};

}  // namespace

TEST_F(ArtworkTool, RefusesANamedPictureWithoutArtwork) {
    writeManifest(false);
    EXPECT_NE(run(), 0);
    EXPECT_TRUE(output.contains("eq_pic has no artwork")) << output.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("stamp")));
}

TEST_F(ArtworkTool, RefusesArtworkForNoPicture) {
    writeManifest(true);
    QFile f(dir.filePath("art/manifest.txt"));
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("stray_pic 10 10 svg:box.svg\n");
    f.close();
    EXPECT_NE(run(), 0);
    EXPECT_TRUE(output.contains("stray_pic is not a named picture")) << output.toStdString();
}

TEST_F(ArtworkTool, RefusesAFormulaThatDoesNotParse) {
    writeManifest(true);
    write("art/eq.txt", "eq_pic: v = \\frac{Δx}{Δt\n");
    EXPECT_NE(run(), 0);
}

TEST_F(ArtworkTool, DrawsEveryFileAtItsSizeAndRedrawsOnlyWhatChanged) {
    writeManifest(true);
    ASSERT_EQ(run(), 0) << output.toStdString();
    EXPECT_EQ(out("plain_pic.png").size(), QSize(40, 20));
    EXPECT_EQ(out("eq_pic.png").size(), QSize(333, 125));
    EXPECT_EQ(out("some_set.png").size(), QSize(16, 16));
    EXPECT_EQ(out("some_set@2x.png").size(), QSize(32, 32));
    EXPECT_EQ(out("some_set@3x.png").size(), QSize(48, 48));
    QFile jpeg(dir.filePath("out/photo.jpg"));
    ASSERT_TRUE(jpeg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(jpeg.read(3).startsWith("\xFF\xD8\xFF"));  // a real JPEG, not a renamed PNG
    EXPECT_EQ(out("photo.jpg").size(), QSize(30, 30));
    EXPECT_TRUE(QFile::exists(dir.filePath("stamp")));
    EXPECT_TRUE(QFile(dir.filePath("stamp.d")).size() > 0);

    // Nothing changed: nothing is drawn again.
    ASSERT_EQ(run(), 0);
    EXPECT_FALSE(output.contains("drew")) << output.toStdString();

    // A changed formula table redraws its picture and nothing else.
    write("art/eq.txt", "eq_pic: v = \\frac{Δx}{Δt} + 1\n");
    QFile eq(dir.filePath("art/eq.txt"));
    ASSERT_TRUE(eq.open(QIODevice::ReadWrite));
    ASSERT_TRUE(eq.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    eq.close();
    ASSERT_EQ(run(), 0);
    EXPECT_TRUE(output.contains("drew 1 ")) << output.toStdString();
}
