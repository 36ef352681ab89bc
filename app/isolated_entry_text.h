#pragma once
// The error box's text with the student's text kept in its place. The
// message is the program's own, but the part between its quotes is whatever
// the student typed or pasted: a right-to-left override could reorder the
// whole message, a line break forge a line of its own.
#include <QString>
#include <string>

// ErrorBoxText of the message, with
// - every control character, line and paragraph separator and directional
//   isolate control shown as a visible sign: C0 controls and DEL as their
//   Unicode control pictures (a line feed as ␊), the others as \uXXXX;
// - the text between the message's opening quote (its first character) and
//   its last quote isolated, FirstStrongIsolate … PopDirectionalIsolate, on
//   each line of the box it takes.
// The message itself stays as the program formed it.
QString IsolatedEntryText(const std::string& message);

inline constexpr char16_t FirstStrongIsolate = u'\u2068';
inline constexpr char16_t PopDirectionalIsolate = u'\u2069';
