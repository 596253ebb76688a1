// Writes each of the game's sounds, made exactly as the game makes them at start-up
// (sound/sounds.cpp), as a 16-bit mono WAV file, to listen to them outside the game:
//   write_sounds FOLDER
// The game itself reads no sound file.
#include <cstdint>
#include <cstdio>
#include <string>

#include "sound/sounds.h"

namespace {

const char* const NAMES[SOUND_COUNT] = {"seed_pit",   "seed_store", "capture",
                                        "extra_turn", "refusal",    "game_won",
                                        "game_lost",  "game_drawn", "menu_tick"};

void put_u32(FILE* file, uint32_t v) {
  const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                              static_cast<unsigned char>(v >> 16),
                              static_cast<unsigned char>(v >> 24)};
  std::fwrite(b, 1, 4, file);
}

void put_u16(FILE* file, uint16_t v) {
  const unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
  std::fwrite(b, 1, 2, file);
}

bool write_wav(const std::string& path, const SoundClip& clip) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const uint32_t data_bytes = static_cast<uint32_t>(clip.length) * 2;
  std::fwrite("RIFF", 1, 4, file);
  put_u32(file, 36 + data_bytes);
  std::fwrite("WAVEfmt ", 1, 8, file);
  put_u32(file, 16);
  put_u16(file, 1);  // PCM
  put_u16(file, 1);  // mono
  put_u32(file, SOUND_RATE);
  put_u32(file, SOUND_RATE * 2);
  put_u16(file, 2);
  put_u16(file, 16);
  std::fwrite("data", 1, 4, file);
  put_u32(file, data_bytes);
  for (int32_t n = 0; n < clip.length; ++n) put_u16(file, static_cast<uint16_t>(clip.samples[n]));
  return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: write_sounds FOLDER\n", stderr);
    return 2;
  }
  SoundBank bank;
  make_sounds(&bank);
  for (int32_t s = 0; s < SOUND_COUNT; ++s) {
    const std::string path = std::string(argv[1]) + "/" + NAMES[s] + ".wav";
    if (!write_wav(path, sound_clip(bank, static_cast<Sound>(s)))) {
      std::fprintf(stderr, "write_sounds: cannot write %s\n", path.c_str());
      return 1;
    }
    std::printf("%s: %d samples\n", path.c_str(), static_cast<int>(bank.length[s]));
  }
  return 0;
}
