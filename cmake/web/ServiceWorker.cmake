# Writes SITE/sw.js from SOURCE with the cache's name made of a digest of every file it keeps.
set(_kept index.html page.js manifest.webmanifest brickfall.js brickfall.wasm brickfall-base.js brickfall-base.data
    brickfall-fonts.js brickfall-fonts.data icon-192.png icon-512.png)
set(_digests)
foreach(_f ${_kept})
    file(SHA256 ${SITE}/${_f} _d)
    string(APPEND _digests ${_d})
endforeach()
string(SHA256 _all "${_digests}")
string(SUBSTRING ${_all} 0 16 CACHE_VERSION)
list(JOIN _kept "\", \"" KEPT_FILES)
configure_file(${SOURCE} ${SITE}/sw.js @ONLY)
