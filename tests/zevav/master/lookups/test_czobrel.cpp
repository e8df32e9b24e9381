// The parts of the structured fault report read back from a remark, as a
// table of remarks: complete, partial, malformed and tricky ones.
#include "zevav/master/lookups/czobrel.h"

#include "zevav/model/cstoerung.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// Passes remark texts to Czobrel::lese_stoerungsbericht and compares location, remedy, report and
// three switch entries with the expected values. Ordinary remarks are put together by bemerkung()
// and zeile(), while cases with missing, repeated or swapped headings write their text out. This
// heading is shared by the builder and the handwritten cases, so they cannot drift apart.
const char* const SCHALTER =
    "Bezeichnung der im Fehlerfall durch den Schutz ausgeschalteten Leistungsschalter:";

// The leading line break lets several of these lines be joined directly behind the heading.
QString zeile(const char* anlage, const char* abzweig, const char* anzahl)
{
    return QStringLiteral("\nAnlage: %1, Abzweig: %2, Anzahl der Kurzschlussabschaltungen: %3")
        .arg(QString::fromUtf8(anlage), QString::fromUtf8(abzweig), QString::fromUtf8(anzahl));
}

// The remark as the quick entry writes it.
QString bemerkung(const char* ort, const QString& schalter, const char* behebung, const char* bericht)
{
    // The headings for location, remedy and report are written even when their text is empty, so
    // the reader has to cope with a heading that nothing follows. The switch heading is left out
    // altogether when there are no switches.
    QString t = QStringLiteral("Die Störung bzw. das Ereignis wurde angelegt von:\n- Sachbearbeiter: Anna\n\n"
                               "Ort der Störung:");
    if (*ort) t += QLatin1Char('\n') + QString::fromUtf8(ort);
    if (!schalter.isEmpty()) t += QStringLiteral("\n\n") + QString::fromUtf8(SCHALTER) + schalter;
    t += QStringLiteral("\n\nStörung wurde behoben durch:");
    if (*behebung) t += QLatin1Char('\n') + QString::fromUtf8(behebung);
    t += QStringLiteral("\n\nStörungsbericht:\n");
    // The closing line break is not part of the expected report, so the reader has to remove it,
    // while breaks inside the report stay.
    if (*bericht) t += QString::fromUtf8(bericht) + QLatin1Char('\n');
    return t;
}

// Holds exactly three switches. Unused places are filled with empty text and 0, and these are
// compared as well.
struct SErwartet {
    const char *ort, *behebung, *bericht;
    const char* anlage[3];
    const char* abzweig[3];
    int anzahl[3];
};

struct SFall {
    const char* name;
    QString bemerkung;
    SErwartet e;
};

TEST(Czobrel, StoerungsberichtAusDerBemerkung)
{
    // Location and remedy lose their line breaks, so "Markt" and "platz" become "Marktplatz".
    // Switch lines are split at commas: "UW Nord, Feld 2" pushes "Feld 2" into the feeder and the
    // count falls to 0. A fourth switch is dropped, "zwei" counts as 0 and " 7 " as 7. The report
    // runs to the end, even over a location heading, but stops at a second report heading.
    const SFall faelle[] = {
        {"leer", QString(), {"", "", "", {"", "", ""}, {"", "", ""}, {0, 0, 0}}},
        {"ohne Überschriften", QStringLiteral("Kabel defekt\nAnlage: A, Abzweig: B, Anzahl: 3"),
         {"", "", "", {"", "", ""}, {"", "", ""}, {0, 0, 0}}},
        {"vollständig",
         bemerkung("UW Nord", zeile("UW Nord", "A3", "2") + zeile("UW Süd", "B1", "1") + zeile("UW Ost", "", "0"),
                   "Umschaltung", "Kabelfehler\nzweite Zeile"),
         {"UW Nord", "Umschaltung", "Kabelfehler\nzweite Zeile", {"UW Nord", "UW Süd", "UW Ost"}, {"A3", "B1", ""},
          {2, 1, 0}}},
        {"ohne Schalter", bemerkung("Marktplatz", QString(), "", "Bericht"),
         {"Marktplatz", "", "Bericht", {"", "", ""}, {"", "", ""}, {0, 0, 0}}},
        {"Ort über zwei Zeilen", bemerkung("Markt\nplatz", QString(), "Kabel\nneu", ""),
         {"Marktplatz", "Kabelneu", "", {"", "", ""}, {"", "", ""}, {0, 0, 0}}},
        {"nur zweiter Schalter geschrieben", bemerkung("", zeile("UW Süd", "B1", "4"), "", ""),
         {"", "", "", {"UW Süd", "", ""}, {"B1", "", ""}, {4, 0, 0}}},
        {"Komma in der Anlage", bemerkung("", zeile("UW Nord, Feld 2", "A3", "5"), "", ""),
         {"", "", "", {"UW Nord", "", ""}, {"Feld 2", "", ""}, {0, 0, 0}}},
        {"vier Schalter", bemerkung("", zeile("A", "1", "1") + zeile("B", "2", "2") + zeile("C", "3", "3") +
                                            zeile("D", "4", "4"), "", ""),
         {"", "", "", {"A", "B", "C"}, {"1", "2", "3"}, {1, 2, 3}}},
        {"Anzahl keine Zahl", bemerkung("", zeile("A", "1", "zwei") + zeile("B", "2", " 7 ") + zeile("C", "3", "-1"),
                                        "", ""),
         {"", "", "", {"A", "B", "C"}, {"1", "2", "3"}, {0, 7, -1}}},
        {"Bericht zweimal", QStringLiteral("Störungsbericht:\nerster\nStörungsbericht:\nzweiter"),
         {"", "", "erster", {"", "", ""}, {"", "", ""}, {0, 0, 0}}},
        {"Überschrift im Bericht", bemerkung("Ort", QString(), "", "Ort der Störung:\nsteht im Bericht"),
         {"Ort", "", "Ort der Störung:\nsteht im Bericht", {"", "", ""}, {"", "", ""}, {0, 0, 0}}},
        {"Schalterüberschrift ohne Zeilen", bemerkung("Ort", QStringLiteral("\n  "), "", ""),
         {"OrtBezeichnung der im Fehlerfall durch den Schutz ausgeschalteten Leistungsschalter:", "", "",
          {"", "", ""}, {"", "", ""}, {0, 0, 0}}},
        {"Zeile ohne Kommas", QStringLiteral("Ort der Störung:\nX\n") + QString::fromUtf8(SCHALTER) +
                                  QStringLiteral("\nnur Text"),
         {"X", "", "", {"nur Text", "", ""}, {"", "", ""}, {0, 0, 0}}},
        {"Reihenfolge vertauscht", QStringLiteral("Störungsbericht:\nB\nOrt der Störung:\nO"),
         {"", "", "B\nOrt der Störung:\nO", {"", "", ""}, {"", "", ""}, {0, 0, 0}}},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A new fault for each case keeps a remark from reaching the next one.
        CStoerung st;
        st.setze_bemerkung(CQString(f.bemerkung));
        const std::unique_ptr<CStoerungsberichtTeile> t = Czobrel::lese_stoerungsbericht(st);
        // Even an empty remark must give an object, with empty parts. A null result ends the whole
        // test, so the later cases are then not run.
        ASSERT_TRUE(t);
        EXPECT_EQ(QString(t->ort_stoerung), QString::fromUtf8(f.e.ort));
        EXPECT_EQ(QString(t->stoerungsbehebung), QString::fromUtf8(f.e.behebung));
        EXPECT_EQ(QString(t->stoerungsbericht), QString::fromUtf8(f.e.bericht));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(QString(t->anlage[i]), QString::fromUtf8(f.e.anlage[i])) << i;
            EXPECT_EQ(QString(t->abzweig[i]), QString::fromUtf8(f.e.abzweig[i])) << i;
            EXPECT_EQ(t->anzahl[i], f.e.anzahl[i]) << i;
        }
    }
}

}  // namespace
