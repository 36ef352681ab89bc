# Builds the Debian package into SCRATCH as `make package` does, unpacks it
# there with dpkg-deb and checks its fields, its files and the unpacked
# answer key. WITH_LAB5 says whether the window program is built too.
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN}: status ${status}\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

function(expect_in haystack needle)
  string(FIND "${haystack}" "${needle}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing: [${needle}]\nin:\n${haystack}")
  endif()
endfunction()

file(REMOVE_RECURSE ${SCRATCH})
run(${CPACK} --config ${CONFIG} -B ${SCRATCH}/out)
file(GLOB packages ${SCRATCH}/out/*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package, found: ${packages}")
endif()

run(dpkg-deb --field ${packages} Package Version Section Depends)
foreach(field "Package: lab5" "Version: 1.0.0" "Section: education" "fonts-liberation2" "fonts-dejavu-core"
              "libqt6gui6" "libc6")
  expect_in("${out}" "${field}")
endforeach()

set(root ${SCRATCH}/root)
run(dpkg-deb -x ${packages} ${root})
set(files
  usr/bin/lab5-key
  usr/share/applications/lab5.desktop
  usr/share/icons/hicolor/32x32/apps/lab5.png
  usr/share/icons/hicolor/scalable/apps/lab5.svg
  usr/share/metainfo/io.github.lab5.lab5.metainfo.xml
  usr/share/man/man1/lab5-key.1)
if(WITH_LAB5)
  list(APPEND files usr/bin/lab5)
endif()
foreach(file ${files})
  if(NOT EXISTS ${root}/${file})
    message(FATAL_ERROR "the package lacks /${file}")
  endif()
endforeach()

# The unpacked answer key runs on the system's libraries, in both kinds of output.
run(${root}/usr/bin/lab5-key --separator , 37)
expect_in("${out}" "Номер 37")
expect_in("${out}" "37,04")
run(${root}/usr/bin/lab5-key --format pdf --output ${SCRATCH}/key.pdf 37)
if(NOT EXISTS ${SCRATCH}/key.pdf)
  message(FATAL_ERROR "the unpacked lab5-key wrote no PDF")
endif()

# The installed desktop entry and description as the desktop and software centres read them.
run(${DESKTOP_FILE_VALIDATE} ${root}/usr/share/applications/lab5.desktop)
run(${APPSTREAMCLI} validate-tree --no-net ${root})
