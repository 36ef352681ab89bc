# lab5-key speaks the language of the user's messages: Russian under a
# Russian LANG (the locale compiled into OUT by COMPILE_LOCALE), English
# under C or where LC_ALL says C; its numbers are written the same either way.
# LANGUAGE, gettext's list of languages, goes before them all, but for a
# locale that is C itself.
include(${CMAKE_CURRENT_LIST_DIR}/key_checks.cmake)

compiled_locale(russian ru_RU)
set(ENV{LOCPATH} ${OUT})
foreach(variable LC_ALL LC_MESSAGES LC_CTYPE LC_NUMERIC LANGUAGE)
  unset(ENV{${variable}})
endforeach()
file(WRITE ${OUT}/group.csv "Иванов Иван;2023-0437\nПетров Пётр;нет\n")

macro(expect_messages roster_line usage_line)
  run_key(1 --separator . --format tsv --roster ${OUT}/group.csv)
  expect_in("${err}" "lab5-key: ${OUT}/group.csv, ${roster_line}\n")
  expect_in("${out}" "Иванов Иван\t37\t1\t   37.04\t   37.07\t")
  run_key(2 --format xyz 37)
  expect_in("${err}" "lab5-key: ${usage_line}\n")
endmacro()

set(ENV{LANG} ${russian})
expect_messages("строка 2: нет ни одной цифры номера зачётной книжки в столбце 2"
                "неизвестный формат «xyz» (text, tsv, csv или pdf)")
expect_in("${err}" "\nиспользование: lab5-key [--separator З]")

set(ENV{LANG} C)
expect_messages("line 2: no digit of a record-book number in column 2" "unknown format 'xyz' (text, tsv, csv or pdf)")
expect_in("${err}" "\nusage: lab5-key [--separator C]")

# LC_ALL above LANG, as for every category.
set(ENV{LANG} ${russian})
set(ENV{LC_ALL} C)
expect_messages("line 2: no digit of a record-book number in column 2" "unknown format 'xyz' (text, tsv, csv or pdf)")

# LANGUAGE first: Russian over C.UTF-8, English over a Russian LANG; but not
# over C, nor over a Russian locale that is not installed (ru_UA, not in
# LOCPATH: setlocale keeps C).
unset(ENV{LC_ALL})
set(ENV{LANGUAGE} ru)
set(ENV{LANG} C.UTF-8)
expect_messages("строка 2: нет ни одной цифры номера зачётной книжки в столбце 2"
                "неизвестный формат «xyz» (text, tsv, csv или pdf)")
foreach(language C ru_UA.UTF-8)
  set(ENV{LANG} ${language})
  expect_messages("line 2: no digit of a record-book number in column 2" "unknown format 'xyz' (text, tsv, csv or pdf)")
endforeach()
set(ENV{LANGUAGE} en)
set(ENV{LANG} ${russian})
expect_messages("line 2: no digit of a record-book number in column 2" "unknown format 'xyz' (text, tsv, csv or pdf)")
