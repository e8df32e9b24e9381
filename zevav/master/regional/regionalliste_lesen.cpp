/*
 * Reads one list file line by line into an SErgebnis: the header is checked against the layout
 * first, then the data lines are cut at the semicolons and stored as pairs of column index and raw
 * text. Faults pile up as messages, and reading goes on wherever the next line can still be used.
 * A header that lacks a fixed position, or a file beyond the data-line limit, ends the reading
 * early. The two conversion functions at the end work on single attribute texts and are not called
 * by the reader.
 */
#include "zevav/master/regional/regionalliste_lesen.h"

#include "foundation/core/io/cqiozeileexcel.h"
#include "foundation/steuer/cqiodatei.h"

#include <QCoreApplication>

#include <cmath>

namespace regionalliste {

namespace {

CQString tr_r(const char* text) { return CQString(QCoreApplication::translate("regionalliste", text)); }

class CLeser {
public:
    CLeser(CQIODatei& datei, const CQString& pfad, const SLayout& layout)
        : fdatei(datei), fpfad(pfad), flayout(layout)
    {
    }

    SErgebnis lies()
    {
        // The separator is set on the class, not on one object, so it must be in place before the
        // first lese_zeile below.
        CQIOZeileExcel::setze_trennzeichen(';');
        CQString zeile;
        if (!naechste(zeile, true)) return ferg;
        const int kopfzeile = fzaehler;
        CQIOZeileExcel kopf;
        kopf.lese_zeile(zeile, true);
        if (!pruefe_kopf(kopf, kopfzeile)) return ferg;
        while (naechste(zeile, false)) {
            // Compared with the records already stored: 1000000 records pass, and the next line
            // read is the fault. Lines skipped for too few attributes do not count. The records
            // read so far stay in the result.
            if (static_cast<int>(ferg.saetze.size()) >= MAX_DATENZEILEN) {
                fehler(fzaehler, tr_r("Fehler: Mehr als %1 Datenzeilen in Datei %2")
                                     .arg(MAX_DATENZEILEN)
                                     .arg(fpfad));
                return ferg;
            }
            CQIOZeileExcel z;
            z.lese_zeile(zeile, true);
            if (z.gib_anzahl() < flayout.mindestens) {
                fehler(fzaehler, tr_r("Fehler: Zu wenig Attribute in Zeile %1").arg(fzaehler));
                fehler(fzaehler, flayout.daten_fehler);
                continue;
            }
            SDatensatz satz;
            satz.zeile = fzaehler;
            const int anzahl = flayout.fest ? static_cast<int>(flayout.spalten.size())
                                            : std::min(z.gib_anzahl(), static_cast<int>(fzuordnung.size()));
            for (int k = 0; k < anzahl && k < z.gib_anzahl(); ++k) {
                const int spalte = flayout.fest ? k : fzuordnung[static_cast<size_t>(k)];
                if (spalte >= 0) satz.werte.emplace_back(spalte, z.gib_element(static_cast<unsigned>(k)));
            }
            ferg.saetze.push_back(std::move(satz));
        }
        return ferg;
    }

private:
    // Next line that is not blank; a line beyond the length limit is a fault.
    bool naechste(CQString& zeile, bool kommentare)
    {
        const int vorher = fzaehler;
        int zu_lang = 0;
        const bool gelesen = fdatei.lese_zeile(zeile, fzaehler, kommentare, MAX_ZEILENLAENGE, zu_lang);
        // The return value still follows lese_zeile, so an overlong line adds a fault but does not
        // by itself end the loop in lies.
        if (zu_lang > 0)
            fehler(vorher + 1, tr_r("Fehler: Zeile länger als %1 Zeichen in Datei %2 zwischen Zeile %3 und %4")
                                   .arg(MAX_ZEILENLAENGE)
                                   .arg(fpfad)
                                   .arg(vorher + 1)
                                   .arg(fzaehler));
        return gelesen;
    }

    void fehler(int zeile, const CQString& text, int typ = 2)
    {
        ferg.meldungen.push_back({typ, text});
        // Tested before the flag is raised, so that later faults keep the line of the first one.
        // Type 4 messages raise the flag as well.
        if (!ferg.fehlerhaft) ferg.fehlerzeile = zeile;
        ferg.fehlerhaft = true;
    }

    // Gives false only when a fixed layout lacks a position. Wrong names are logged and still give
    // true, so that faults in the data lines are collected in the same run.
    bool pruefe_kopf(const CQIOZeileExcel& kopf, int zeile)
    {
        const int anzahl = kopf.gib_anzahl();
        if (anzahl < flayout.mindestens) {
            fehler(zeile, tr_r("Fehler: Zu wenig Attribute in Zeile %1").arg(zeile));
            fehler(zeile, flayout.kopf_fehler);
        }
        if (flayout.fest) {
            for (size_t k = 0; k < flayout.spalten.size(); ++k) {
                // With three columns and a header of two attributes, k = 2 stops here and the
                // message names 0 to 1 as the valid range.
                if (static_cast<int>(k) >= anzahl) {
                    // A missing position ends the reading.
                    fehler(zeile, tr_r("Fehler beim Lesen der Datei %1 Zeile %2").arg(fpfad).arg(zeile), 4);
                    fehler(zeile, tr_r("Index %1 nicht zulaessig! Erlaubter Indexbereich: 0 bis %2")
                                      .arg(static_cast<int>(k))
                                      .arg(anzahl - 1));
                    return false;
                }
                const CQString attribut = kopf.gib_element(static_cast<unsigned>(k));
                if (attribut == flayout.spalten[k].name) continue;
                fehler(zeile, tr_r("Fehler: Fehlerhaftes Attribut %1").arg(attribut));
                fehler(zeile, tr_r("Korrektes Attribut %1").arg(flayout.spalten[k].name));
                fehler(zeile, flayout.kopf_fehler);
            }
            return true;
        }
        // -1 marks a header name the layout does not know; lies leaves out those positions.
        fzuordnung.assign(static_cast<size_t>(anzahl), -1);
        for (int k = 0; k < anzahl; ++k) {
            const CQString attribut = kopf.gib_element(static_cast<unsigned>(k));
            for (size_t s = 0; s < flayout.spalten.size(); ++s) {
                if (flayout.spalten[s].name == attribut) {
                    fzuordnung[static_cast<size_t>(k)] = static_cast<int>(s);
                    break;
                }
            }
            if (fzuordnung[static_cast<size_t>(k)] >= 0) continue;
            fehler(zeile, tr_r("Fehler: Fehlerhaftes Attribut %1").arg(attribut));
            fehler(zeile, flayout.kopf_fehler);
        }
        return true;
    }

    CQIODatei& fdatei;
    const CQString& fpfad;
    const SLayout& flayout;
    SErgebnis ferg;
    int fzaehler = 0;
    std::vector<int> fzuordnung;
};

}  // namespace

SErgebnis lies(CQIODatei& datei, const CQString& pfad, const SLayout& layout)
{
    return CLeser(datei, pfad, layout).lies();
}

// Empty, negative or fractional text and values above 4294967295 fail to convert. A genuine
// 99999999 in the file cannot be told from a failure.
unsigned int als_ganzzahl(const CQString& text)
{
    bool ok = false;
    const unsigned int wert = QString(text).toUInt(&ok, 10);
    return ok ? wert : 99999999u;
}

double als_gleitkomma(const CQString& text)
{
    bool ok = false;
    const double wert = text.toDouble(&ok);
    return ok && std::isfinite(wert) ? wert : 99999999.0;
}

}  // namespace regionalliste
