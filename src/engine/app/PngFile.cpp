#include "engine/app/PngFile.h"

#include "engine/core/Log.h"
#include "engine/platform/SdlLibraries.h"
#include "engine/prefs/AtomicFile.h"

namespace engine {
namespace {

std::string& Bytes(SDL_RWops* rw) { return *static_cast<std::string*>(rw->hidden.unknown.data1); }

size_t WriteBytes(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    Bytes(rw).append(static_cast<const char*>(data), size * count);
    return count;
}

Sint64 SizeOf(SDL_RWops* rw) { return static_cast<Sint64>(Bytes(rw).size()); }

// The encoder only appends; a seek can only ask where the end is.
Sint64 SeekEnd(SDL_RWops* rw, Sint64 offset, int whence) {
    return offset == 0 && whence != RW_SEEK_SET ? SizeOf(rw) : -1;
}

int CloseNothing(SDL_RWops*) { return 0; }

}  // namespace

bool SavePngFile(SDL_Surface* surface, const std::string& path) {
    std::string png;
    SDL_RWops* rw = SDL_AllocRW();
    if (rw == nullptr) {
        BF_LOG_ERROR("%s: PNG not written: %s", path.c_str(), SDL_GetError());
        return false;
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &png;
    rw->write = WriteBytes;
    rw->size = SizeOf;
    rw->seek = SeekEnd;
    rw->close = CloseNothing;
    const bool encoded = IMG_SavePNG_RW(surface, rw, 0) == 0;
    SDL_FreeRW(rw);
    if (!encoded) {
        BF_LOG_ERROR("%s: PNG not encoded: %s", path.c_str(), IMG_GetError());
        return false;
    }
    if (!AtomicFile::Replace(path, png)) {
        BF_LOG_ERROR("%s: PNG not written: %s", path.c_str(), AtomicFile::LastError().c_str());
        return false;
    }
    return true;
}

}  // namespace engine
