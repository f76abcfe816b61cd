#include "platform/desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPointer>
#include <QUrl>

#include <algorithm>
#include <vector>

namespace velmora {

namespace {

desktop::Recorder*& currentRecorder()
{
    static desktop::Recorder* recorder = nullptr;
    return recorder;
}

// On the headless platform nobody can dismiss a box or see a browser: the
// effect is reported on the log instead, so a test that forgot its Recorder
// fails on its checks rather than hanging.
bool headless() { return QGuiApplication::platformName() == QLatin1String("offscreen"); }

// The boxes up now, innermost last: the window each was asked for over and,
// once it is shown, the box itself. The window is kept as an identity only
// (it may close while its box is up).
struct OpenBox {
    const QWidget* over = nullptr;
    QPointer<QWidget> box;
};

std::vector<OpenBox>& openBoxes()
{
    static std::vector<OpenBox> boxes;
    return boxes;
}

// The window a request comes from: the active one, or, when that is one of
// our boxes or no window is active while a box is up, the window under the
// innermost box.
QWidget* askingWindow()
{
    QWidget* active = QApplication::activeWindow();
    std::vector<OpenBox>& boxes = openBoxes();
    for (auto it = boxes.rbegin(); it != boxes.rend(); ++it)
        if (active && it->box == active)
            return const_cast<QWidget*>(it->over);
    if (!active && !boxes.empty())
        return const_cast<QWidget*>(boxes.back().over);
    return active;
}

bool boxUpOver(const QWidget* window)
{
    return std::any_of(openBoxes().begin(), openBoxes().end(), [window](const OpenBox& b) { return b.over == window; });
}

// A box counts as up from its request until MsgBox returns.
class BoxUp {
public:
    explicit BoxUp(const QWidget* over) : index_(openBoxes().size()) { openBoxes().push_back({over, nullptr}); }
    ~BoxUp() { openBoxes().resize(index_); }
    BoxUp(const BoxUp&) = delete;
    BoxUp& operator=(const BoxUp&) = delete;
    void shown(QWidget* box) { openBoxes()[index_].box = box; }

private:
    std::size_t index_;
};

void showBox(const QString& text, QWidget* over, BoxUp& up)
{
    std::unique_ptr<QMessageBox> box = desktop::makeMessageBox(text, over);
    up.shown(box.get());
    box->exec();
}

} // namespace

namespace desktop {

Recorder::Recorder() : previous_(currentRecorder()) { currentRecorder() = this; }

Recorder::~Recorder()
{
    if (currentRecorder() == this)
        currentRecorder() = previous_;
}

void Recorder::clear()
{
    messages_.clear();
    dropped_.clear();
    urls_.clear();
}

int boxesUp() { return int(openBoxes().size()); }

QString messageText(const QString& text)
{
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

std::unique_ptr<QMessageBox> makeMessageBox(const QString& text, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(),
                                             messageText(text), QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    return box;
}

} // namespace desktop

void MsgBox(const QString& text)
{
    QWidget* over = askingWindow();
    desktop::Recorder* r = currentRecorder();
    if (boxUpOver(over)) {
        if (r)
            r->dropped_.append(text);
        return;
    }
    BoxUp up(over);
    if (r) {
        r->messages_.append(text);
        if (r->onMessage)
            r->onMessage(text);
        if (r->showBoxes && !headless())
            showBox(text, over, up);
        return;
    }
    if (headless()) {
        qWarning("MsgBox on the headless platform: %s", qPrintable(text));
        return;
    }
    showBox(text, over, up);
}

void ShowURL(const QString& url)
{
    if (desktop::Recorder* r = currentRecorder()) {
        r->urls_.append(url);
        return;
    }
    if (headless()) {
        qWarning("ShowURL on the headless platform: %s", qPrintable(url));
        return;
    }
    QDesktopServices::openUrl(QUrl(url));
}

QString ClipboardText()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text() : QString();
}

void SetClipboardText(const QString& text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

} // namespace velmora
