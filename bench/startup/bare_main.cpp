// The yardstick for start-up: a bare Qt window of the solver window's size
// at its first paint (compare.sh checks that the two agree) with a 72-item
// menu bar and about 70 plain widgets, ended after its first paint.
#include "bench/startup/first_paint.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

int main(int argc, char **argv)
{
    QApplication qtApp(argc, argv);
    QuitAfterFirstPaint quit;
    qtApp.installEventFilter(&quit);
    QMainWindow window;
    window.setWindowTitle("Bare");
    for (int m = 0; m < 8; ++m) {
        QMenu *menu = window.menuBar()->addMenu(QString("Menu %1").arg(m));
        for (int i = 0; i < 9; ++i)
            menu->addAction(QString("Item %1").arg(i));
    }
    auto *content = new QWidget;
    for (int i = 0; i < 70; ++i) {
        QWidget *w = i % 3 == 0 ? static_cast<QWidget *>(new QLabel(QString("Label %1").arg(i), content))
                   : i % 3 == 1 ? static_cast<QWidget *>(new QLineEdit(QString::number(i), content))
                                : static_cast<QWidget *>(new QPushButton(QString("Button %1").arg(i), content));
        w->setGeometry(10 + (i % 7) * 110, 10 + (i / 7) * 40, 100, 24);
    }
    window.setCentralWidget(content);
    window.resize(1200, 678);
    window.show();
    return qtApp.exec();
}
