// The decimal separator the page reads and writes numbers with: the one the
// browser formats numbers with for the user's preferred language, as the
// desktop program takes it from the regional settings. The generator works
// with one byte, so anything else (no separator, several characters, a
// character beyond ASCII, which is several bytes in UTF-8) gives ".".
export function browserDecimalSeparator() {
    let separator = "";
    try {
        const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
        separator = (parts.find((part) => part.type === "decimal") || {}).value || "";
    } catch (error) {
        separator = "";
    }
    return separator.length === 1 && separator.charCodeAt(0) < 0x80 ? separator : ".";
}

// Calls refresh whenever the browser reports that the user's languages
// changed: the page's counterpart of the settings-change broadcast.
export function followLanguageChanges(refresh) {
    window.addEventListener("languagechange", refresh);
}
