#include "platform/timer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace velmora::ui {

Timer::Timer(QObject *parent) : QObject(parent), Control(Kind::Timer), m_timer(new QTimer(this))
{
    m_timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(m_timer, &QTimer::timeout, this, [this] { tick(); });
}

void Timer::SetMode(int m)
{
    m_mode = (m == ModeSingle || m == ModeMultiple) ? m : ModeOff;
    if (m_mode == ModeOff) {
        m_timer->stop();
        return;
    }
    m_timer->setSingleShot(m_mode == ModeSingle);
    if (!m_timer->isActive())
        m_timer->start(m_period);
}

void Timer::SetPeriod(int ms)
{
    m_period = ms < 0 ? 0 : ms;
    m_timer->setInterval(m_period);
}

void Timer::Reset()
{
    if (m_mode != ModeOff)
        m_timer->start(m_period);
}

bool Timer::isRunning() const
{
    return m_timer->isActive();
}

void Timer::tick()
{
    if (m_mode == ModeSingle)
        m_mode = ModeOff;
    if (Action) {
        auto keep = Action; // the action may replace itself
        keep(*this);
    }
}

void callLater(QObject *context, std::function<void()> fn)
{
    QPointer<QObject> guard(context);
    QTimer::singleShot(0, context, [guard, fn = std::move(fn)] {
        if (guard)
            fn();
    });
}

namespace {
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QObject *context, std::function<void()> fn, int fallbackMs)
        // Owned by the context (or the application): a watch that never
        // fired goes with it instead of outliving the run.
        : QObject(context ? context : QCoreApplication::instance()), m_context(context), m_fn(std::move(fn))
    {
        QCoreApplication::instance()->installEventFilter(this);
        QTimer::singleShot(fallbackMs, this, [this] { fire(); });
    }

protected:
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            auto *w = qobject_cast<QWidget *>(obj);
            // The paint itself finishes first; fn runs from the event loop after it.
            if (w && w->window()->isVisible())
                QTimer::singleShot(0, this, [this] { fire(); });
        }
        return false;
    }

private:
    void fire()
    {
        if (m_done)
            return;
        m_done = true;
        QCoreApplication::instance()->removeEventFilter(this);
        if (m_context)
            m_fn();
        deleteLater();
    }

    QPointer<QObject> m_context;
    std::function<void()> m_fn;
    bool m_done = false;
};
} // namespace

void afterFirstPaint(QObject *context, std::function<void()> fn, int fallbackMs)
{
    new FirstPaintWatch(context, std::move(fn), fallbackMs);
}

} // namespace velmora::ui
