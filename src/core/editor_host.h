// EditorHost: the main window as the headless layers reach it (core, model and grid code
// and their widget helpers). The full host of the windows is EditorForm (document/).
#pragma once

namespace qurel::core {

class EditorHost {
public:
    virtual ~EditorHost() = default;
    // Hides the in-cell text editor and the list editors, leaves the lists without a
    // selection and clears the help panel of the status bar.
    virtual void hide_editboxes() = 0;
};

// The program's host, or nullptr while no main window is up (tests, start-up).
EditorHost* editor_host();
void set_editor_host(EditorHost* host);

} // namespace qurel::core
