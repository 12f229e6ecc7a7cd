// The settings with a settings file grown to 55 MB (a file that other tools
// filled with sections of their own): finding the folders and reading every
// key at start, the first activation's read of the information system
// settings, and one changed setting written.
//
//   build/bin/settings_bench
#include "shell/appsettings.h"
#include "shell/passwordstore.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr qint64 kFileSize = 55 * 1000 * 1000;

// A program folder whose "Product.ini" holds the section "SetUp" and then
// one large foreign section.
class LargeSettings {
public:
    LargeSettings()
    {
        QByteArray bytes = "[SetUp]\r\nDPH=1\r\nAmortizace=1\r\nSnizenaSazba=1\r\nJuravix=/opt/juravix/\r\n"
                           "User=novak\r\n\r\n[Historie]\r\n";
        bytes.reserve(kFileSize + 100);
        for (int i = 0; bytes.size() < kFileSize; ++i)
            bytes += "Polozka" + QByteArray::number(i) + "=C:\\Dokumenty\\Klienti\\spis-" + QByteArray::number(i)
                     + ".xml\r\n";
        QFile file(folder() + "Product.ini");
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
    QString folder() const { return m_dir.path() + QLatin1Char('/'); }

private:
    QTemporaryDir m_dir;
};

LargeSettings& settingsFolder()
{
    static LargeSettings folder;
    return folder;
}

void StartWithA55MegabyteFile(benchmark::State& state)
{
    const QString program = settingsFolder().folder();
    MemoryPasswordStore store;
    for (auto _ : state) {
        AppSettings settings;
        settings.setPasswordStore(&store);
        settings.locate(program);
        settings.detectInfoSystemFolder();
        settings.readInfoSystemSettings();
        benchmark::DoNotOptimize(settings.infoSystemUser());
    }
}

void OneChangedSettingInA55MegabyteFile(benchmark::State& state)
{
    AppSettings settings;
    settings.locate(settingsFolder().folder());
    for (auto _ : state)
        benchmark::DoNotOptimize(settings.setVatPayer(!settings.vatPayer()));
}

} // namespace

BENCHMARK(StartWithA55MegabyteFile)->Unit(benchmark::kMillisecond);
BENCHMARK(OneChangedSettingInA55MegabyteFile)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
