# Precompiled headers: the Qt, GoogleTest and standard headers nearly every file of a target
# includes, parsed once per target instead of once per file (most of the build's time).
# TARVOLIN_PCH=OFF builds without them, to check that every file includes what it uses.
option(TARVOLIN_PCH "Precompiled headers for Qt, GoogleTest and the standard library" ON)

set(TARVOLIN_PCH_STD <algorithm> <filesystem> <functional> <memory> <optional> <string> <string_view> <variant>
  <vector>)
set(TARVOLIN_PCH_QT <QtWidgets/QtWidgets> <QtPrintSupport/QPrinter>)
set(TARVOLIN_PCH_GTEST <gtest/gtest.h> <gmock/gmock.h>)

# tarvolin_vorkompilieren(<target> [QT] [TEST])
function(tarvolin_vorkompilieren target)
  if(NOT TARVOLIN_PCH)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 V "QT;TEST" "" "")
  set(kopf ${TARVOLIN_PCH_STD})
  if(V_QT)
    list(APPEND kopf ${TARVOLIN_PCH_QT})
    if(V_TEST)
      list(APPEND kopf <QtTest/QtTest>)
    endif()
  endif()
  if(V_TEST)
    list(APPEND kopf ${TARVOLIN_PCH_GTEST})
  endif()
  target_precompile_headers(${target} PRIVATE ${kopf})
endfunction()
