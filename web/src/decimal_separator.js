// The decimal separator the page reads and writes numbers with: the one the
// browser formats numbers with for the user's preferred language, as the
// desktop program takes it from the regional settings, under the same rule.
// The generator works with one byte, so anything but one ASCII character
// gives "." as well.
export function browserDecimalSeparator() {
    let separator = "";
    try {
        const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
        separator = (parts.find((part) => part.type === "decimal") || {}).value || "";
    } catch (error) {
        separator = "";
    }
    return isDecimalSeparator(separator) ? separator : ".";
}

// Whether a text can stand as the separator in a number's text, the rule of
// lab5 and lab5-key: one printable ASCII character other than a space, a
// digit, a sign or E. Any other would make the texts read back as other
// numbers or split the copied table's lines and fields.
export function isDecimalSeparator(text) {
    return /^[!-~]$/.test(text) && !/[0-9+\-Ee]/.test(text);
}

// Calls refresh whenever the browser reports that the user's languages
// changed: the page's counterpart of the settings-change broadcast.
export function followLanguageChanges(refresh) {
    window.addEventListener("languagechange", refresh);
}
