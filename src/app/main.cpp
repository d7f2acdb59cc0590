// Starts the program into its main window.
#include "core/widgets/widget_services.h"
#include "mainwin/edition.h"
#include "mainwin/main_window.h"

#include <QApplication>

using namespace qurel::mainwin;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // A default-constructed QSettings takes its location from these two names, so they are set
    // before the window is built and started.
    QApplication::setOrganizationName(QStringLiteral("Qurel"));
    QApplication::setApplicationName(QString::fromLatin1(kEditionCode));
    install_widget_services();

    MainWindow window;
    window.start_up();
    return app.exec();
}
