# cmake -DPAGE=<app/web/page> -DSITE=<build/web/site> -P WebSite.cmake
# Copies the page's files into the site and writes sw.js with the build's version (a hash of every file the
# site serves) and the list of files to keep for offline play.
file(GLOB_RECURSE page_files RELATIVE ${PAGE} ${PAGE}/*)
# The worker is made from its template below; the folder's README is not served.
list(FILTER page_files EXCLUDE REGEX "(\\.in|README\\.md)$")
foreach(file ${page_files})
  configure_file(${PAGE}/${file} ${SITE}/${file} COPYONLY)
endforeach()

set(served ${page_files} headstart.js headstart.wasm headstart.data)
list(SORT served)
set(hashes "")
set(listed "'./'")
foreach(file ${served})
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND hashes "${file} ${hash}\n")
  string(APPEND listed ", '${file}'")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 HEADSTART_WEB_VERSION)
set(HEADSTART_WEB_FILES ${listed})
configure_file(${PAGE}/sw.js.in ${SITE}/sw.js @ONLY)
file(WRITE ${SITE}/version.txt "${HEADSTART_WEB_VERSION}\n")
