#include "pictures/pictures.h"

#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velmora::pictures;

namespace {

struct Expected {
    std::string name;
    int width, height;
    bool set = false;
};

// The size every named picture is drawn at by the window that shows it (for an
// image set, the 1x size).
std::vector<Expected> expectedPictures() {
    std::vector<Expected> t = {
        {"real_warning72", 393, 35},    {"real_warning144", 786, 70},   {"one_solution72", 393, 35},
        {"one_solution144", 786, 70},   {"orange_questionmark72", 25, 25}, {"orange_questionmark144", 50, 50},
        {"gray_questionmark72", 25, 25}, {"gray_questionmark144", 50, 50}, {"image144", 1538, 760},
        {"helppage1_72", 360, 396},     {"helppage1_144", 720, 792},    {"helppage2_72", 360, 396},
        {"helppage2_144", 720, 792},    {"icon72", 128, 128},           {"icon144", 256, 256},
        {"solarsystem", 403, 201},      {"keyboardshortcuts", 400, 175}, {"PeriodicTableBackdrop", 622, 423},
        {"circuit_current_i1", 125, 125}, {"circuit_current_i2", 125, 125}, {"circuit_current_i3", 125, 125},
        {"fbd_testImage", 800, 508},    {"EMspectrum", 800, 534},       {"EMspectrumLOWRes", 800, 534},
        {"vlmrLogo", 100, 100},         {"PlaneVector", 75, 100},       {"CenterMassFormula", 300, 75},
    };
    for (int k = 0; k <= 16; ++k) t.push_back({"rhelppage" + std::to_string(k), 498, 488});
    for (const char* tool : {"motionAnalysis", "forcediagram", "lobwell", "circuits", "optics", "orbits", "spectrum",
                             "zudiduvezaviri", "oscillations", "centerofmass", "calculator", "unitconverter",
                             "vectors", "oscillations2", "gravity", "vadAduz", "quadratic"})
        t.push_back({std::string("toolbar_") + tool, 64, 64});
    for (int q = 1; q <= 4; ++q)
        for (const char* axis : {"horizontal", "vertical"})
            t.push_back({"quad" + std::to_string(q) + axis, 50, 50});
    for (const char* orient : {"wide", "tall"}) {
        const bool wide = std::string(orient) == "wide";
        const int w = wide ? 60 : 45, h = wide ? 45 : 60;
        const std::string o = orient;
        for (const std::string& n :
             {"wire_" + o, "wire_" + o + "_selected", "wire_" + o + "_clicked", "resistor_" + o,
              wide ? std::string("resistor_wide_over") : std::string("resistor_tall_selected"),
              "resistor_" + o + "_clicked", "battery_" + o + "_forwards", "battery_" + o + "_forwards_selected",
              "battery_" + o + "_forwards_clicked", "battery_" + o + "_backwards",
              "battery_" + o + "_backwards_selected", "battery_" + o + "_backwards_clicked"})
            t.push_back({n, w, h});
    }
    for (char c = 'A'; c <= 'M'; ++c) t.push_back({std::string("fbd_sim") + c, 800, 508});
    for (char c = 'A'; c <= 'I'; ++c) t.push_back({std::string("fbd_sim") + c + "_alt", 800, 508});
    for (const char* f :
         {"Kinematics_HorizontalPosition", "Kinematics_VerticalPosition", "Kinematics_LinearAcceleration",
          "Kinematics_Centripetal", "Kinematics_InstantaneousVelocity", "Kinematics_VelocityThruDisplacement",
          "Kinematics_AverageVelocity", "Kinematics_AverageVelocity2", "Kinematics_circularlinear",
          "Projectile_Xcomponent", "Projectile_Ycomponent", "Projectile_HorizontalPosition",
          "Projectile_VerticalPosition", "Projectile_range", "Projectile_overallVelocity", "Projectile_Angle",
          "Projectile_verticalVelocity", "Projectile_verticalVelocity2", "Dynamics_SecondLaw", "Dynamics_Weight",
          "Dynamics_kineticFrictionalForce", "Dynamics_StaticFrictionalForce", "Dynamics_NormalForce",
          "Dynamics_HooksLaw", "Dynamics_SimpleHarmonicPendulum", "Dynamics_SimpleHarmonicMass", "work_work",
          "work_kineticenergytheorem", "Energy_GravitationalPotential", "elasticPotentialEnergy", "Energy_Kinetic",
          "Energy_TotalEnergy", "Energy_Power", "Energy_FrictionLost", "Energy_ConservationEnergy",
          "momentum_momentum", "momentum_impulse", "momentum_changeMomentum", "momentum_elasticCollision",
          "momentum_inelasticCollision", "Gravitation_OrbitalPeriod", "Gravitation_OrbitalVelocity",
          "Gravitation_EscapeVelocity", "Gravitation_Acceleration", "Gravitation_GravitationalForce",
          "Gravitation_PotentialEnergy", "waves_indexRefraction", "waves_criticalAngle", "waves_snelleslaw",
          "waves_interferenceFringes", "waves_velocityWave", "waves_frequency", "Electromagnetism_CoulombsLaw",
          "Electromagnetism_magneticForce", "Electromagnetism_electricFlux", "Electromagnetism_MagneticFlux",
          "Electromagnetism_electricField", "Electromagnetism_electricPotential",
          "Electromagnetism_electricPotentialEnergy", "circuits_current", "circuits_ohmslaw", "circuits_powerOne",
          "circuits_powerTwo", "circuits_resistorSeries", "circuits_resistorParallelTwo",
          "circuits_resistorParallelThree", "circuits_resistorParalleFour", "thermo_heatEq", "thermo_LatentHeat",
          "thermo_LinearExpansion", "thermo_idealGasLaw", "modern_velocityTransformation", "modern_timeDilation",
          "modern_lengthContraction", "modern_Einstein", "other_percentError"})
        t.push_back({f, 333, 125});
    for (const char* s : {"motion", "vectors", "projectile", "force", "gravity", "circuit", "optics", "spectrum",
                          "orbits", "superposition", "oscillation", "relativity", "unitconverter", "calculator",
                          "quadratic", "centermass", "periodic", "vadaduz", "preferences"})
        t.push_back({std::string("toolbar_") + s + "_set", 32, 32, true});
    for (char c = 'A'; c <= 'M'; ++c) t.push_back({std::string("Force_Set_") + c, 32, 32, true});
    return t;
}

// A test that points the library at a folder of its own; the library goes back
// to the build's resources folder afterwards.
class PicturesInFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        testhooks::useFolder(dir.path());
    }
    void TearDown() override { testhooks::useFolder(QString()); }

    void put(const QString& file, int w, int h) {
        QImage img(w, h, QImage::Format_ARGB32);
        img.fill(Qt::red);
        ASSERT_TRUE(img.save(dir.filePath(file)));
    }

    QTemporaryDir dir;
};

}  // namespace

TEST(Pictures, EveryNamedPictureLoadsAtItsSize) {
    testhooks::useFolder(QString());
    const auto table = expectedPictures();
    ASSERT_EQ(table.size(), 223u);
    for (const auto& e : table) {
        SCOPED_TRACE(e.name);
        EXPECT_TRUE(isNamedPicture(e.name));
        if (e.set) {
            PictureSet s = imageSet(e.name);
            ASSERT_TRUE(s);
            for (int k = 0; k < 3; ++k) {
                EXPECT_EQ(s->image(k).width(), e.width * (k + 1));
                EXPECT_EQ(s->image(k).height(), e.height * (k + 1));
            }
            EXPECT_FALSE(picture(e.name));
        } else {
            Picture p = picture(e.name);
            ASSERT_TRUE(p);
            EXPECT_EQ(p->width(), e.width);
            EXPECT_EQ(p->height(), e.height);
            EXPECT_FALSE(imageSet(e.name));
        }
    }
}

TEST(Pictures, NamedAccessorsReturnTheCachedPicture) {
    testhooks::useFolder(QString());
    Picture first = Kinematics_HorizontalPosition();
    ASSERT_TRUE(first);
    const int opened = testhooks::filesOpened();
    EXPECT_EQ(Kinematics_HorizontalPosition().get(), first.get());
    EXPECT_EQ(picture("Kinematics_HorizontalPosition").get(), first.get());
    PictureSet set = toolbar_motion_set();
    ASSERT_TRUE(set);
    // A set reads its 1x file at once and a larger one when first drawn at its scale.
    const int afterSet = testhooks::filesOpened();
    EXPECT_EQ(afterSet, opened + 1);
    EXPECT_EQ(toolbar_motion_set().get(), set.get());
    EXPECT_EQ(testhooks::filesOpened(), afterSet);
    EXPECT_FALSE(set->icon.pixmap(QSize(32, 32), 2.0).isNull());
    EXPECT_EQ(testhooks::filesOpened(), afterSet + 1);
    set->icon.pixmap(QSize(32, 32), 2.0);
    EXPECT_EQ(testhooks::filesOpened(), afterSet + 1);
}

TEST(Pictures, UnknownNamesAndCaseGiveNothing) {
    testhooks::useFolder(QString());
    EXPECT_FALSE(picture("kinematics_horizontalposition"));
    EXPECT_FALSE(picture("circuits_resistorParallelFour"));  // the real name is "Paralle"
    EXPECT_TRUE(picture("circuits_resistorParalleFour"));
    EXPECT_FALSE(imageSet("no_such_set"));
    EXPECT_FALSE(isNamedPicture("resistor_wide_selected"));  // the wide hover picture is resistor_wide_over
}

TEST(Pictures, ImageSetHoldsThreeResolutions) {
    testhooks::useFolder(QString());
    PictureSet set = Force_Set_A();
    ASSERT_TRUE(set);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(set->image(k).size(), QSize(32 * (k + 1), 32 * (k + 1)));
        EXPECT_DOUBLE_EQ(set->image(k).devicePixelRatio(), k + 1.0);
    }
    for (int scale = 1; scale <= 3; ++scale) {
        QPixmap pm = set->icon.pixmap(QSize(32, 32), scale);
        EXPECT_EQ(pm.size(), QSize(32 * scale, 32 * scale)) << "scale " << scale;
    }
}

TEST_F(PicturesInFolder, MissingFileGivesNothingUntilItIsThere) {
    EXPECT_EQ(testhooks::filesOpened(), 0);  // nothing is read ahead of need
    EXPECT_FALSE(keyboardshortcuts());
    EXPECT_FALSE(keyboardshortcuts());
    EXPECT_EQ(testhooks::filesOpened(), 2);  // each call tried again
    put("keyboardshortcuts.png", 40, 17);
    Picture p = keyboardshortcuts();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->size(), QSize(40, 17));
    // Once loaded, the file is not read again, even when it changes or goes away.
    ASSERT_TRUE(QFile::remove(dir.filePath("keyboardshortcuts.png")));
    EXPECT_EQ(keyboardshortcuts().get(), p.get());
    EXPECT_EQ(testhooks::filesOpened(), 3);
}

TEST_F(PicturesInFolder, FileNameExceptions) {
    put("rhelppage16.png", 5, 5);
    EXPECT_FALSE(rhelppage16());
    put("rhelppage161.png", 6, 6);
    ASSERT_TRUE(rhelppage16());
    EXPECT_EQ(rhelppage16()->width(), 6);

    put("solarsystem.png", 5, 5);
    EXPECT_FALSE(solarsystem());
    QImage jpeg(8, 4, QImage::Format_RGB32);
    jpeg.fill(Qt::blue);
    ASSERT_TRUE(jpeg.save(dir.filePath("solarsystem.jpg"), "JPG"));
    ASSERT_TRUE(solarsystem());
    EXPECT_EQ(solarsystem()->size(), QSize(8, 4));
}

TEST_F(PicturesInFolder, ImageSetNeedsAllThreeFilesInOrder) {
    put("toolbar_motion_set.png", 4, 4);
    put("toolbar_motion_set@2x.png", 8, 8);
    EXPECT_FALSE(toolbar_motion_set());
    put("toolbar_motion_set@3x.png", 12, 12);
    PictureSet set = toolbar_motion_set();
    ASSERT_TRUE(set);
    EXPECT_EQ(set->image(0).width(), 4);
    EXPECT_EQ(set->image(1).width(), 8);
    EXPECT_EQ(set->image(2).width(), 12);
}

TEST_F(PicturesInFolder, ReadAheadGivesWhatTheFirstLoadWouldRead) {
    put("keyboardshortcuts.png", 40, 17);
    put("toolbar_motion_set.png", 4, 4);
    put("toolbar_motion_set@2x.png", 8, 8);
    put("toolbar_motion_set@3x.png", 12, 12);
    // A missing file, an unknown name and a name given twice.
    const std::string_view names[] = {"keyboardshortcuts", "vlmrLogo", "noSuchPicture", "toolbar_motion_set",
                                      "keyboardshortcuts"};
    readAhead(names);
    ASSERT_TRUE(keyboardshortcuts());
    EXPECT_EQ(keyboardshortcuts()->size(), QSize(40, 17));
    PictureSet set = toolbar_motion_set();
    ASSERT_TRUE(set);
    EXPECT_EQ(set->image(0).size(), QSize(4, 4));
    EXPECT_EQ(set->image(1).size(), QSize(8, 8));  // read when first asked for, as without a read-ahead
    EXPECT_FALSE(vlmrLogo());
    EXPECT_EQ(testhooks::filesOpened(), 4);  // one open for each file, however it was read
    // A file missing when it was read ahead is tried again, as any failed load.
    put("vlmrLogo.png", 3, 3);
    ASSERT_TRUE(vlmrLogo());
    EXPECT_EQ(vlmrLogo()->size(), QSize(3, 3));
}

TEST_F(PicturesInFolder, ReadAheadPassesOverLoadedPicturesAndEndsWithTheFolder) {
    put("keyboardshortcuts.png", 40, 17);
    Picture loaded = keyboardshortcuts();
    ASSERT_TRUE(loaded);
    put("icon72.png", 5, 5);
    const std::string_view names[] = {"keyboardshortcuts", "icon72"};
    readAhead(names);
    readAhead(names);  // one read-ahead at a time
    EXPECT_EQ(keyboardshortcuts().get(), loaded.get());
    // Pointing the library elsewhere while the read-ahead may still run
    // forgets it with everything else.
    testhooks::useFolder(dir.path());
    EXPECT_EQ(testhooks::filesOpened(), 0);
    put("icon72.png", 6, 6);
    ASSERT_TRUE(icon72());
    EXPECT_EQ(icon72()->size(), QSize(6, 6));
}

TEST(Pictures, ResourcesFolderBesideTheProgram) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString exe = dir.filePath("Velmora.exe");
    EXPECT_EQ(resourcesFolderFor(exe), dir.filePath("Resources"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("Resources"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("Velmora Resources"));
    EXPECT_EQ(resourcesFolderFor(exe), dir.filePath("Velmora Resources"));
    EXPECT_EQ(resourcesFolderFor(dir.filePath("Velmora")), dir.filePath("Velmora Resources"));
    EXPECT_EQ(resourcesFolderFor(dir.filePath("other")), dir.filePath("Resources"));
}
