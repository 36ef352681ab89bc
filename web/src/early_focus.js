// Runs inline right after the entry window's markup, while the rest of the
// page is still being read, so that the button has the focus at once.
document.getElementById("Form1-Button1").focus();
