// Release notes are whatever the update server sends, up to the size cap: the
// view decides between rich and plain text, and shows the page in a view of
// the update window's size, laid out to its end and painted there. Any page
// must do so without a crash and within the run's per-input time limit
// (libFuzzer's -timeout, set by scripts/fuzz.sh).
#include "platform/html_page.h"
#include "platform/html_view.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>

#include <cstdint>

using namespace velmora::ui;

namespace {

// The application and the window live to the end of the process and are
// never destroyed: a window torn down after Qt's own exit clean-up crashes.
QTextBrowser *view = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_notes";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv);
    auto *window = new QWidget;
    window->resize(588, 481);
    view = new QTextBrowser(window);
    view->setOpenLinks(false);
    view->setGeometry(0, 76, 588, 341);
    window->show();
    // Fonts are found and loaded once, at the first page: not in any input's time.
    html_page::show(*view, QStringLiteral("<p>Velmora <b>9.1</b></p>"), true);
    QCoreApplication::processEvents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > size_t(HTMLViewer::kMaxPageBytes))
        return 0; // the view is never given more
    const QString page = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    html_page::show(*view, page, true);
    QCoreApplication::processEvents();
    view->document()->documentLayout()->documentSize();
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    view->viewport()->grab();
    return 0;
}
