#pragma once
// The key's messages in the teacher's language. Each is written in English
// where it is made and marked by Translated, from which xgettext takes it
// into the catalog (key/po); the Russian of each is in key/po/ru.po. On
// glibc lab5-key reads the compiled catalog with gettext, in the language
// of the user's LC_MESSAGES; the key page has the catalog built in and
// speaks Russian; other builds keep the English.
#include <initializer_list>
#include <string>
#include <string_view>

namespace lab5 {

// The catalog's name, as gettext knows it: the program's.
inline constexpr const char* KeyMessageDomain = "lab5-key";

// The message in the teacher's language; the English where the catalog has
// none.
const char* Translated(const char* english);

// The message format with each %s replaced by the next of the arguments and
// each %N$s by the Nth (a translation may take them in another order); %%
// is a percent sign.
std::string Formatted(std::string_view format, std::initializer_list<std::string_view> arguments);

}  // namespace lab5
