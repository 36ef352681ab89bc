# AddressSanitizer and UndefinedBehaviorSanitizer, stopping at the first
# fault, with frame pointers for their stack traces: the sanitize preset
# builds everything with them (LAB5_SANITIZE), and the fuzz targets
# instrument the libraries they reach with the same flags.
set(LAB5_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
option(LAB5_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(LAB5_SANITIZE)
  add_compile_options(${LAB5_SANITIZER_FLAGS})
  add_link_options(${LAB5_SANITIZER_FLAGS})
endif()
