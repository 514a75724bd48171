# brindle_lean_link(target): links a 32-bit MinGW executable without
# libstdc++'s unused code.
#
# i686 MinGW unwinds with DWARF tables, and its default linker script KEEPs
# every .eh_frame section. Each function's unwind entry then holds the function
# alive, so --gc-sections can drop nothing from any archive member it links:
# std::filesystem::path alone brings in all of libstdc++'s locale facets (some
# 700 KB). The script made here keeps the unwind tables of every other input
# but lets the linker drop libstdc++'s with the code they describe. Brindle
# catches no exception, so one ends the program with or without those tables.
function(brindle_lean_link target)
  execute_process(COMMAND ${CMAKE_LINKER} --verbose
                  OUTPUT_VARIABLE linker_output RESULT_VARIABLE status)
  # The default script is printed between two lines of '=' signs.
  string(REGEX MATCH "\n=+\n(.*)\n=+\n" script_with_rules "${linker_output}")
  set(script "${CMAKE_MATCH_1}")
  set(kept_unwind "KEEP(*(.eh_frame*))")
  set(kept_catch "KEEP (*(.gcc_except_table))")
  string(FIND "${script}" "${kept_unwind}" unwind_at)
  string(FIND "${script}" "${kept_catch}" catch_at)
  if(NOT status EQUAL 0 OR unwind_at EQUAL -1 OR catch_at EQUAL -1)
    message(FATAL_ERROR "${CMAKE_LINKER} --verbose prints no default script with "
                        "'${kept_unwind}' and '${kept_catch}' in it: see cmake/LeanLink.cmake")
  endif()
  string(REPLACE "${kept_unwind}" "KEEP(*(EXCLUDE_FILE(*libstdc++.a:*) .eh_frame*)) *(.eh_frame*)"
                 script "${script}")
  string(REPLACE "${kept_catch}"
                 "KEEP (*(EXCLUDE_FILE(*libstdc++.a:*) .gcc_except_table)) *(.gcc_except_table)"
                 script "${script}")
  set(script_file ${CMAKE_CURRENT_BINARY_DIR}/${target}-lean.ld)
  file(WRITE ${script_file} "${script}\n")
  target_link_options(${target} PRIVATE -Wl,--gc-sections -Wl,-T,${script_file})
endfunction()
