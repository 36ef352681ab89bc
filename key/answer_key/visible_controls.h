#pragma once
// Text from the command line or from rosters, made safe to show on a
// terminal: it can neither send escape sequences nor forge lines.
#include <string>
#include <string_view>

namespace lab5 {

// The text with each control character shown as a visible mark: C0 controls
// and DEL as their control pictures (U+2400–U+2421: a line feed is ␊, an
// escape ␛), C1 controls and the bidirectional formatting characters as
// <U+XXXX>, and bytes that are no UTF-8 as <0xXX>. A text that holds
// right-to-left letters or had bidirectional controls is set between FSI and
// PDI (U+2068, U+2069), so it cannot reorder the line around it. Any other
// text comes back unchanged.
std::string WithVisibleControls(std::string_view text);

}  // namespace lab5
