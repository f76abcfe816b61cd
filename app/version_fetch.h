#pragma once
#include <functional>
#include <string>
#include <string_view>

class QObject;

namespace velmora::shell {

// The running release as the update check compares it.
inline constexpr double kRunningRelease = 9.01;
// No more of a reply is ever read: a version number is a few characters.
// A longer reply is no version number and counts as none.
inline constexpr int kMaxReplyBytes = 256;
// The check the user waits for ends after this long, however the server
// behaves (a silent one, or one that sends a byte now and then).
inline constexpr int kWaitingCheckDeadlineMs = 10000;

// True when the reply names a release above the running one.
bool isNewerRelease(std::string_view body);
// True when the reply starts with a number (after blanks) and so is an
// answer: a failed request gives an empty reply, an error page or a reply of
// other text is none.
bool isVersionAnswer(std::string_view body);
// What the manual check says when it found no answer.
inline constexpr const char *kCheckFailedMessage =
    "Velmora could not reach the update server. Please try again later.";

// The reply as the update check takes it: the body itself, or empty when it
// cannot be a version text (longer than kMaxReplyBytes, not UTF-8, or holding
// control characters other than tabs and line ends).
std::string versionReply(const std::string &body);

// The version text from the update server; empty on any failure (network,
// certificate, a reply outside 2xx or cut short, a malformed reply, the
// time-out: 30 seconds for the whole request, or the deadline given).
//
// The waiting form keeps the windows repainting but takes no user input
// until it returns, at the latest after `deadlineMs`.
std::string fetchTextWaiting(const std::string &url, int deadlineMs = kWaitingCheckDeadlineMs);
// The background form calls `done` later on the UI thread; nothing is
// called if `context` dies first.
void fetchTextInBackground(const std::string &url, QObject *context, std::function<void(std::string)> done);

} // namespace velmora::shell
