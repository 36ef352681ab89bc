// The decimal separator's text as the browser formats numbers for the
// user's preferred language, as the desktop program reads it from the
// regional settings; "" where the browser gives none. Whether it can stand
// in a number's text, or "." serves, is the program's rule, which the
// WebAssembly module applies (usableSeparator in wasm_module.js).
//
// Setting up the browser's number formatting takes a third of a second on a
// slow phone: the text is found when first asked for, not as the page
// starts, and found again after the languages change; the key page finds
// it in its worker (separatorTextOf, as the language is then).
export function separatorTextOf(language) {
    try {
        const parts = new Intl.NumberFormat(language).formatToParts(1.5);
        return (parts.find((part) => part.type === "decimal") || {}).value || "";
    } catch (error) {
        return "";
    }
}

let known = null;

export function browserSeparatorText() {
    if (known === null) {
        known = separatorTextOf(navigator.language);
    }
    return known;
}

globalThis.addEventListener("languagechange", () => { known = null; });

// Calls refresh whenever the browser reports that the user's languages
// changed: the page's counterpart of the settings-change broadcast.
export function followLanguageChanges(refresh) {
    window.addEventListener("languagechange", refresh);
}
