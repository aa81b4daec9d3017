# What an installed suite holds besides the programs (their pages and
# completions come with them, see Program.cmake), and the Debian package
# made from it with `cpack -G DEB` (tools/make-package).
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# Debian keeps a package's history beside its copyright, compressed.
set(suite_changelog ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${suite_changelog}
                   COMMAND sh -c "gzip -9n < \"$0\" > \"$1\"" ${PROJECT_SOURCE_DIR}/packaging/changelog ${suite_changelog}
                   DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog VERBATIM)
add_custom_target(suite_changelog ALL DEPENDS ${suite_changelog})
install(FILES ${suite_changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME scoring-suite)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The scoring suite developers")
set(CPACK_PACKAGE_CONTACT "The scoring suite developers <suite@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "full-screen scoring programs for psychological tests")
set(CPACK_PACKAGE_DESCRIPTION "Six terminal programs with which an examiner enters a subject's
particulars and answers on 80x25 forms (in one of them the subject answers
on screen). Each scores them against built-in norms, shows the results,
prints a report to a file, a printer command or a PDF, writes score tables
for spreadsheets and keeps each subject in small data files in the
current directory.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")
include(CPack)
