# Part of `cmake --install`: the built-in city (.tr1) as a copy of its pristine files
# (.trn, installed just before), but only while none of the city's eight files exists in
# the program directory (in any letter case, as the program finds its files). An operator
# may have edited the city, and an edited city may lack a file the pristine one has.
set(program_dir "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${QV_INSTALL_PROGRAM_DIR}")
set(bases general subway direct three norton ralph alice cramdon)

file(GLOB present RELATIVE "${program_dir}" "${program_dir}/*")
set(city_present FALSE)
foreach(name ${present})
  string(TOLOWER "${name}" lower)
  foreach(base ${bases})
    if(lower STREQUAL "${base}.tr1")
      set(city_present TRUE)
    endif()
  endforeach()
endforeach()

if(city_present)
  message(STATUS "Keeping the city in ${program_dir} (.tr1)")
else()
  foreach(base ${bases})
    message(STATUS "Installing: ${program_dir}/${base}.tr1")
    configure_file("${program_dir}/${base}.trn" "${program_dir}/${base}.tr1" COPYONLY)
  endforeach()
endif()
