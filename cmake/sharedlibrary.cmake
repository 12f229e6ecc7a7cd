# tolarius_soname(VAR NAME LIBRARIES): the name under which the program loads
# the shared library NAME at run time (its SONAME, "libxlsxwriter.so.4"),
# from the library files of a pkg-config module. The library's file is noted
# in the global property TOLARIUS_LOADED_LIBRARIES: the Debian package must
# depend on it by name, since no program of the package links it.
function(tolarius_soname var name libraries)
  foreach(file ${libraries})
    get_filename_component(base ${file} NAME)
    if(base MATCHES "^lib${name}\\.so")
      get_filename_component(real ${file} REALPATH)
      execute_process(COMMAND objdump -p ${real} OUTPUT_VARIABLE dynamic RESULT_VARIABLE failed)
      if(NOT failed AND dynamic MATCHES "SONAME +([^\n ]+)")
        set(${var} ${CMAKE_MATCH_1} PARENT_SCOPE)
        set_property(GLOBAL APPEND PROPERTY TOLARIUS_LOADED_LIBRARIES ${real})
        return()
      endif()
    endif()
  endforeach()
  message(FATAL_ERROR "The shared library ${name} was not found in: ${libraries}")
endfunction()
