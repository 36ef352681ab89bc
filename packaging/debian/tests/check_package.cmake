# Builds the Debian package into SCRATCH as `make package` does, unpacks it
# there with dpkg-deb and checks its fields, its files and the unpacked
# answer key.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/script_checks.cmake)

file(REMOVE_RECURSE ${SCRATCH})
run_expecting(0 ${CPACK} --config ${CONFIG} -B ${SCRATCH}/out)
file(GLOB packages ${SCRATCH}/out/*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package, found: ${packages}")
endif()

run_expecting(0 dpkg-deb --field ${packages} Package Version Section Depends)
foreach(field "Package: lab5" "Version: ${VERSION}" "Section: education" "fonts-liberation2" "fonts-dejavu-core"
              "qt6-translations-l10n" "libqt6gui6" "libc6")
  expect_in("${out}" "${field}")
endforeach()

set(root ${SCRATCH}/root)
run_expecting(0 dpkg-deb -x ${packages} ${root})
set(files
  usr/bin/lab5
  usr/bin/lab5-key
  usr/share/applications/lab5.desktop
  usr/share/icons/hicolor/32x32/apps/lab5.png
  usr/share/icons/hicolor/scalable/apps/lab5.svg
  usr/share/metainfo/io.github.lab5.lab5.metainfo.xml
  usr/share/man/man1/lab5.1.gz
  usr/share/man/man1/lab5-key.1.gz
  usr/share/locale/ru/LC_MESSAGES/lab5-key.mo
  usr/share/doc/lab5/copyright
  usr/share/doc/lab5/changelog.gz
  usr/share/doc/lab5/README.ru.md)
foreach(file ${files})
  if(NOT EXISTS ${root}/${file})
    message(FATAL_ERROR "the package lacks /${file}")
  endif()
endforeach()

# Debian's own checks of a package: neither errors nor warnings.
run_expecting(0 ${LINTIAN} --fail-on error,warning ${packages})

# The unpacked answer key runs on the system's libraries, in both kinds of output.
run_expecting(0 ${root}/usr/bin/lab5-key --separator , 37)
expect_in("${out}" "Номер 37")
expect_in("${out}" "37,04")
run_expecting(0 ${root}/usr/bin/lab5-key --format pdf --output ${SCRATCH}/key.pdf 37)
if(NOT EXISTS ${SCRATCH}/key.pdf)
  message(FATAL_ERROR "the unpacked lab5-key wrote no PDF")
endif()

# and speaks Russian to a Russian user, from the catalog installed with it.
execute_process(COMMAND bash ${COMPILE_LOCALE} ${SCRATCH}/locales ru_RU OUTPUT_VARIABLE russian
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(ENV{LOCPATH} ${SCRATCH}/locales)
set(ENV{LC_ALL} ${russian})
unset(ENV{LANGUAGE})
run_expecting(2 ${root}/usr/bin/lab5-key --format xyz)
expect_in("${err}" "lab5-key: неизвестный формат «xyz»")
unset(ENV{LC_ALL})

# The installed desktop entry and description as the desktop and software centres read them.
run_expecting(0 ${DESKTOP_FILE_VALIDATE} ${root}/usr/share/applications/lab5.desktop)
run_expecting(0 ${APPSTREAMCLI} validate-tree --no-net ${root})
