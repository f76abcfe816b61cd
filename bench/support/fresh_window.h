#pragma once
// A window benchmark starts from a newly built window, as a user's first
// opening does: any earlier instance is closed and deleted first.
#include "platform/window.h"

#include <QCoreApplication>
#include <QEvent>

namespace velmora::bench {

template <class W>
W &freshWindow()
{
    if (auto *old = ui::existing<W>()) {
        old->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return ui::implicit<W>();
}

} // namespace velmora::bench
