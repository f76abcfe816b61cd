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
//
// No box re-enters. A box asked for while one over the same window is up is
// dropped, not queued: such a request comes from what the open box itself
// set off (the pointer's Leave that opening a modal box sends, a paint, an
// activation, a timer), never from the user, whom the box keeps out of the
// window. Opened in turn it would only repeat what the user is reading, and
// a box that asks again as it opens would follow every dismissal with the
// next. The window a request comes from is the active one; while a box is
// up (the active window then, or none) it is the window under that box.
void MsgBox(const QString& text);

// Hands the URL (http, https, mailto) to the system's browser or mail
// program and reports nothing back.
void ShowURL(const QString& url);

// The clipboard, text only; setting it replaces what it held.
QString ClipboardText();
void SetClipboardText(const QString& text);

namespace desktop {

// While a Recorder lives, MsgBox and ShowURL only record their texts and
// return at once. Recorders nest; the newest one records. The box counts as
// up while onMessage runs, so a box asked for from there is dropped as a
// real one would be.
class Recorder {
public:
    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    const QStringList& messages() const { return messages_; }
    // Boxes asked for while one over the same window was up, not opened.
    const QStringList& dropped() const { return dropped_; }
    const QStringList& urls() const { return urls_; }
    void clear();

    // Called with the text when a box would be shown, after it is recorded
    // (a test may act as the user would while the box is up).
    std::function<void(const QString&)> onMessage;

    // Also shows each recorded box, as MsgBox does without a Recorder, once
    // onMessage has run: for a run on a real display that must meet the
    // modal loops and pointer events of real boxes (URLs stay recorded).
    bool showBoxes = false;

private:
    friend void velmora::MsgBox(const QString&);
    friend void velmora::ShowURL(const QString&);
    QStringList messages_;
    QStringList dropped_;
    QStringList urls_;
    Recorder* previous_ = nullptr;
};

// How many message boxes are up now, recorded ones included (a box opened
// over a second window while the first's is up makes two).
int boxesUp();

// The message box's text as it is shown: CR LF and CR become line breaks.
QString messageText(const QString& text);
// The box MsgBox shows: plain text (never guessed as rich text), one OK.
std::unique_ptr<QMessageBox> makeMessageBox(const QString& text, QWidget* parent);

} // namespace desktop
} // namespace velmora
