# Writes the page's service worker (sw.js) into the site: the list of the page's files, and the
# build's name, a hash of those files' contents, so that each new build is cached anew.
#   cmake -DSITE=<site folder> -DSOURCE=<sw.js> -DFILES=<file;file...> -P make-worker.cmake
cmake_minimum_required(VERSION 3.25)
set(contents "")
set(listed "")
foreach(file IN LISTS FILES)
    file(SHA256 ${SITE}/${file} hash)
    string(APPEND contents "${file} ${hash}\n")
    string(APPEND listed "\"${file}\", ")
endforeach()
string(SHA256 build "${contents}")
string(SUBSTRING ${build} 0 16 build)
file(READ ${SOURCE} worker)
string(REPLACE "@BUILD@" "${build}" worker "${worker}")
string(REPLACE "@FILES@" "\"./\", ${listed}" worker "${worker}")
file(WRITE ${SITE}/sw.js.new "${worker}")
file(RENAME ${SITE}/sw.js.new ${SITE}/sw.js)
