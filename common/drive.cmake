# Lays the buckling coefficient table into the drive tree as
# C:\QUELTARO\TABLAS.DAT, generated at build time.
add_executable(make_tablas ${CMAKE_CURRENT_LIST_DIR}/drive/make_tablas.cpp)
add_custom_command(
  OUTPUT ${QUELTARO_PROGRAM_DIR}/TABLAS.DAT
  COMMAND make_tablas ${QUELTARO_PROGRAM_DIR}/TABLAS.DAT
  DEPENDS make_tablas
  COMMENT "Writing C:\\QUELTARO\\TABLAS.DAT")
add_custom_target(tablas_dat ALL DEPENDS ${QUELTARO_PROGRAM_DIR}/TABLAS.DAT)
