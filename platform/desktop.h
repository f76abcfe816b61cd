#pragma once
// Outside effects of the desktop: message boxes, opening URLs and the
// clipboard. Message boxes and URLs go through a seam: a Recorder installed
// by a test catches them, so no test blocks on a box or starts a browser.

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

namespace velmora {

// A modal message box with the plain text and an OK button; returns when the
// user dismisses it. CR and CR LF in the text break lines.
void MsgBox(const QString& text);

// Hands the URL (http, https, mailto) to the system's browser or mail
// program and reports nothing back.
void ShowURL(const QString& url);

// The clipboard, text only; setting it replaces what it held.
QString ClipboardText();
void SetClipboardText(const QString& text);

namespace desktop {

// While a Recorder lives, MsgBox and ShowURL only record their texts and
// return at once. Recorders nest; the newest one records.
class Recorder {
public:
    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    const QStringList& messages() const { return messages_; }
    const QStringList& urls() const { return urls_; }
    void clear();

    // Called with the text when a box would be shown, after it is recorded
    // (a test may act as the user would while the box is up).
    std::function<void(const QString&)> onMessage;

private:
    friend void velmora::MsgBox(const QString&);
    friend void velmora::ShowURL(const QString&);
    QStringList messages_;
    QStringList urls_;
    Recorder* previous_ = nullptr;
};

// The message box's text as it is shown: CR LF and CR become line breaks.
QString messageText(const QString& text);
// The box MsgBox shows: plain text (never guessed as rich text), one OK.
std::unique_ptr<QMessageBox> makeMessageBox(const QString& text, QWidget* parent);

} // namespace desktop
} // namespace velmora
