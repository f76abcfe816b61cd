#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Windows a test left open are deleted before the application object goes,
// as they would be at the end of a run: nothing is left for a leak check to
// find, and no widget outlives the application it belongs to. They are
// deleted, not closed, so that no window's closing work runs after the tests.
void deleteLeftWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::vector<QPointer<QWidget>> left;
    for (QWidget *w : QApplication::topLevelWidgets())
        left.emplace_back(w);
    for (const QPointer<QWidget> &w : left)
        delete w.data(); // a window owned by another went with it: its pointer is null
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Every test program owns one QApplication, so window and drawing tests can
// build real widgets on the offscreen platform.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    deleteLeftWindows();
    return result;
}
