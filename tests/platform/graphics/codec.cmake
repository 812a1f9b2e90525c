# codec.cmake: tests of the BMP reader and writers, and of the bmpcheck tool.
set(bmp_fixtures ${CMAKE_CURRENT_LIST_DIR}/fixtures/bmp)

drawpoker_test(bmp_codec_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bmp_codec_test.cpp
  LIBS platform_graphics platform_core)
target_compile_definitions(bmp_codec_test PRIVATE BMP_FIXTURES="${bmp_fixtures}")

# A good file: size and depth on standard output; with OUT, the picture written
# at 24 bits reads back at the same size.
add_test(NAME bmpcheck_reports_size_and_depth COMMAND bmpcheck ${bmp_fixtures}/gradient_8_rle.bmp)
set_tests_properties(bmpcheck_reports_size_and_depth PROPERTIES LABELS unit PASS_REGULAR_EXPRESSION "^13x7 8\n$")
add_test(NAME bmpcheck_writes_24_bits
  COMMAND sh -c "\"$0\" \"$1\" \"$2\" && \"$0\" \"$2\""
          $<TARGET_FILE:bmpcheck> ${bmp_fixtures}/blocks_16_565_v5.bmp ${CMAKE_CURRENT_BINARY_DIR}/bmpcheck_out.bmp)
set_tests_properties(bmpcheck_writes_24_bits PROPERTIES LABELS unit PASS_REGULAR_EXPRESSION "^13x7 16\n13x7 24\n$")

# A bad file: the reader's message on standard error, nothing on standard
# output, exit status 1.
add_test(NAME bmpcheck_rejects_bad_file
  COMMAND sh -c "err=$(\"$0\" \"$1\" 2>&1 >/dev/null); rc=$?; out=$(\"$0\" \"$1\" 2>/dev/null); echo \"rc=$rc out=[$out] err=[$err]\""
          $<TARGET_FILE:bmpcheck> ${bmp_fixtures}/bad_truncated.bmp)
set_tests_properties(bmpcheck_rejects_bad_file PROPERTIES LABELS unit
  PASS_REGULAR_EXPRESSION "^rc=1 out=\\[\\] err=\\[Bitmap image is not valid: the pixel data is truncated\\]\n$")
