#pragma once
#include <functional>
#include <string>
#include <string_view>

class QObject;

namespace velmora::shell {

// The running release as the update check compares it.
inline constexpr double kRunningRelease = 9.01;
// No more of a reply is ever read: a version number is a few characters.
inline constexpr int kMaxReplyBytes = 256;

// True when the reply names a release above the running one.
bool isNewerRelease(std::string_view body);

// The version text from the update server; empty on any failure (network,
// certificate, a reply outside 2xx, the 30-second time-out).
//
// The waiting form keeps the windows repainting but takes no user input
// until it returns.
std::string fetchTextWaiting(const std::string &url);
// The background form calls `done` later on the UI thread; nothing is
// called if `context` dies first.
void fetchTextInBackground(const std::string &url, QObject *context, std::function<void(std::string)> done);

} // namespace velmora::shell
