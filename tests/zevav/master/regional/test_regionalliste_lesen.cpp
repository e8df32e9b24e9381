// The reader of the regional list files: comments and blank lines before
// the header, quoted attributes, the fixed and the column-named header, and
// a table of malformed files that are refused with the file and line named.
#include "zevav/master/regional/regionalliste_lesen.h"

#include "foundation/steuer/cqiodatei.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace orvesta::test;
using regionalliste::EArt;

namespace {

// Runs the list reader on small files written to disk and compares records, line numbers and
// messages with exact expectations. Two layouts share the same three columns: one fixes their
// order in the header, the other lets the header name them. The fixture's lies() writes the text,
// opens it and hands it to the reader, while texte() and werte() flatten the result into string
// lists that compare in one step. A separate table checks how single texts become numbers,
// including the value that stands for unset.
regionalliste::SLayout fest_layout()
{
    regionalliste::SLayout l;
    l.fest = true;
    l.spalten = {{CQString("jahr"), 1, EArt::ganzzahl},
                 {CQString("nummer"), 2, EArt::text},
                 {CQString("wert"), 3, EArt::gleitkomma}};
    l.mindestens = 3;
    l.kopf_fehler = CQString("Keine Daten");
    l.daten_fehler = CQString("Nicht alle Daten");
    return l;
}

// Same columns and messages, but the header is matched by name and two attributes are enough. A
// header of "jahr" alone is still too short.
regionalliste::SLayout namen_layout()
{
    regionalliste::SLayout l = fest_layout();
    l.fest = false;
    l.mindestens = 2;
    return l;
}

class RegionallisteLesen : public ImTempVerzeichnis {
protected:
    // The absolute path goes to the reader as well, because its messages quote it. Callers that
    // expect a path in a message must build the same one.
    regionalliste::SErgebnis lies(const std::string& inhalt, const regionalliste::SLayout& layout)
    {
        const QString pfad = QDir::current().absoluteFilePath(QStringLiteral("liste.csv"));
        schreibe_datei(pfad.toStdString(), inhalt);
        CQIODatei datei{CQString(pfad)};
        // Not an ASSERT, since those need a function returning void; after a failed open the
        // reader still runs.
        EXPECT_TRUE(datei.oeffne(true, false, true, false, false));
        return regionalliste::lies(datei, CQString(pfad), layout);
    }
    static QStringList texte(const regionalliste::SErgebnis& e)
    {
        QStringList t;
        for (const auto& m : e.meldungen) t << m.text;
        return t;
    }
    // Gives "index=text" per value. The index counts from 0 in the layout's column list, not in
    // the file, so "2=1,5" is the text of "wert".
    static QStringList werte(const regionalliste::SDatensatz& s)
    {
        QStringList t;
        for (const auto& w : s.werte) t << QStringLiteral("%1=%2").arg(w.first).arg(w.second);
        return t;
    }
};

TEST_F(RegionallisteLesen, KommentareVorDemKopfUndZitateInDaten)
{
    const auto e = lies("! Kommentar\n   \n  ! auch leer\njahr;nummer;wert ! Rest\n\n"
                        "2012;\"A;1\" ;1,5\r\n2013; B!2 ;2.25;überzählig\n",
                        fest_layout());
    ASSERT_FALSE(e.fehlerhaft) << texte(e).join('\n').toStdString();
    ASSERT_EQ(e.saetze.size(), 2u);
    EXPECT_EQ(e.saetze[0].zeile, 6);
    EXPECT_EQ(werte(e.saetze[0]), (QStringList{"0=2012", "1=A;1", "2=1,5"}));
    // After the header "!" is data; a fourth attribute is ignored.
    EXPECT_EQ(e.saetze[1].zeile, 7);
    EXPECT_EQ(werte(e.saetze[1]), (QStringList{"0=2013", "1=B!2", "2=2.25"}));
}

TEST_F(RegionallisteLesen, NamenskopfInBeliebigerReihenfolgeSpaeterGewinnt)
{
    const auto e = lies("wert;nummer;wert\n1;N;2;x\n", namen_layout());
    ASSERT_FALSE(e.fehlerhaft);
    ASSERT_EQ(e.saetze.size(), 1u);
    // The column named twice comes twice, the later position last.
    EXPECT_EQ(werte(e.saetze[0]), (QStringList{"2=1", "1=N", "2=2"}));
}

TEST_F(RegionallisteLesen, LeereDateiUndNurKopfGebenNichts)
{
    // A file without records is no error, even when the header is missing altogether.
    for (const std::string inhalt : {"", "\n  \n! nur Kommentar\n", "jahr;nummer;wert\n"}) {
        const auto e = lies(inhalt, fest_layout());
        EXPECT_FALSE(e.fehlerhaft) << inhalt;
        EXPECT_TRUE(e.saetze.empty()) << inhalt;
    }
}

TEST_F(RegionallisteLesen, FehlerhafteDateienWerdenMitZeileAbgewiesen)
{
    const struct {
        const char* name;
        bool fest;
        std::string inhalt;
        int zeile;
        QStringList meldungen;
    } faelle[] = {
        {"zu wenig im Kopf", true, "jahr;nummer\n2012;A;1\n", 1,
         {"Fehler: Zu wenig Attribute in Zeile 1", "Keine Daten", "Fehler beim Lesen der Datei %F Zeile 1",
          "Index 2 nicht zulaessig! Erlaubter Indexbereich: 0 bis 1"}},
        {"vertauschter Kopf", true, "\njahr;wert;nummer\n2012;A;1\n", 2,
         {"Fehler: Fehlerhaftes Attribut wert", "Korrektes Attribut nummer", "Keine Daten",
          "Fehler: Fehlerhaftes Attribut nummer", "Korrektes Attribut wert", "Keine Daten"}},
        {"Kopf in anderer Schreibung", true, "Jahr;nummer;wert\n", 1,
         {"Fehler: Fehlerhaftes Attribut Jahr", "Korrektes Attribut jahr", "Keine Daten"}},
        {"Datenzeile zu kurz", true, "jahr;nummer;wert\n2012;A;1\n\n2013;B\n", 4,
         {"Fehler: Zu wenig Attribute in Zeile 4", "Nicht alle Daten"}},
        {"unbekannte Spalte", false, "jahr;nummer;x'; DROP\n2012;A;1\n", 1,
         {"Fehler: Fehlerhaftes Attribut x'", "Keine Daten", "Fehler: Fehlerhaftes Attribut DROP", "Keine Daten"}},
        {"leeres Kopfattribut", false, "jahr;nummer;\n", 1, {"Fehler: Fehlerhaftes Attribut ", "Keine Daten"}},
        {"Namenskopf zu kurz", false, "jahr\n2012;A\n", 1,
         {"Fehler: Zu wenig Attribute in Zeile 1", "Keine Daten"}},
        {"Zeile zu lang", true,
         "jahr;nummer;wert\n2012;" + std::string(regionalliste::MAX_ZEILENLAENGE + 5, 'x') + ";1\n", 2,
         {"Fehler: Zeile länger als 65536 Zeichen in Datei %F zwischen Zeile 2 und 2"}},
    };
    const QString pfad = QDir::current().absoluteFilePath(QStringLiteral("liste.csv"));
    for (const auto& f : faelle) {
        const auto e = lies(f.inhalt, f.fest ? fest_layout() : namen_layout());
        EXPECT_TRUE(e.fehlerhaft) << f.name;
        EXPECT_EQ(e.fehlerzeile, f.zeile) << f.name;
        QStringList erwartet = f.meldungen;
        erwartet.replaceInStrings(QStringLiteral("%F"), pfad);
        // Compares the whole list, so a missing, additional or reordered message fails too.
        EXPECT_EQ(texte(e), erwartet) << f.name;
    }
}

TEST(RegionallisteWerte, ZahlenUndUngesetztes)
{
    // 99999999 is the result for text that is no usable number. "-3" and "1.5" give it as unsigned
    // integers but convert as floating point; "nan" and "inf" give it for both.
    const struct {
        const char* text;
        unsigned ganz;
        double gleit;
    } faelle[] = {
        {"12", 12u, 12.0},       {"", 99999999u, 99999999.0},   {"1.5", 99999999u, 1.5},
        {"abc", 99999999u, 99999999.0}, {"-3", 99999999u, -3.0}, {"nan", 99999999u, 99999999.0},
        {"inf", 99999999u, 99999999.0},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(regionalliste::als_ganzzahl(CQString(f.text)), f.ganz) << f.text;
        EXPECT_DOUBLE_EQ(regionalliste::als_gleitkomma(CQString(f.text)), f.gleit) << f.text;
    }
}

}  // namespace
