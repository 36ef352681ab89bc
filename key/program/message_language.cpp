#include "message_language.h"

#include "translated_message.h"

#include <climits>
#include <clocale>
#include <libintl.h>
#include <string>
#include <unistd.h>

void UseUsersMessageLanguage()
{
    // The messages' category alone: the numbers the key reads and writes keep
    // the C locale's formats, and the separator is read from the user's
    // settings its own way.
    std::setlocale(LC_MESSAGES, "");
    // The catalog is installed at the same place from the program's folder
    // (../share/locale), and the build lays it out so too. Where the program
    // cannot be found, gettext's own folder serves.
    char program[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", program, sizeof program - 1);
    if (length > 0) {
        const std::string path(program, static_cast<std::size_t>(length));
        bindtextdomain(lab5::KeyMessageDomain,
                       (path.substr(0, path.find_last_of('/') + 1) + LAB5_KEY_LOCALE_FROM_PROGRAM).c_str());
    }
    // The key writes UTF-8 whatever the user's character set, as it writes
    // the names; LC_CTYPE stays "C", whose ASCII would turn the Russian into
    // question marks.
    bind_textdomain_codeset(lab5::KeyMessageDomain, "UTF-8");
}
