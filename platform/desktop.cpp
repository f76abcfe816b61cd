#include "platform/desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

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
    urls_.clear();
}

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
    if (desktop::Recorder* r = currentRecorder()) {
        r->messages_.append(text);
        if (r->onMessage)
            r->onMessage(text);
        return;
    }
    if (headless()) {
        qWarning("MsgBox on the headless platform: %s", qPrintable(text));
        return;
    }
    desktop::makeMessageBox(text, QApplication::activeWindow())->exec();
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
