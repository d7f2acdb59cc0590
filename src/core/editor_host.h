// EditorHost: the main window as the rest of the program reaches it.
#pragma once

class EditorHost {
  public:
    virtual ~EditorHost() = default;
    // Hides the in-cell text editor and the list editors, leaves the lists without a
    // selection and clears the help panel of the status bar.
    virtual void hide_editboxes() = 0;
};
