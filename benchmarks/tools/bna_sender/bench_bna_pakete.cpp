// bna_sender cutting a "_stoerungen.xml" of 100 000 faults (2 000 in the
// small run), written one tag per line as the desktop writes it, into the
// request packets of 500 records; the bare limit reads the same file with a
// plain line reader that counts the records and gathers the lines of each
// packet as bytes.
#include "benchmarks/support/groesse.h"
#include "benchmarks/support/paarweise.h"

#include "tools/bna_sender/bna_pakete.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Writes one generated file into a temporary folder and has miss_paarweise time two readings of it
// against each other. The system side asks CBnaPaketleser for as many packets as the record count
// needs, while the bare side walks the lines itself. Both open the file anew on every run and
// compare their record count with anzahl. A mismatch only raises the shared counter fehler, which
// becomes a benchmark error once the measuring is over.
constexpr int PAKET = 500;

QByteArray stoerungsdatei(int anzahl)
{
    QByteArray t = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Unterbrechungen>\n";
    for (int i = 1; i <= anzahl; ++i) {
        const QByteArray n = QByteArray::number(i);
        // The start tag has to stay complete on a line of its own, because the bare reader counts
        // lines containing exactly "<Unterbrechung>". The closing bracket keeps
        // UnterbrechungDetail, Unterbrechungsart and the root element out of that count. The day
        // is 1 + i % 9, so it stays one digit behind the fixed 0: i = 8 gives 09, i = 9 gives 01.
        t += "  <Unterbrechung>\n    <LfdNr>" + n + "</LfdNr>\n    <Details>\n      <UnterbrechungDetail>\n"
             "        <VSU_1_13>" + n + "</VSU_1_13>\n        <NetzebeneID>MS</NetzebeneID>\n"
             "        <KTrafo>2</KTrafo>\n        <KTrafo_Produkt>1260.5</KTrafo_Produkt>\n"
             "      </UnterbrechungDetail>\n    </Details>\n    <VSU_1_14>false</VSU_1_14>\n"
             "    <VSU_1_15>false</VSU_1_15>\n    <VSU_1_16>true</VSU_1_16>\n    <VSU_1_17>false</VSU_1_17>\n"
             "    <VSU_1_18>2023-03-0" + QByteArray::number(1 + i % 9) + "T10:15:00</VSU_1_18>\n"
             "    <VSU_1_19>95</VSU_1_19>\n    <Unterbrechungsart>ungeplant</Unterbrechungsart>\n"
             "    <StoerungsAnlass>SO</StoerungsAnlass>\n  </Unterbrechung>\n";
    }
    return t + "</Unterbrechungen>\n";
}

void BnaPakete(benchmark::State& state)
{
    const int anzahl = static_cast<int>(bench_groesse(100000, 2000));
    // Rounds up so that a last, partly filled packet is read too: 2 000 records give 4 packets, 2
    // 001 would give 5.
    const int pakete = (anzahl + PAKET - 1) / PAKET;
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("2023_B1_N1_stoerungen.xml"));
    QFile schreiber(pfad);
    if (!ordner.isValid() || !schreiber.open(QIODevice::WriteOnly) || schreiber.write(stoerungsdatei(anzahl)) < 0) {
        state.SkipWithError("interruptions file not written");
        return;
    }
    // Closing flushes what is still buffered; the runs open the path through QFile objects of
    // their own and need the whole file on disk.
    schreiber.close();
    int fehler = 0;
    auto system = [&] {
        QFile datei(pfad);
        if (!datei.open(QIODevice::ReadOnly)) {
            ++fehler;
            return;
        }
        CBnaPaketleser leser(&datei, PAKET, false);
        qint64 laenge = 0;
        for (int p = 0; p < pakete; ++p) {
            QString rumpf;
            leser.lies_paket(rumpf);
            laenge += rumpf.size();
        }
        // The loop above runs a fixed number of times, so this count shows whether those packets
        // together held every record.
        if (leser.gib_gesendet() != anzahl || laenge == 0) ++fehler;
    };
    auto bare = [&] {
        QFile datei(pfad);
        if (!datei.open(QIODevice::ReadOnly)) {
            ++fehler;
            return;
        }
        int saetze = 0;
        QByteArray paket;
        qint64 laenge = 0;
        while (!datei.atEnd()) {
            const QByteArray zeile = datei.readLine();
            // The counter moves only on lines with the start tag, since && stops before it
            // otherwise. Records 1, 501, 1001 and so on open a new packet; at record 1 only the
            // two header lines are flushed. The last packet is never flushed here, which is why
            // the check below adds paket.size().
            if (zeile.contains("<Unterbrechung>") && ++saetze % PAKET == 1) {
                laenge += paket.size();
                paket.clear();
            }
            paket += zeile;
        }
        if (saetze != anzahl || laenge + paket.size() == 0) ++fehler;
    };
    miss_paarweise(state, anzahl, SOhneVorbereitung(), system, bare);
    if (fehler > 0) state.SkipWithError("a run read a wrong count of records");
}

}  // namespace

BENCHMARK(BnaPakete)->UseManualTime()->Unit(benchmark::kMillisecond);
