#include "platform/keys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>

namespace velmora::ui {

namespace {
const QKeyEvent *g_currentKey = nullptr;

struct CurrentKey {
    const QKeyEvent *saved;
    explicit CurrentKey(const QKeyEvent *e) : saved(g_currentKey) { g_currentKey = e; }
    ~CurrentKey() { g_currentKey = saved; }
};

class KeyHook : public QObject {
public:
    KeyHook(QObject *parent, std::function<bool(const QString &)> down, std::function<void(const QString &)> up)
        : QObject(parent), m_down(std::move(down)), m_up(std::move(up))
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *ev) override
    {
        if (ev->type() == QEvent::KeyPress && m_down) {
            auto *k = static_cast<QKeyEvent *>(ev);
            if (isModifierOnly(*k))
                return false;
            CurrentKey cur(k);
            if (m_down(keyText(*k))) {
                k->accept();
                return true;
            }
        } else if (ev->type() == QEvent::KeyRelease && m_up) {
            auto *k = static_cast<QKeyEvent *>(ev);
            if (isModifierOnly(*k) || k->isAutoRepeat())
                return false;
            CurrentKey cur(k);
            m_up(keyText(*k));
        }
        return false;
    }

private:
    static bool isModifierOnly(const QKeyEvent &k)
    {
        switch (k.key()) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Meta:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_CapsLock:
            return true;
        default:
            return false;
        }
    }
    std::function<bool(const QString &)> m_down;
    std::function<void(const QString &)> m_up;
};
} // namespace

EditedSpan editedSpan(const QString &before, const QString &now)
{
    EditedSpan span;
    while (span.head < before.size() && span.head < now.size() && before[span.head] == now[span.head])
        ++span.head;
    while (span.tail < before.size() - span.head && span.tail < now.size() - span.head &&
           before[before.size() - 1 - span.tail] == now[now.size() - 1 - span.tail])
        ++span.tail;
    return span;
}

QString keyText(const QKeyEvent &e)
{
    switch (e.key()) {
    case Qt::Key_Enter:
        return QString(QChar(3));
    case Qt::Key_Return:
        return QString(QChar(13));
    case Qt::Key_Left:
        return QString(QChar(28));
    case Qt::Key_Right:
        return QString(QChar(29));
    case Qt::Key_Up:
        return QString(QChar(30));
    case Qt::Key_Down:
        return QString(QChar(31));
    case Qt::Key_Backspace:
        return QString(QChar(8));
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return QString(QChar(9));
    case Qt::Key_Escape:
        return QString(QChar(27));
    case Qt::Key_Delete:
        return QString(QChar(127));
    case Qt::Key_Home:
        return QString(QChar(1));
    case Qt::Key_End:
        return QString(QChar(4));
    case Qt::Key_PageUp:
        return QString(QChar(11));
    case Qt::Key_PageDown:
        return QString(QChar(12));
    default:
        break;
    }
    return e.text();
}

int macKeyCode(const QKeyEvent &e)
{
    const bool keypad = e.modifiers() & Qt::KeypadModifier;
    switch (e.key()) {
    case Qt::Key_Plus:
        return keypad ? 69 : -1;
    case Qt::Key_Minus:
        return keypad ? 78 : -1;
    case Qt::Key_Slash:
        return keypad ? 75 : -1;
    case Qt::Key_Asterisk:
        return keypad ? 67 : -1;
    case Qt::Key_Clear:
    case Qt::Key_NumLock:
        return 71;
    case Qt::Key_Left:
        return 123;
    case Qt::Key_Right:
        return 124;
    case Qt::Key_Down:
        return 125;
    case Qt::Key_Up:
        return 126;
    case Qt::Key_Return:
        return 36;
    case Qt::Key_Enter:
        return 76;
    case Qt::Key_Escape:
        return 53;
    default:
        return -1;
    }
}

bool AsyncKeyDown(int macCode)
{
    return g_currentKey && g_currentKey->type() == QEvent::KeyPress && macKeyCode(*g_currentKey) == macCode;
}

void installKeyHook(QWidget *w, std::function<bool(const QString &)> down, std::function<void(const QString &)> up)
{
    w->installEventFilter(new KeyHook(w, std::move(down), std::move(up)));
}

} // namespace velmora::ui
