#include "app/desktop_adapter.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace velmora::shell {

void messageBox(const std::string &text)
{
    QMessageBox::information(nullptr, QString(), QString::fromStdString(text));
}

void showUrl(const std::string &url) { QDesktopServices::openUrl(QUrl(QString::fromStdString(url))); }

} // namespace velmora::shell
