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
inline constexpr int kRequestTimeoutMs = 30000;

// True when the reply names a release above the running one.
bool isNewerRelease(std::string_view body);

// GET of a short text. The body comes back empty on a network error, a
// certificate failure, a reply outside 2xx or a time-out; at most
// kMaxReplyBytes of it are kept.
//
// The waiting form runs a local event loop that repaints but takes no user
// input, so windows stay drawn while the user waits.
std::string fetchTextWaiting(const std::string &url);
// The background form calls `done` later on the UI thread; nothing is
// called if `context` dies first.
void fetchTextInBackground(const std::string &url, QObject *context, std::function<void(std::string)> done);

// Tests shorten the time-out (0 restores 30 seconds).
void setRequestTimeoutForTesting(int ms);
int requestTimeoutMs();

} // namespace velmora::shell
