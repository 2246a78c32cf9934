# Part of `cmake --install`: the pristine city (.trn) at every install, and the built-in city
# (.tr1) as a copy of it, but only while none of the city's eight files exists in the
# program directory (in any letter case, as the program finds its files). An operator may
# have edited the city, and an edited city may lack a file the pristine one has.
#
# Each city's eight files are written as the program writes a set of files
# (src/platform/file_set.h): every file copied beside its target, then the commit record
# "qvfiles.set", then the renames, then the record removed. An install stopped part-way
# leaves a record that the program's next reading (or the next install) completes, so the
# program never sees a city of some new files and some old ones. (cmake cannot fsync: the
# promise holds for a stop of the installer, not for a power cut in the middle of it.)
set(program_dir "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${QV_INSTALL_PROGRAM_DIR}")
set(bases general subway direct three norton ralph alice cramdon)
set(record "${program_dir}/qvfiles.set")

# A set an earlier install or program left part-way lands first. Its lines are
# "put <staged> <fingerprint> <target>" and "erase <target>".
function(complete_recorded_set)
  if(NOT EXISTS "${record}")
    return()
  endif()
  file(STRINGS "${record}" lines)
  foreach(line ${lines})
    if(line MATCHES "^put ([^ ]+) [^ ]+ ([^ ]+)$")
      if(EXISTS "${program_dir}/${CMAKE_MATCH_1}")
        file(RENAME "${program_dir}/${CMAKE_MATCH_1}" "${program_dir}/${CMAKE_MATCH_2}")
      endif()
    elseif(line MATCHES "^erase ([^ ]+)$")
      file(REMOVE "${program_dir}/${CMAKE_MATCH_1}")
    endif()
  endforeach()
  file(REMOVE "${record}")
endfunction()

# Copies the pristine city of from_dir (<base>.trn) to <base><extension> in the program
# directory, as one set.
function(install_set from_dir extension)
  set(text "qvdir file set 1\n")
  foreach(base ${bases})
    set(source "${from_dir}/${base}.trn")
    set(target "${base}${extension}")
    set(staged "${target}.qvtmp-install")
    message(STATUS "Installing: ${program_dir}/${target}")
    configure_file("${source}" "${program_dir}/${staged}" COPYONLY)
    string(APPEND text "put ${staged} - ${target}\n")
  endforeach()
  file(WRITE "${record}.qvtmp-install" "${text}")
  file(RENAME "${record}.qvtmp-install" "${record}")
  complete_recorded_set()
endfunction()

complete_recorded_set()

install_set("${QV_RUN_DIR}" .trn)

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
  install_set("${program_dir}" .tr1)
endif()
