#pragma once
// Keys as the windows see them: one character whose code identifies the key
// (3 Enter on the keypad, 13 Return, 28 left, 29 right, 30 up, 31 down, 8
// backspace, 9 tab, 27 escape, 127 delete, 1 home, 4 end, 11 page up,
// 12 page down), otherwise the typed text.
#include <QString>
#include <functional>

class QKeyEvent;
class QWidget;

namespace velmora::ui {

QString keyText(const QKeyEvent &e);

// Where an edit changed a text: `now` keeps the first `head` and the last
// `tail` characters of `before`, and what lies between them is what the
// keystroke, paste or cut put there.
struct EditedSpan {
    qsizetype head = 0;
    qsizetype tail = 0;
    QString inserted(const QString &now) const { return now.mid(head, now.size() - head - tail); }
};
EditedSpan editedSpan(const QString &before, const QString &now);

// Key codes of the keyboard-state query, in the Macintosh virtual numbering the
// windows use: 69 keypad +, 78 keypad -, 75 keypad /, 67 keypad *, 71 Clear,
// 123 left, 124 right, 125 down, 126 up, 36 Return, 76 Enter, 53 Escape.
// There is no global keyboard state on every platform, so the answer comes from
// the key event being handled right now (inside a KeyDown handler).
bool AsyncKeyDown(int macCode);
int macKeyCode(const QKeyEvent &e); // -1 when the key has no code here

// Runs down before the widget handles a key press (Tab and arrows included);
// true consumes the key. up runs on release. Either may be empty.
void installKeyHook(QWidget *w, std::function<bool(const QString &key)> down,
                    std::function<void(const QString &key)> up);

} // namespace velmora::ui
