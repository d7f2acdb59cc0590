// A copy of the program for the tests of two copies on one settings file: starts the main
// window as the program does (model 100), says "ready", waits for a line on its input, then,
// with "change", changes every value its end stores as a user would, and ends as the program
// ends. It prints each message the user was shown, as "message: <text>".
//
// window_copy <settings file> keep|change
#include "window_fixture.h"

#include <QApplication>
#include <QSplitter>
#include <cstdio>

namespace {

// Every value the end stores, changed: the window's place and size, the update check, the
// tree pane and its width, the scanner sub-model, the options and the channel columns.
void change_everything(MainWindow& w, FakePrompter& prompter) {
    w.move(w.pos() + QPoint(11, 7));
    w.resize(w.size() - QSize(37, 23));
    w.action(QStringLiteral("mnu_about_3"))->toggle();
    if (auto* splitter = w.findChild<QSplitter*>())
        emit splitter->splitterMoved(twips_to_px(w.browser_pos()) + 60, 1);
    w.action(QStringLiteral("mnu_browser_0"))->toggle();
    prompter.answers << Prompter::Answer::No; // no save before the grids change
    w.mnu_setup_mod(state().sub_model == 2 ? 3 : 2);
    for (int i = 1; i <= kStoredOptions; ++i)
        state().options[size_t(i)] = QStringLiteral("changed %1").arg(i);
    if (Grid* g = w.doc().convgrid(0))
        for (int c = 1; c < g->cols(); ++c)
            g->set_col_width(c, g->col_width(c) + 5 * c);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fputs("usage: window_copy <settings file> keep|change\n", stderr);
        return 2;
    }
    WindowStart start({}, args[1]);
    MainWindow& w = start.start();
    std::puts("ready");
    std::fflush(stdout);
    char go[8];
    if (!std::fgets(go, sizeof go, stdin)) return 3;
    if (args[2] == QLatin1String("change")) change_everything(w, *start.fakes.prompter);
    start.fakes.prompter->shown.clear();
    if (!w.query_unload()) return 1;
    for (const QString& text : start.fakes.prompter->texts())
        std::printf("message: %s\n", qPrintable(text));
    return 0;
}
