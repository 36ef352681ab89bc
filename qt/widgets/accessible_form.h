#pragma once
// Qt presents a plain top-level widget to screen readers as a filler pane;
// a form is a window, announced by its caption. Installed once, when the
// application starts, before any form is asked for.
void InstallAccessibleForms();
