// The sound maker's Go writing 11025 samples, and the loader's Load of a 5000-sample WAVE file
// and of a 5000-value .tdr file, pressed as a user presses them, each beside the same work in
// plain C++ (std::sin and the bytes written with an ofstream; the file read with an ifstream).
// The counters give the medians in milliseconds and their ratio.
#include <benchmark/benchmark.h>

#include "bench/window_bench.h"
#include "bench/bench_compare.h"

#include <QDir>
#include <QTemporaryDir>
#include <charconv>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "data/Form21.h"
#include "data/Form23.h"
#include "data/tdr_file.h"
#include "data/wave_file.h"
#include "engine/module1.h"
#include "engine/recordstore.h"
#include "main/Form1.h"
#include "platform/forms.h"
#include "platform/text_fields.h"

namespace {

// A fresh engine in an empty current folder.
struct Folder {
  Folder() {
    WindowBench::App();
    Module1::ResetEngineState();
    Module1::InitEngine();
    previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
  }
  ~Folder() {
    Forms::UnloadAll();
    QDir::setCurrent(previous);
  }
  std::string Path(const char* name) const { return QDir(dir.path()).filePath(name).toStdString(); }
  QTemporaryDir dir;
  QString previous;
};

double PlainWave(const std::string& path) {
  std::vector<double> v(11025);
  for (size_t k = 0; k < v.size(); ++k) v[k] = std::sin(2 * M_PI * 440 * k / 11025.0);
  const auto [min, max] = std::minmax_element(v.begin(), v.end());
  std::string bytes(44, '\0');
  for (double s : v) bytes += static_cast<char>(std::lround((s - *min) * 255 / (*max - *min)));
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<double>(bytes.size());
}

void BM_SoundMakerWrites11025Samples(benchmark::State& state) {
  Folder folder;
  Forms::get<Form1>().Text1->setText("sin(2*PI*440*x)");
  Form21& window = Forms::Show<Form21>();
  window.Text1->setText("0");
  window.Text2->setText("1");
  Compare(state, [&] { window.Command1->click(); }, [&] { return PlainWave(folder.Path("plain.wav")); });
}
BENCHMARK(BM_SoundMakerWrites11025Samples)->Unit(benchmark::kMillisecond)->Iterations(30);

// Chooses the file in the loader and presses Load as a user does.
void LoadInTheLoader(benchmark::State& state, const char* name, const std::function<double()>& plain) {
  Form23& window = Forms::Show<Form23>();
  const auto items = window.File1->findItems(name, Qt::MatchExactly);
  window.File1->setCurrentItem(items.at(0));
  emit window.File1->itemClicked(items.at(0));
  Compare(state, [&] { window.Command1->click(); }, plain);
}

void BM_LoaderReadsA5000SampleWaveFile(benchmark::State& state) {
  Folder folder;
  const std::vector<float> samples(5000, 0.5f);
  Platform::WriteFileBytes(QString::fromStdString(folder.Path("load.wav")), Wave::WaveBytes(samples));
  LoadInTheLoader(state, "load.wav", [&] {
    std::ifstream in(folder.Path("load.wav"), std::ios::binary);
    std::string bytes(Wave::kReadLimit, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    double sum = 0;
    for (size_t k = 44; k < static_cast<size_t>(in.gcount()); ++k) sum += static_cast<unsigned char>(bytes[k]) - 128;
    return sum;
  });
}
BENCHMARK(BM_LoaderReadsA5000SampleWaveFile)->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_LoaderReadsA5000ValueTdrFile(benchmark::State& state) {
  Folder folder;
  std::vector<float> samples(5000);
  for (size_t k = 0; k < samples.size(); ++k) samples[k] = std::sin(static_cast<float>(k) / 100);
  Platform::WriteTextLines(QString::fromStdString(folder.Path("load.tdr")), Tdr::TdrLines(samples, 0, 1));
  LoadInTheLoader(state, "load.tdr", [&] {
    std::ifstream in(folder.Path("load.tdr"));
    double sum = 0;
    for (std::string line; std::getline(in, line);) {
      const char* p = line.data();
      while (*p == ' ') ++p;
      double v = 0;
      std::from_chars(p, line.data() + line.size(), v);
      sum += v;
    }
    return sum;
  });
}
BENCHMARK(BM_LoaderReadsA5000ValueTdrFile)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
