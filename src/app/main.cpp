// QV Coder: settles the platform and fonts, then opens the first window.
#include "platform/DesktopSetup.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    chooseDisplayPlatform();
    QApplication app(argc, argv);
    QApplication::setApplicationName("QV Coder");
    installFontSubstitutes();

    QLabel window("QV Coder");
    window.setWindowTitle("QV Coder");
    window.resize(400, 200);
    window.show();
    return app.exec();
}
