#pragma once
// The text the error box shows for an error's message.
#include <QString>
#include <string>

// The message with its full stop (WithFullStop), in lines of at most
// ErrorBoxLineWidth characters, broken after a space where a line has one.
// A message of more than ErrorBoxLines such lines, such as one holding a
// pasted page, shows its first and its last ErrorBoxKeptLines lines with the
// line ErrorBoxOmissionMark between them: the box stays readable, fits the
// screen and is laid out at once. The error keeps its whole message.
QString ErrorBoxText(const std::string& message);

inline constexpr qsizetype ErrorBoxLineWidth = 80;
inline constexpr int ErrorBoxKeptLines = 3;
inline constexpr int ErrorBoxLines = 2 * ErrorBoxKeptLines + 1;
inline const QString ErrorBoxOmissionMark = QStringLiteral("[…]");
