# The help text as roff lines between .nf and .fi, and back.
function(orvik_texto_para_roff texto saida)
  string(REPLACE "\\" "\\e" texto "${texto}")
  string(REPLACE "-" "\\-" texto "${texto}")
  # A line that starts with a dot or an apostrophe would be a request.
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" texto "${texto}")
  set(${saida} "${texto}" PARENT_SCOPE)
endfunction()

function(orvik_roff_para_texto roff saida)
  string(REGEX REPLACE "(^|\n)\\\\&" "\\1" roff "${roff}")
  string(REPLACE "\\-" "-" roff "${roff}")
  string(REPLACE "\\e" "\\" roff "${roff}")
  set(${saida} "${roff}" PARENT_SCOPE)
endfunction()
