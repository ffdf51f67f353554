#include "engine/audio/ClipProbe.h"

#include <vorbis/vorbisfile.h>

#include "engine/platform/SdlLibraries.h"
#include "engine/res/Resources.h"

namespace engine {
namespace {

std::size_t ReadRw(void* ptr, std::size_t size, std::size_t count, void* rw) {
    return SDL_RWread(static_cast<SDL_RWops*>(rw), ptr, size, count);
}

int SeekRw(void* rw, ogg_int64_t offset, int whence) {
    return SDL_RWseek(static_cast<SDL_RWops*>(rw), offset, whence) < 0 ? -1 : 0;
}

long TellRw(void* rw) { return static_cast<long>(SDL_RWtell(static_cast<SDL_RWops*>(rw))); }

}  // namespace

ClipInfo ProbeOggClip(const std::string& file) {
    ClipInfo info;
    SDL_RWops* rw = Resources::OpenRegularFile(file);
    if (rw == nullptr) return info;
    // The stream does not own the file: it is closed here either way.
    const ov_callbacks callbacks{ReadRw, SeekRw, nullptr, TellRw};
    OggVorbis_File vf;
    if (ov_open_callbacks(rw, &vf, nullptr, 0, callbacks) == 0) {
        const vorbis_info* vi = ov_info(&vf, -1);
        float** pcm = nullptr;
        int section = 0;
        // A header that parses is not enough: the first samples must decode too.
        const bool decodes = ov_read_float(&vf, &pcm, 64, &section) > 0;
        if (vi != nullptr && decodes) {
            info = {true, vi->channels, static_cast<int>(vi->rate), static_cast<long long>(ov_pcm_total(&vf, -1))};
        }
        ov_clear(&vf);
    } else {
        SDL_SetError("%s: not an Ogg Vorbis stream", file.c_str());
    }
    SDL_RWclose(rw);
    return info;
}

}  // namespace engine
