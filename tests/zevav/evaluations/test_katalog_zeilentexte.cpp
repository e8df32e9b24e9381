// Row labels of the statistics: fixed tables, the catalogue texts of
// customer version 23, one-line cause headings and translation.
#include "zevav/evaluations/katalog_zeilentexte.h"

#include "tests/zevav/evaluations/zeilen_testhilfe.h"

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

using orvesta::test::ZeilenTest;

namespace {

// Translates the texts it knows, in context "QObject" only.
class Uebersetzer : public QTranslator {
public:
    // Source text to translation. The key must match the source exactly, line breaks included.
    QHash<QString, QString> texte;
    // A QTranslator without a loaded file counts as empty, so this one has to say that it has
    // something to offer.
    bool isEmpty() const override { return false; }
    QString translate(const char* kontext, const char* quelle, const char* = nullptr, int = -1) const override
    {
        // A null string tells Qt that this translator has no answer, and the source text is then
        // used. Texts looked up in another context therefore stay German and fail the translation
        // test.
        if (QLatin1String(kontext) != QLatin1String("QObject")) return QString();
        // A missing key yields a null string too, so unlisted texts remain untranslated. The
        // source is read as UTF-8 because keys such as "Rück-\nwirkung" contain umlauts.
        return texte.value(QString::fromUtf8(quelle));
    }
};

using Texte = ZeilenTest;

}  // namespace

TEST_F(Texte, ZahlencodesInAllenVersionen)
{
    struct Fall {
        const char* tabelle;
        CQString (*gib)(const int&);
        int code;
        const char* text;
    };
    // The cause label takes a second argument, which these wrappers fix so that it fits the
    // table's pointer column. They must capture nothing, or they would not convert to a function
    // pointer.
    const auto anlass = [](const int& c) { return gib_anlass_zeilentext(c, false); };
    const auto anlass1 = [](const int& c) { return gib_anlass_zeilentext(c, true); };
    using F = CQString (*)(const int&);
    const F a = anlass;
    const F a1 = anlass1;
    const Fall faelle[] = {
        {"Anlass", a, 99999999, ""},
        {"Anlass", a, 0, "Kein erkennbarer Anlass"},
        {"Anlass", a, 10, "Sonst. atm. Einw."},
        {"Anlass", a, 70, "Sonst. atm. Einw."},
        {"Anlass", a, 42, "RW aus eigenem Netz"},
        {"Anlass", a, 71, "RW aus eigenem Netz"},
        {"Anlass", a, 35, "Schutzeinrichtung"},
        {"Anlass", a, 36, "Schutzeinrichtung"},
        {"Anlass", a, 57, "Summe"},
        {"Anlass", a, 90, "Schaltung ohne VU"},
        {"Anlass", a, 61, "???"},
        {"Anlass", a, 85, "???"},
        {"Anlass", a, 91, "???"},
        {"Anlass", a, -1, "???"},
        {"Anlass", a, 699, "???"},
        {"Anlass", a, 700, "RAE"},
        {"Anlass", a, 706, "???"},
        {"Anlass", a, 807, "???"},
        {"Anlass", a, 99999998, "???"},
        {"Anlass", a, 100000000, "???"},
        {"Anlass", a, 702, "Atmosph.\nEinwirkung"},
        {"Anlass", a1, 702, "Atmosph. Einwirkung"},
        {"Anlass", a, 705, "Rück-\nwirkung"},
        {"Anlass", a1, 705, "Rückwirkung"},
        {"Anlass", a, 800, "Atmosphärische Einwirkung (AE)"},
        {"Anlass", a1, 800, "Atmosphärische Einwirkung (AE)"},
        {"Anlass", a, 802, "Zuständigkeitsbereich des Netzbetreibers (ZBN)"},
        {"Anlass", a, 806, "geplant Sonstige (S)"},
        {"Anlass", a1, 99999999, ""},
        {"Fehlerart", gib_fehlerart_zeilentext, 0, "Erdschluss t < 1 Sek."},
        {"Fehlerart", gib_fehlerart_zeilentext, 23, "Schema A"},
        {"Fehlerart", gib_fehlerart_zeilentext, 24, "???"},
        {"Fehlerart", gib_fehlerart_zeilentext, 99999999, "???"},
        {"Ausfallart", gib_ausfallart_zeilentext, 10, "Sonstige Ausfallart"},
        {"Ausfallart", gib_ausfallart_zeilentext, 11, "???"},
        {"Ausfallart", gib_ausfallart_zeilentext, 99999999, "???"},
        {"Ausdauer", gib_ausdauer_zeilentext, 0, "???"},
        {"Ausdauer", gib_ausdauer_zeilentext, 1, "Ereignisse"},
        {"Ausdauer", gib_ausdauer_zeilentext, 3, "50 %"},
        {"Ausdauer", gib_ausdauer_zeilentext, 5, "Mittelwert"},
        {"Ausdauer", gib_ausdauer_zeilentext, 99999999, "???"},
    };
    // Version 23 takes other labels from the catalogues, but these must be the same in every
    // version tried.
    for (unsigned kunde : {1u, 23u, 25u}) {
        setze_infobasis_kundenversion(kunde);
        for (const Fall& f : faelle)
            EXPECT_EQ(f.gib(f.code), QString::fromUtf8(f.text)) << f.tabelle << " " << f.code << " Version " << kunde;
    }
}

TEST_F(Texte, AuswirkungNachVersion)
{
    // The catalogue has its own codes: in version 23 row 0 is looked up as 11 and row 2 as 22.
    fuelle("Stoerungsauswirkung", {{"11", QStringLiteral("Katalog ohne Ausschaltung")},
                                   {"22", QStringLiteral("Katalog erfolglos")}});
    struct Fall {
        unsigned kunde;
        int code;
        const char* text;
    };
    const Fall faelle[] = {
        {1, 0, "Ohne Ausschaltung"},
        {1, 2, "Erfolglose AWE, erfolgreiche Hand-Einsch."},
        {1, 7, "Erfolglose AWE, erfolgreiche Hand-Einsch."},
        {1, 17, "Ohne AWE, Hand-Einsch."},
        {1, 20, "???"},
        {1, 21, "???"},
        {1, 28, "Fehlende Spannung"},
        {1, 57, "Ausschaltung d. Schutz"},
        {1, 60, "???"},
        {1, 99999999, ""},
        {23, 0, "Katalog ohne Ausschaltung"},
        {23, 2, "Katalog erfolglos"},
        {23, 1, ""},  // the catalogue has no entry for its code
        {23, 57, "Ausschaltung d. Schutz"},
        {23, 59, "Sicherung"},
        {23, 99999999, ""},
        // Without a VDN code: no exception out of an evaluation worker.
        {23, 60, "???"},
        {23, -1, "???"},
        {23, 1000, "???"},
    };
    for (const Fall& f : faelle) {
        setze_infobasis_kundenversion(f.kunde);
        // Declared outside the macro so that the next check can read it. After an exception it is
        // still empty, and the loop goes on to the remaining cases.
        CQString text;
        EXPECT_NO_THROW(text = gib_auswirkung_zeilentext(f.code)) << f.kunde << "/" << f.code;
        EXPECT_EQ(text, QString::fromUtf8(f.text)) << f.kunde << "/" << f.code;
    }
}

TEST_F(Texte, Fehlerort)
{
    // Each catalogue gives the same code a different text, so the label shows which source was
    // used.
    fuelle("Fehlerort_A", {{"000", QStringLiteral("A null")}, {"010", QStringLiteral("A zehn")}});
    fuelle("Fehlerort_B", {{"010", QStringLiteral("B zehn")}, {"03a", QStringLiteral("B klein")},
                           {"#1", QStringLiteral("Gruppe")}, {"020", QString()}});
    fuelle("Fehlerort_DE_B", {{"020", QStringLiteral("DE B zwanzig")}});
    fuelle("Fehlerort_DE_A", {{"030", QStringLiteral("DE A dreissig")}, {"021", QStringLiteral("DE A")}});
    struct Fall {
        unsigned kunde;
        const char* code;
        const char* text;
    };
    // Version 1 asks its fixed table first, so "000" does not become "A null"; after that come
    // Fehlerort_B and the DE catalogues. Version 23 skips the fixed table and prefers Fehlerort_A:
    // "010" is "A zehn" there and "B zehn" in version 1. Codes are case-sensitive, so the entry
    // "03a" does not serve "03A". If nothing matches, the label is the error text with the code.
    const Fall faelle[] = {
        {1, "000", "FE nicht bekannt"},
        {1, "03A", "Kabel Papier"},
        {1, "M_3", "ONS Trafo"},
        {1, "030", "Kabel"},
        {1, "T7A", "Ortsnetzstation"},
        {1, "17A", "Umspannwerk/Schaltstation"},
        {1, "010", "B zehn"},
        {1, "03a", "B klein"},
        {1, "020", "DE B zwanzig"},  // an empty catalogue text counts as missing
        {1, "021", "DE A"},
        {1, "XYZ", "Eingabefehler XYZ"},
        {23, "000", "A null"},
        {23, "010", "A zehn"},
        {23, "03A", "Eingabefehler 03A"},
        {23, "030", "DE A dreissig"},
        {23, "T7A", "Eingabefehler T7A"},
        {23, "XYZ", "Eingabefehler XYZ"},
    };
    for (const Fall& f : faelle) {
        setze_infobasis_kundenversion(f.kunde);
        EXPECT_EQ(gib_fehlerort_zeilentext(CQString(f.code)), QString::fromUtf8(f.text)) << f.kunde << "/" << f.code;
    }
    // With the catalogue emptied, version 23 must report an input error and not fall back to
    // version 1's fixed text for "000".
    fuelle("Fehlerort_A", {});
    setze_infobasis_kundenversion(23);
    EXPECT_EQ(gib_fehlerort_zeilentext(CQString("000")), QStringLiteral("Eingabefehler 000"));
}

TEST_F(Texte, Uebersetzung)
{
    setze_infobasis_kundenversion(1);
    Uebersetzer u;
    u.texte = {{QStringLiteral("Erdkurzschluss"), QStringLiteral("earth short circuit")},
               {QStringLiteral("Eingabefehler %1"), QStringLiteral("input error %1")},
               {QStringLiteral("Rück-\nwirkung"), QStringLiteral("Re-\naction")},
               {QStringLiteral("Höhere Gewalt (%1)"), QStringLiteral("force majeure (%1)")},
               {QStringLiteral("Ereignisse"), QStringLiteral("events")},
               {QStringLiteral("Kabel VPE"), QStringLiteral("XLPE cable")},
               {QStringLiteral("???"), QStringLiteral("wrong")},
               {QStringLiteral("50 %"), QStringLiteral("wrong")},
               {QStringLiteral("Ohne AWE, Hand-Einsch."), QStringLiteral("no reclosing")}};
    // Installed for the whole application, so it affects each translated text until it is removed.
    QCoreApplication::installTranslator(&u);
    EXPECT_EQ(gib_fehlerart_zeilentext(5), QStringLiteral("earth short circuit"));
    EXPECT_EQ(gib_fehlerart_zeilentext(99), QStringLiteral("???"));
    EXPECT_EQ(gib_fehlerort_zeilentext(CQString("03C")), QStringLiteral("XLPE cable"));
    EXPECT_EQ(gib_fehlerort_zeilentext(CQString("Q!")), QStringLiteral("input error Q!"));
    // The text is translated with its break first and joined afterwards: "Re-\naction" becomes
    // "Reaction". Joining first would give "Rückwirkung", which has no entry.
    EXPECT_EQ(gib_anlass_zeilentext(705, true), QStringLiteral("Reaction"));
    // The abbreviation HG is filled in after translation, so one entry can serve any abbreviation.
    EXPECT_EQ(gib_anlass_zeilentext(804, false), QStringLiteral("force majeure (HG)"));
    // Cause row 58 and duration row 1 have the same source text and so share one translation.
    EXPECT_EQ(gib_anlass_zeilentext(58, false), QStringLiteral("events"));
    EXPECT_EQ(gib_auswirkung_zeilentext(14), QStringLiteral("no reclosing"));
    EXPECT_EQ(gib_auswirkung_zeilentext(21), QStringLiteral("???"));
    EXPECT_EQ(gib_ausdauer_zeilentext(1), QStringLiteral("events"));
    EXPECT_EQ(gib_ausdauer_zeilentext(3), QStringLiteral("50 %"));
    // Later tests expect the German texts. The checks above are all EXPECT, not ASSERT, so a
    // failed one does not skip this line.
    QCoreApplication::removeTranslator(&u);
}
