# Sourced by the scripts: the tools they call, which Debian package brings
# each, and the packages that bring libraries rather than tools. scripts/setup
# installs from these lists; require_tools stops a script at once, with the
# package to install, when a tool it is about to call is missing.

# Tool -> the Debian package that installs it.
declare -A brindle_tool_package=(
  [g++]=g++ [cmake]=cmake [ctest]=cmake [cpack]=cmake [ninja]=ninja-build
  [python3]=python3 [gzip]=gzip
  [x86_64-w64-mingw32-gcc-posix]=gcc-mingw-w64-x86-64-posix
  [x86_64-w64-mingw32-g++-posix]=g++-mingw-w64-x86-64-posix
  [i686-w64-mingw32-gcc-posix]=gcc-mingw-w64-i686-posix
  [i686-w64-mingw32-g++-posix]=g++-mingw-w64-i686-posix
  [x86_64-w64-mingw32-windres]=binutils-mingw-w64-x86-64
  [x86_64-w64-mingw32-strip]=binutils-mingw-w64-x86-64
  [x86_64-w64-mingw32-nm]=binutils-mingw-w64-x86-64
  [x86_64-w64-mingw32-objdump]=binutils-mingw-w64-x86-64
  [i686-w64-mingw32-windres]=binutils-mingw-w64-i686
  [i686-w64-mingw32-nm]=binutils-mingw-w64-i686
  [i686-w64-mingw32-objdump]=binutils-mingw-w64-i686
  [strip]=binutils [nm]=binutils [objdump]=binutils
  [zip]=zip [unzip]=unzip [file]=file [dpkg]=dpkg [dpkg-deb]=dpkg [dpkg-shlibdeps]=dpkg-dev
  [groff]=groff-base [zcat]=gzip
  [clang++]=clang [/usr/lib/wine/wine64]=wine64 [/usr/lib/wine/wineserver64]=wine64
  [xvfb-run]=xvfb [xauth]=xauth [xwininfo]=x11-utils [import]=imagemagick
)

# What each profile of scripts/setup needs, each profile adding to the one
# before: native builds and tests brindle-scan; release makes and checks the
# release files (scripts/package, scripts/release); all runs every test
# (scripts/test) and takes the screenshots (scripts/screenshot).
brindle_native_tools=(g++ cmake ctest cpack ninja python3 gzip)
brindle_native_libraries=(googletest libbenchmark-dev zlib1g-dev libcurl4-openssl-dev)
brindle_release_tools=(
  x86_64-w64-mingw32-gcc-posix x86_64-w64-mingw32-g++-posix i686-w64-mingw32-gcc-posix
  i686-w64-mingw32-g++-posix x86_64-w64-mingw32-windres i686-w64-mingw32-windres
  x86_64-w64-mingw32-strip x86_64-w64-mingw32-nm x86_64-w64-mingw32-objdump
  i686-w64-mingw32-nm i686-w64-mingw32-objdump strip nm objdump
  zip unzip file dpkg-deb dpkg-shlibdeps groff zcat)
brindle_release_libraries=(libz-mingw-w64-dev)
brindle_all_tools=(clang++ /usr/lib/wine/wine64 /usr/lib/wine/wineserver64 xvfb-run xauth
  xwininfo import)
brindle_all_libraries=(libclang-rt-14-dev wine)

# require_tools TOOL...: exits with one line naming the first missing tool and
# its package.
require_tools() {
  local tool
  for tool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "$(basename "$0"): $tool is missing: install the Debian package" \
        "${brindle_tool_package[$tool]:-that provides it} (scripts/setup does)" >&2
      exit 1
    fi
  done
}
