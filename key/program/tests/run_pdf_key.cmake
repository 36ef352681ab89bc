# Writes printable answer keys as a teacher would and reads them back with
# poppler's tools: the file, its text, its fonts, its pages and a rendering.
# Leaves key-page1.png, the first page of the 37 and 5 key, in OUT.
include(${CMAKE_CURRENT_LIST_DIR}/key_checks.cmake)

function(page_count pdf)
  run_expecting(0 pdfinfo ${pdf})
  string(REGEX MATCH "Pages: +([0-9]+)" _ "${out}")
  set(pages ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})

# A short key: a PDF whose text is the tables, in embedded fonts.
set(pdf ${OUT}/key.pdf)
run_key(0 --separator , --format pdf --output ${pdf} 37 5)
file(READ ${pdf} header LIMIT 5)
if(NOT header MATCHES "^%PDF-")
  message(FATAL_ERROR "${pdf} does not start as a PDF: [${header}]")
endif()
file(GLOB leftovers ${OUT}/.lab5-key-*)
if(leftovers)
  message(FATAL_ERROR "temporary files left beside the key: ${leftovers}")
endif()
run_expecting(0 pdftotext -layout ${pdf} -)
foreach(text "Лабораторная работа № 5" "Номер 37" "Номер 5" "ТОЛЩИНА ПЛАСТИНЫ, (мм)" "ВЕРХ.МЕТКА, h1 (мм)"
             "НИЖН. МЕТКА, h2 (мм)" "37,04" "28,41" "1,610" "Страница 1 из 1")
  expect_in("${out}" "${text}")
endforeach()
run_expecting(0 pdffonts ${pdf})
if(NOT out MATCHES "LiberationSans|DejaVuSans" OR out MATCHES "\n[^\n]* no +(yes|no) +(yes|no) +[0-9]+ +[0-9]+\n")
  message(FATAL_ERROR "fonts not all embedded:\n${out}")
endif()

# Its first page, drawn as a printer would, is not blank.
run_expecting(0 pdftoppm -png -r 50 -f 1 -l 1 -singlefile ${pdf} ${OUT}/key-page1)
# The share of its pixels with any channel below 250, the darkest channel
# thresholded: 0 for a white page.
run_expecting(0 ${CONVERT} ${OUT}/key-page1.png -alpha off -separate -evaluate-sequence min
              -threshold 97.84% -format "%[fx:1-mean]" info:)
if(out LESS 0.02)
  message(FATAL_ERROR "the first page is (nearly) blank: ${out} of it inked")
endif()

# With no entries: 00 to 99 over several pages, no entry split across two.
set(pdf ${OUT}/key-all.pdf)
run_key(0 --format pdf --output ${pdf})
page_count(${pdf})
if(pages LESS 2)
  message(FATAL_ERROR "the whole key takes ${pages} page(s)")
endif()
set(entries 0)
foreach(page RANGE 1 ${pages})
  run_expecting(0 pdftotext -f ${page} -l ${page} ${pdf} -)
  string(REGEX MATCHALL "Номер [0-9][0-9]" headings "${out}")
  string(REGEX MATCHALL "n = d / \\(h2 - h1\\)" index_rows "${out}")
  list(LENGTH headings here)
  list(LENGTH index_rows tables)
  if(NOT here EQUAL tables OR here EQUAL 0)
    message(FATAL_ERROR "page ${page} of ${pages}: ${here} headings, ${tables} whole tables")
  endif()
  expect_in("${out}" "Страница ${page} из ${pages}")
  math(EXPR entries "${entries} + ${here}")
endforeach()
if(NOT entries EQUAL 100)
  message(FATAL_ERROR "${entries} entries in the whole key")
endif()

# An entry without a table shows its error, and the status says so.
set(pdf ${OUT}/key-error.pdf)
run_key(1 --format pdf --output ${pdf} 37 abc)
run_expecting(0 pdftotext ${pdf} -)
expect_in("${out}" "Ошибка: 'abc' is not a valid floating point value.")

# Long entries are shortened in their headings and error lines (start … end),
# so every table and every error line is on the page.
string(REPEAT 0 5000 zeros)
string(REPEAT x 5000 letters)
set(pdf ${OUT}/key-long.pdf)
run_key(1 --format pdf --output ${pdf} ${zeros}37 38 ${letters})
run_expecting(0 pdftotext ${pdf} -)
string(REGEX MATCHALL "n = d / \\(h2 - h1\\)" index_rows "${out}")
list(LENGTH index_rows tables)
if(NOT tables EQUAL 2)
  message(FATAL_ERROR "${tables} whole tables for two entries that have them:\n${out}")
endif()
# The long texts wrap: their lines are read as one.
string(REPLACE "\n" " " flat "${out}")
foreach(text "Номер 0000000000" "00037" "Номер 38" "Ошибка: 'xxxxxxxx" "xxxx' is not a valid floating point value")
  expect_in("${flat}" "${text}")
endforeach()
string(REGEX MATCHALL "…" marks "${out}")
list(LENGTH marks shortened)
if(NOT shortened EQUAL 3)
  message(FATAL_ERROR "${shortened} shortened texts, expected two headings and an error line")
endif()

# Entries with a line feed and a right-to-left override: one heading line
# each and the error in its reading order, their controls shown as the text
# format shows them.
string(ASCII 226 128 174 override)
string(ASCII 226 129 168 isolate)
string(ASCII 226 129 169 pop)
set(pdf ${OUT}/key-controls.pdf)
run_key(1 --format pdf --output ${pdf} -- "3\n7" "${override}abc")
run_expecting(0 pdftotext ${pdf} -)
foreach(pattern "\nНомер 3\\\\u000A7\n" "\nНомер (${isolate})?\\\\u202Eabc(${pop})?\n"
                "\nОшибка: '(${isolate})?\\\\u202Eabc(${pop})?' is not a valid floating point value\\.\n")
  if(NOT out MATCHES "${pattern}")
    message(FATAL_ERROR "no line [${pattern}] in:\n${out}")
  endif()
endforeach()

# A name of line separators takes the lines of a shortened heading, and the
# student's table stays above the footer.
string(ASCII 226 128 168 line_separator)
string(REPEAT "${line_separator}" 60 separators)
file(WRITE ${OUT}/separators.csv "Иванов${separators}Иван;2023-0437\n")
set(pdf ${OUT}/key-separators.pdf)
run_key(0 --format pdf --output ${pdf} --roster ${OUT}/separators.csv)
page_count(${pdf})
run_expecting(0 pdftotext -bbox ${pdf} -)
string(REGEX MATCH "yMax=\"([0-9.]+)\">h1\\)</word>" _ "${out}")
set(table_bottom ${CMAKE_MATCH_1})
string(REGEX MATCH "yMin=\"([0-9.]+)\"[^>]*>Страница</word>" _ "${out}")
set(footer_top ${CMAKE_MATCH_1})
if(NOT pages EQUAL 1 OR NOT table_bottom OR NOT footer_top OR table_bottom GREATER_EQUAL footer_top)
  message(FATAL_ERROR "${pages} pages, the table's last row ends at ${table_bottom}, the footer starts at "
                      "${footer_top}:\n${out}")
endif()

# Nowhere to write: a clear message, status 1, and nothing under the name.
foreach(target /nonexistent-dir/key.pdf ${OUT})
  run_key(1 --format pdf --output ${target} 37)
  expect_in("${err}" "lab5-key: cannot write ${target}: ")
endforeach()
if(EXISTS /nonexistent-dir/key.pdf OR NOT IS_DIRECTORY ${OUT})
  message(FATAL_ERROR "a failed write left something behind")
endif()

# --output belongs to pdf only, and pdf needs it.
run_key(2 --format pdf 37)
expect_in("${err}" "--format pdf needs --output FILE")
run_key(2 --output ${OUT}/key.txt 37)
expect_in("${err}" "--output is only for --format pdf")
