#pragma once
#include "platform/window.h"

#include <string>

namespace velmora::shell {

// Announces a newer release: its number as the server gave it, the running
// version, the release notes, and the way to the download.
class updatewindow : public ui::Window {
public:
    ui::Label *StaticText1() const { return control<ui::Label>("StaticText1"); }
    ui::Label *Label1() const { return control<ui::Label>("Label1"); }
    ui::HTMLViewer *updateViewer() const { return control<ui::HTMLViewer>("updateViewer"); }
    ui::PushButton *PushButton1() const { return control<ui::PushButton>("PushButton1"); }
    ui::PushButton *PushButton2() const { return control<ui::PushButton>("PushButton2"); }
    ui::PushButton *PushButton3() const { return control<ui::PushButton>("PushButton3"); }

    void Event_Open() override;

protected:
    ui::WindowProps Properties() const override;
    std::span<const ui::Row> Layout() const override;
    void Bind() override;
    void AddMenuHandlers() override;

private:
    void StaticText1_Open(ui::Control &);
    void Label1_Open(ui::Control &);
    void updateViewer_Open(ui::Control &);
    void PushButton1_Action(ui::PushButton &);
    void PushButton2_Action(ui::PushButton &);
    void PushButton3_Action(ui::PushButton &);
};

// The reply a check found newer, for the heading of an update window built
// while this lives, so that opening the window never waits on the network.
// A window that exists already, shown or hidden, keeps its heading.
class ReleaseAnnouncement {
public:
    explicit ReleaseAnnouncement(const std::string &reply);
    ~ReleaseAnnouncement();
    ReleaseAnnouncement(const ReleaseAnnouncement &) = delete;
    ReleaseAnnouncement &operator=(const ReleaseAnnouncement &) = delete;

private:
    const std::string *previous_;
};

} // namespace velmora::shell
