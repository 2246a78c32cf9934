# The built-in city: data/boston/ compiled into the run directory. The pristine copies
# (".trn", which the manager's refresh reads) follow the source at every build; the city the
# program uses (".tr1") is written only when none of its files exists, so a rebuild never
# overwrites a city an operator edited. User systems and cfg.trn are never touched.
set(boston_source ${CMAKE_CURRENT_SOURCE_DIR}/boston)
set(boston_inputs ${boston_source}/general.toml ${boston_source}/core.toml
    ${boston_source}/routes.toml ${boston_source}/aliases.toml)
set(boston_pristine_files "")
foreach(base general subway direct three norton ralph alice cramdon)
  list(APPEND boston_pristine_files ${QV_RUN_DIR}/${base}.trn)
endforeach()

add_custom_command(OUTPUT ${boston_pristine_files}
  COMMAND qvcity compile ${boston_source} --ext .trn --dir ${QV_RUN_DIR}
  DEPENDS qvcity ${boston_inputs}
  COMMENT "Compiling the Boston city into ${QV_RUN_DIR} (.trn)"
  VERBATIM)

add_custom_target(boston_city ALL
  COMMAND qvcity compile ${boston_source} --ext .tr1 --dir ${QV_RUN_DIR} --if-missing
  DEPENDS ${boston_pristine_files}
  COMMENT "Writing the Boston city (.tr1) where it is missing"
  VERBATIM)
add_dependencies(qvdir boston_city)
