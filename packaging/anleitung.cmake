# Turns the Markdown guide into a whole HTML page (cmake -P): MARKDOWN (the converter,
# markdown_py from Python-Markdown), QUELLE (the .md file), ZIEL (the .html file).
execute_process(COMMAND ${MARKDOWN} -x extra -o html -e utf-8 ${QUELLE}
                OUTPUT_VARIABLE koerper RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "${MARKDOWN} ${QUELLE}: ${ergebnis}")
endif()
# The page's title is the guide's first heading.
file(STRINGS ${QUELLE} kopf LIMIT_COUNT 1 REGEX "^# " ENCODING UTF-8)
string(REGEX REPLACE "^# +" "" titel "${kopf}")
file(WRITE ${ZIEL} "<!DOCTYPE html>
<html lang=\"de\">
<head>
<meta charset=\"utf-8\">
<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">
<title>${titel}</title>
<style>
body { font-family: sans-serif; max-width: 50em; margin: 1em auto; padding: 0 1em; line-height: 1.45; }
img { max-width: 100%; height: auto; }
table { border-collapse: collapse; }
th, td { border: 1px solid #999; padding: 0.2em 0.5em; }
code { background: #eee; }
</style>
</head>
<body>
${koerper}</body>
</html>
")
