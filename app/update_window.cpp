#include "app/update_window.h"

#include "app/app.h"
#include "platform/desktop.h"
#include "app/hosts.h"
#include "app/main_menu_bar.h"
#include "app/version_fetch.h"

namespace velmora::shell {

using ui::Kind;
using ui::kNoIndex;
using ui::Row;

namespace {
// The reply for the heading of a window built now, set only while a
// ReleaseAnnouncement lives.
const std::string *&announcedReply()
{
    static const std::string *reply = nullptr;
    return reply;
}

const std::string &productButtonCaption()
{
    static const std::string caption = std::string("Go to ") + Hosts::productHost;
    return caption;
}
} // namespace

ui::WindowProps updatewindow::Properties() const
{
    return ui::WindowProps{}
        .Title("")
        .Size(588, 481)
        .MinSize(588, 481)
        .MaxSize(588, 481)
        .Type(ui::Frame::Floating)
        .Buttons(true, false, false)
        .Resizeable(false);
}

std::span<const ui::Row> updatewindow::Layout() const
{
    static const Row rows[] = {
        Row{Kind::Label, "StaticText1", kNoIndex, 20, 8, 548, 29}
            .Text("The following update is available")
            .Alignment(ui::Align::Center)
            .Size(18)
            .TextColor(ui::rgb(0, 0, 0))
            .TabIndex(0),
        Row{Kind::Label, "Label1", kNoIndex, 20, 35, 548, 29}
            .Text("The following update is available")
            .Alignment(ui::Align::Center)
            .Size(13)
            .TextColor(ui::rgb(51, 51, 51))
            .TabIndex(5),
        Row{Kind::HTMLViewer, "updateViewer", kNoIndex, 0, 76, 588, 341}.TabIndex(8),
        Row{Kind::PushButton, "PushButton1", kNoIndex, 20, 441, 125, 20}.Text("Close Window").Cancel().Size(12).TabIndex(1),
        Row{Kind::PushButton, "PushButton2", kNoIndex, 444, 439, 124, 22}.Text("Download").Default().TabIndex(3),
        Row{Kind::PushButton, "PushButton3", kNoIndex, 157, 441, 179, 20}
            .Text(productButtonCaption().c_str())
            .Size(12)
            .TabIndex(4),
    };
    return rows;
}

void updatewindow::Bind()
{
    bind("StaticText1", &ui::Control::Open, &updatewindow::StaticText1_Open);
    bind("Label1", &ui::Control::Open, &updatewindow::Label1_Open);
    bind("updateViewer", &ui::Control::Open, &updatewindow::updateViewer_Open);
    bind("PushButton1", &ui::PushButton::Action, &updatewindow::PushButton1_Action);
    bind("PushButton2", &ui::PushButton::Action, &updatewindow::PushButton2_Action);
    bind("PushButton3", &ui::PushButton::Action, &updatewindow::PushButton3_Action);
}

void updatewindow::AddMenuHandlers()
{
    addMenuHandler("FileCloseWindow", [this] {
        Close();
        return true;
    });
}

void updatewindow::StaticText1_Open(ui::Control &c)
{
    // The heading names the reply the check found newer, as the server sent
    // it and as plain text only. It is not asked for again: a second request
    // could hold the opening for as long as the server likes, or come back
    // different or cut short. Opened with no check behind it, the window keeps
    // its general heading.
    if (const std::string *reply = announcedReply())
        static_cast<ui::Label &>(c).SetText("Velmora v" + QString::fromStdString(*reply) + " is now available");
}

void updatewindow::Label1_Open(ui::Control &c)
{
    static_cast<ui::Label &>(c).SetText("You are currently using Velmora v" + QString::fromStdString(app().version()));
}

void updatewindow::updateViewer_Open(ui::Control &c)
{
    static_cast<ui::HTMLViewer &>(c).LoadURL(QString::fromStdString(releaseNotesUrl()));
}

void updatewindow::PushButton1_Action(ui::PushButton &) { Hide(); }

void updatewindow::PushButton2_Action(ui::PushButton &) { ShowURL(QString::fromStdString(downloadUrl())); }

void updatewindow::PushButton3_Action(ui::PushButton &) { ShowURL(QString::fromStdString(productSiteUrl())); }

void updatewindow::Event_Open()
{
    // Menu items are always enabled here, so Close Window needs nothing more.
}

ReleaseAnnouncement::ReleaseAnnouncement(const std::string &reply) : previous_(announcedReply())
{
    announcedReply() = &reply;
}

ReleaseAnnouncement::~ReleaseAnnouncement() { announcedReply() = previous_; }

} // namespace velmora::shell
