// The heap is backed with large pages. A frame visits most of the game's many small objects, and on pages of 4 KB a
// big fight spreads them over more pages than the processor keeps translated, so that every frame waits on page walks.

#include <mimalloc.h>

namespace {

void UseLargePages(int, char**, char**) { mi_option_enable(mi_option_large_os_pages); }

} // namespace

// Called before the libraries start, so that their first allocations take large pages too. Nothing refers to it: the
// linker is told to keep it.
extern "C"
    [[gnu::section(".preinit_array"), gnu::used]] void (*const vxUseLargePages)(int, char**, char**) = UseLargePages;
