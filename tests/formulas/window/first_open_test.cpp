// The run's first opening of the solver window: the preferences folder and
// file, the first-run tour, and the launch-time update check, which answers
// in the background while the window is already open. One program, since the
// first opening happens once per run.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include "app/app.h"
#include "app/hosts.h"
#include "formulas/window/formula_window.h"
#include "platform/files.h"

using namespace velmora;
using velmora::formulas::formulaWindow;
namespace ctl = velmora::formulas::formulaWindow_ctl;

namespace {

// Answers every request with the version text it is given.
class VersionServer : public QObject {
public:
    explicit VersionServer(QByteArray body) : body_(std::move(body))
    {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = server_.nextPendingConnection()) {
                ++requests;
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    s->readAll();
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                             QByteArray::number(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_);
                    s->disconnectFromHost();
                });
            }
        });
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()); }
    int requests = 0;

private:
    QTcpServer server_;
    QByteArray body_;
};

void closeSolver()
{
    if (auto *w = ui::existing<formulaWindow>())
        w->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

template <class Pred>
bool waitFor(Pred done, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

void writeFile(const QString &path, const QByteArray &text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

} // namespace

TEST(SolverFirstOpen, CreatesThePreferencesReadsThemAndChecksInTheBackground)
{
    files::setTestModeEnabled(true);
    const QString folder = files::appDataFolder();
    ASSERT_FALSE(files::exists(folder + "/VelmoraPrefs"));
    int tours = 0, updates = 0;
    app().registerWindow("firstRunWindow", [&] { ++tours; });
    app().registerWindow("updatewindow", [&] { ++updates; });

    // First start: no folder, no file.
    VersionServer newer("9.02");
    shell::setUpdateBaseForTesting(newer.base());
    app().launchDone = 0;
    formulaWindow *w = &ui::implicit<formulaWindow>();
    EXPECT_EQ(app().launchDone, 1);
    EXPECT_EQ(tours, 1);
    QFile file(folder + "/VelmoraPrefs");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()).split('\n').mid(0, 3),
              QStringList({"Velmora Preferences  - Do not modify!", "5", "1"}));
    file.close();
    EXPECT_EQ(w->roundingType(), 5);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
    EXPECT_EQ(newer.requests, 0) << "a first start makes no update check";

    // The window opened again in the same run does none of this.
    closeSolver();
    w = &ui::implicit<formulaWindow>();
    EXPECT_EQ(tours, 1);
    closeSolver();

    // A later run: the file asks for tenths and for the check, which runs
    // while the window is already open and finds a newer release.
    writeFile(folder + "/VelmoraPrefs", "Velmora Preferences  - Do not modify!\n2\n1\n");
    app().launchDone = 0;
    w = &ui::implicit<formulaWindow>();
    EXPECT_EQ(w->roundingType(), 2);
    EXPECT_EQ(w->checkUpdates(), 1);
    EXPECT_EQ(updates, 0) << "the window does not wait for the answer";
    EXPECT_TRUE(waitFor([&] { return updates == 1; }));
    EXPECT_EQ(newer.requests, 1);
    EXPECT_EQ(tours, 1);
    w->get(ctl::eqField, 0)->SetText("1");
    EXPECT_EQ(w->get(ctl::eqField, 4)->Text(), "1.0");
    closeSolver();

    // Hand-edited values: "3.7" is rounding type 3, "0" asks for no check.
    writeFile(folder + "/VelmoraPrefs", "anything\n3.7\n0\n");
    app().launchDone = 0;
    w = &ui::implicit<formulaWindow>();
    EXPECT_EQ(w->roundingType(), 3);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
    EXPECT_EQ(newer.requests, 1);
    closeSolver();
    shell::setUpdateBaseForTesting("");
}
