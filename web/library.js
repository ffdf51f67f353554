// Functions the page calls, kept by the linker.
mergeInto(LibraryManager.library, {});
