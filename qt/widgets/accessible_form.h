#pragma once
// Qt presents a plain widget to screen readers as a filler pane: a form is a
// window, announced by its caption, and a picture (TImage) an image, read by
// its name and description. Installed once, when the application starts,
// before any form is asked for.
void InstallAccessibleForms();
