// Starts the program into its main window.
#include "core/program_state.h"
#include "core/widgets/widget_services.h"
#include "mainwin/main_window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Qurel"));

    ProgramState& s = state();
    apply_startup_defaults(s);
    apply_model_limits(s, 100);
    QApplication::setApplicationName(s.edition_name);
    install_widget_services();

    MainWindow window;
    window.show();
    return app.exec();
}
