# Run by ctest as the fixture the package tests share: builds the Debian
# package of this build tree once, into OUTPUT_DIR, as `make deb` does.
# Set by the test: CPACK, BUILD_DIR, OUTPUT_DIR, DPKG_DEB, DPKG_SHLIBDEPS.
file(REMOVE_RECURSE "${OUTPUT_DIR}")
if(NOT DPKG_DEB OR NOT DPKG_SHLIBDEPS)
  message("Skipped: building a Debian package needs dpkg-deb and dpkg-shlibdeps (apt-get install dpkg-dev)")
  return()
endif()
execute_process(COMMAND "${CPACK}" -G DEB -B "${OUTPUT_DIR}" --config "${BUILD_DIR}/CPackConfig.cmake"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed: ${result}")
endif()
