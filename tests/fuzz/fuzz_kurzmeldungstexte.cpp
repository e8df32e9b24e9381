// Texts the customer fault-entry windows take from outside: the remark that
// the control-room window and the report templates read back by its
// headings, and the ticker title that becomes a file name in the ticker
// directory.
#include "tests/fuzz/fuzzhilfe.h"

#include "zevav/entry/ticker_dokument.h"
#include "zevav/entry/wartenmodus_bemerkung.h"
#include "zevav/master/lookups/czobrel.h"

#include <QDir>
#include <QFileInfo>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(daten), static_cast<int>(groesse));

    // Read back, written again and read once more: every text reads.
    const auto teile = lese_wartenbemerkung(text);
    if (!teile) __builtin_trap();
    SWartenbemerkung b;
    b.ort = teile->ort;
    b.behebung = teile->behebung;
    b.bericht = teile->bericht;
    for (int i = 0; i < 3; ++i) {
        b.anlage[i] = teile->anlage[i];
        b.abzweig[i] = teile->abzweig[i];
        b.anzahl[i] = teile->anzahl[i];
    }
    const auto wieder = lese_wartenbemerkung(baue_wartenbemerkung(b));
    if (!wieder) __builtin_trap();

    // The report parts as the template engine reads them: place and remedy
    // never keep a line feed.
    const auto bericht = Czobrel::lese_stoerungsbericht(text);
    if (!bericht || bericht->ort_stoerung.contains(QLatin1Char('\n')) ||
        bericht->stoerungsbehebung.contains(QLatin1Char('\n')))
        __builtin_trap();

    // The file name never leaves the directory.
    const QString name = gib_ticker_dateiname(text);
    if (!name.isEmpty()) {
        if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
            name.contains(QStringLiteral("..")) || !name.endsWith(QStringLiteral(".html")))
            __builtin_trap();
    }
    const QDir verzeichnis(QStringLiteral("/tmp/orvesta_fuzz_ticker"));
    const QString pfad = gib_ticker_pfad(verzeichnis, text);
    if (!pfad.isEmpty() && QFileInfo(pfad).absolutePath() != verzeichnis.absolutePath()) __builtin_trap();
    return 0;
}
