# Writes OUTPUT, a C++ file that defines the page's assets as the functions page_assets.h
# declares, from STYLE and SCRIPT.
file(READ ${STYLE} style)
file(READ ${SCRIPT} script)
file(WRITE ${OUTPUT} "// Made by src/server/assets/embed.cmake from the files in src/server/assets.\n"
  "#include \"server/page_assets.h\"\n\nnamespace qv {\n\n"
  "std::string_view PageStyleSheet() {\n  return R\"qvasset(${style})qvasset\";\n}\n\n"
  "std::string_view PageScript() {\n  return R\"qvasset(${script})qvasset\";\n}\n\n"
  "}  // namespace qv\n")
