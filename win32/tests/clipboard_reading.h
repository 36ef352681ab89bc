#pragma once
// The clipboard as a program that pastes reads it: Unicode text, and the
// HTML that office programs take ("HTML Format", CF_HTML).
#include <optional>
#include <string>

namespace lab5::driver {

// Empties the clipboard, so that what a copy puts there cannot be mistaken
// for what was there before.
void EmptyTheClipboard();
std::optional<std::wstring> ClipboardText();
// The HTML Format's bytes: a header of offsets, then UTF-8 HTML.
std::optional<std::string> ClipboardHtml();
// The fragment that the header's StartFragment and EndFragment offsets
// mark; fails the step if the header is not CF_HTML's.
std::string HtmlFragment(const std::string& clipboardHtml);

}  // namespace lab5::driver
