#pragma once
// lab5-key's messages in the user's language, where the catalog has it.

// Takes the language from the user's LC_MESSAGES (LC_ALL, LC_MESSAGES or
// LANG) and the catalog from the folder lab5-key is installed with.
void UseUsersMessageLanguage();
