# Windows programs whose entry point is wmain or wWinMain (rather than main)
# link the C runtime's Unicode start-up code.
function(orvik_unicode_entry target)
  if(WIN32)
    target_link_options(${target} PRIVATE -municode)
  endif()
endfunction()
