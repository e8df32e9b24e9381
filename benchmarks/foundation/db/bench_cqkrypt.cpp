// The login password check (PBKDF2 at the configured iterations) against one
// bare PKCS5_PBKDF2_HMAC call with the same password, salt and count; the
// ratio is about 1 when the check adds nothing to the derivation.
#include "benchmarks/support/groesse.h"
#include "benchmarks/support/paarweise.h"
#include "foundation/db/cqkrypt.h"

#include <openssl/evp.h>

#include <QStringList>

#include <string>

namespace {

void Kennwortpruefung(benchmark::State& state)
{
    const CQString kennwort("Zähler-Stand 2024!");
    const CQString gespeichert = erzeuge_kennwort_hash(kennwort, KENNWORT_ITERATIONEN);
    const QStringList teile = gespeichert.split('$');
    const std::string salz = CQKrypt::base64_dekodiere(teile.value(2).toStdString());
    const QByteArray utf8 = kennwort.toUtf8();
    if (!pruefe_kennwort(kennwort, gespeichert) || salz.empty()) {
        state.SkipWithError("the stored form does not check");
        return;
    }

    miss_paarweise(
        state, 1,
        [&] { benchmark::DoNotOptimize(pruefe_kennwort(kennwort, gespeichert)); },
        [&] {
            unsigned char hash[32];
            benchmark::DoNotOptimize(PKCS5_PBKDF2_HMAC(
                utf8.constData(), utf8.size(), reinterpret_cast<const unsigned char*>(salz.data()),
                static_cast<int>(salz.size()), KENNWORT_ITERATIONEN, EVP_sha256(), sizeof hash, hash));
            benchmark::DoNotOptimize(hash);
        });
}

}  // namespace

// Some seconds, so that a handful of calls of a fraction of a second each meet
// the machine's changing load alike; one iteration in the small test run.
BENCHMARK(Kennwortpruefung)
    ->UseManualTime()
    ->MinTime(static_cast<double>(bench_groesse(2000, 1)) / 1000.0)
    ->Unit(benchmark::kMillisecond);
