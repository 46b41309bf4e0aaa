#pragma once
// Playing a WAVE file. The sound maker's Test button goes through this adapter; tests install
// a player of their own, so that no test needs a sound device.
#include <QString>

namespace Platform {

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Starts playing the file and returns at once; silent for a file it cannot play.
  virtual void PlayAsync(const QString& path) = 0;
};

// The installed player: the system's sound output unless another one was installed.
SoundPlayer& CurrentSoundPlayer();
// Installs a player; nullptr goes back to the system's sound output.
void InstallSoundPlayer(SoundPlayer* player);

}  // namespace Platform
