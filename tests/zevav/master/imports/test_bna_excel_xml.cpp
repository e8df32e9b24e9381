// The regulator's supply-interruption XML written from a workbook: the field
// names and value conversions, the element tree, and the files that a
// refused or broken workbook leaves (a head, always well-formed).
#include "tests/zevav/master/imports/tabellenimport_testhilfe.h"
#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_logsammler.h"

#include "zevav/master/imports/cmisc.h"

#include "foundation/shell/cqexcel.h"
#include "foundation/widgets/cxmlschreiber.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QXmlStreamReader>

namespace {

using namespace orvesta::test;

// The spellings differ on purpose of the checks: "VSU" is lowered in the output and "Vsu" is kept.
// Positions matter too, as the error cases below change index 4 and index 6 and expect the
// messages to name columns 5 and 7.
const QStringList KOPF{"VSU_1_9_N", "vsu_1_10_N", "vsu_1_14_N", "vsu_1_15_N", "vsu_ntrafo", "vsu_ltrafo",
                       "vsu_1_32_N", "vsu_text", "Vsu_1_16_N", "vsu_a", "vsu_b", "vsu_c", "vsu_d", "vsu_e",
                       "vsu_netzebene_id"};

// The elements below bnetza:VUs: one "name=value|..." text per VU.
struct SXml {
    // Stays false when the file cannot be opened, so a missing file counts as invalid.
    bool gueltig = false;
    QStringList kopf;  // the head's leaf elements, name=value
    QStringList vus;
    // Tells a file with an empty list element from one without it, which vus alone cannot show.
    bool hat_vus = false;
};

// Follows the path of open elements, and its length gives the meaning: 1 is the root, 2 a head
// value or the list, 3 one VU and 4 a field of it. The result is plain text that a test can
// compare in one step.
SXml lies(const QString& pfad)
{
    SXml x;
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return x;
    QXmlStreamReader r(&f);
    QStringList pfadteile;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            pfadteile << r.qualifiedName().toString();
            if (pfadteile.size() == 2 && pfadteile.last() == QLatin1String("bnetza:VUs")) x.hat_vus = true;
            // The entry is added at the start tag, so a VU without any field is still counted.
            if (pfadteile.size() == 3) x.vus << QString();
            if (pfadteile.size() == 4 || (pfadteile.size() == 2 && pfadteile.last() != QLatin1String("bnetza:VUs"))) {
                const QString name = pfadteile.last();
                // readElementText() also consumes the end tag, so no end element follows for this
                // name. The name must therefore be removed here by hand, or every later depth
                // would be one too high.
                const QString text = r.readElementText();
                pfadteile.removeLast();
                // The name has already been removed: a length of 3 means that the value belongs to
                // a VU, while a head value leaves 1.
                if (pfadteile.size() == 3) {
                    QString& vu = x.vus.last();
                    vu += (vu.isEmpty() ? QString() : QStringLiteral("|")) + name + QLatin1Char('=') + text;
                } else {
                    x.kopf << name + QLatin1Char('=') + text;
                }
            }
        } else if (r.isEndElement()) {
            pfadteile.removeLast();
        }
    }
    // The reader also reports a document that breaks off early, so a file with unclosed elements
    // is not taken as valid.
    x.gueltig = !r.hasError();
    return x;
}

class BnaExcelXml : public ImTempVerzeichnis {
protected:
    void SetUp() override { CQExcel::setze_schnittstelle(1); }
    // The switch is static and would carry over into other tests of the same binary, so it is set
    // back to true whatever the export left.
    void TearDown() override { CXmlSchreiber::setze_leere_werte_schreiben(true); }

    QString mappe(const std::vector<QStringList>& zeilen)
    {
        const QString pfad = fverz.qpfad(QStringLiteral("bna.xls"));
        schreibe_mappe(pfad, {{QStringLiteral("Tabelle1"), zeilen}});
        return pfad;
    }
    QString ausgabe() const { return fverz.qpfad(QStringLiteral("bna.xml")); }
};

TEST_F(BnaExcelXml, ZeilenWerdenVuElemente)
{
    // The first row covers the conversions: "12,7" is cut to 12, "abc" becomes 0, "1,5" becomes
    // 1.50 and the empty cell under vsu_ltrafo 0.00. The blanks under vsu_text make that element
    // disappear.
    const QString m = mappe({KOPF,
                             {"12,7", "True", "15.03.06 12:30", "abc", "1,5", "", "x", "  ", "7", "a", "b", "c",
                              "d", "e", "3"},
                             {"8", "False", "", "", "", "2", "", "T", "", "", "", "", "", "", ""},
                             {"5", "x", "15.03.06", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}});
    CBVLogSammler log;
    bna_excel::schreibe(CQString(m), CQString(ausgabe()));
    const SXml x = lies(ausgabe());
    ASSERT_TRUE(x.gueltig);
    EXPECT_EQ(x.kopf, (QStringList{"bnetza:Betriebsnummer=10000000", "bnetza:Kontrollnummer=A0000000",
                                   "bnetza:vsu_senden=false", "bnetza:Transaktionsnummer=",
                                   "bnetza:Transaktionsanzahl=1"}));
    // The count must hold before the single entries are read by index.
    ASSERT_EQ(x.vus.size(), 3);
    // VSU becomes vsu; "Vsu" stays and gets no conversion; blanks only leave
    // the element out; vsu_1_32_N is never written
    EXPECT_EQ(x.vus[0], QStringLiteral("bnetza:vsu_1_9_N=12|bnetza:vsu_1_10_N=true|bnetza:vsu_1_14_N=15.03.2006 12:30|"
                                       "bnetza:vsu_1_15_N=0|bnetza:vsu_ntrafo=1.50|bnetza:vsu_ltrafo=0.00|"
                                       "bnetza:Vsu_1_16_N=7|bnetza:vsu_a=a|bnetza:vsu_b=b|bnetza:vsu_c=c|"
                                       "bnetza:vsu_d=d|bnetza:vsu_e=e|bnetza:vsu_netzebene_id=3"));
    // empty cells of a data row read as 0
    EXPECT_TRUE(x.vus[1].startsWith(QStringLiteral("bnetza:vsu_1_9_N=8|bnetza:vsu_1_10_N=false|"
                                                   "bnetza:vsu_1_14_N=31.12.2006 00:00|bnetza:vsu_1_15_N=0|"
                                                   "bnetza:vsu_ntrafo=0.00|bnetza:vsu_ltrafo=2.00|bnetza:vsu_text=T")))
        << x.vus[1].toStdString();
    // A date without a time gets 00:00, and the year 06 is written out as 2006.
    EXPECT_TRUE(x.vus[2].contains(QStringLiteral("bnetza:vsu_1_14_N=15.03.2006 00:00")));
    // The header row counts as well: one header and three data rows make 4.
    EXPECT_TRUE(log.zeilen(600).contains(QStringLiteral("4 Zeilen eingelesen."))) << log.alles().toStdString();
}

TEST_F(BnaExcelXml, WandlungDerWerte)
{
    struct Fall {
        const char* feld;
        const char* text;
        const char* wert;
    };
    // Whole numbers are cut towards zero, so "-4,9" gives -4, and 1e300, which no integer can
    // hold, gives 0. A date text that fits no accepted form stays unchanged, like "15.03.07
    // 12:30", and so does a value under a field without a conversion, like "1,5" under vsu_x.
    const Fall faelle[] = {
        {"vsu_1_14_N", "15.03.06 12:30", "15.03.2006 12:30"}, {"vsu_1_14_N", "15.03.06", "15.03.2006 00:00"},
        {"vsu_1_14_N", "15.03.2007", "15.03.2007 00:00"},     {"vsu_1_14_N", "15.03.07 12:30", "15.03.07 12:30"},
        {"vsu_1_14_N", "0", "31.12.2006 00:00"},              {"vsu_1_15_N", "12,7", "12"},
        {"vsu_1_15_N", "abc", "0"},                           {"vsu_1_15_N", "1e300", "0"},
        {"vsu_stoerung_id", "-4,9", "-4"},                    {"vsu_ltrafo", "1,5", "1.50"},
        {"vsu_ntrafo_produkt", "x", "0.00"},                  {"vsu_1_13_N", "true", "true"},
        {"vsu_1_11_N", "TRUE", "TRUE"},                       {"vsu_x", "1,5", "1,5"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(bna_excel::wandle(QLatin1String(f.feld), QString::fromUtf8(f.text)), QString::fromUtf8(f.wert))
            << f.feld << " " << f.text;
    // Surrounding blanks are removed, but only the fully capital prefix is changed.
    EXPECT_EQ(bna_excel::feldname(QStringLiteral(" VSU_1_9_N ")), QStringLiteral("vsu_1_9_N"));
    EXPECT_EQ(bna_excel::feldname(QStringLiteral("Vsu_1_9_N")), QStringLiteral("Vsu_1_9_N"));
}

TEST_F(BnaExcelXml, FehlerfaelleHinterlassenWohlgeformteDatei)
{
    QStringList kopf_luecke = KOPF;
    kopf_luecke[4] = QString();
    QStringList kaputt = KOPF;
    // Despite its name this is a readable row with "1" in every column; only the copy made from it
    // below carries the error cell.
    for (QString& t : kaputt) t = QStringLiteral("1");
    QStringList mit_error = kaputt;
    mit_error[6] = QStringLiteral("#error#");
    struct Fall {
        const char* name;
        std::vector<QStringList> zeilen;  // empty: no workbook
        const char* meldung;
        int vus;
    };
    // In the "error_zelle" case row 2 is written, row 3 stops the reading at column 7 and row 4 is
    // never reached, which leaves one VU. An empty cell A1 ends the reading before the header,
    // hence 0 rows although B1 is filled.
    const Fall faelle[] = {
        {"a1_leer", {{"", "x"}}, "0 Zeilen eingelesen.", 0},
        {"kopf_luecke", {kopf_luecke, kaputt}, "Lesefehler in Zeile 1 Spalte 5", 0},
        {"error_zelle", {KOPF, kaputt, mit_error, kaputt}, "Lesefehler in Zeile 3 Spalte 7", 1},
        {"keine_mappe", {}, "Fehler beim Öffnen der Datei", 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Removes the output of the case before, so that an export that wrote nothing could not
        // pass with an old file.
        QFile::remove(ausgabe());
        // This name is never written. The case without rows keeps it and so meets a missing
        // workbook, even though bna.xls remains from the cases before.
        QString m = fverz.qpfad(QStringLiteral("fehlt.xls"));
        if (!f.zeilen.empty()) m = mappe(f.zeilen);
        CBVLogSammler log;
        bna_excel::schreibe(CQString(m), CQString(ausgabe()));
        EXPECT_TRUE(log.alles().contains(QString::fromUtf8(f.meldung))) << log.alles().toStdString();
        const SXml x = lies(ausgabe());
        // Even after a refused workbook the file must be closed properly, with the five head
        // values and the list element present.
        EXPECT_TRUE(x.gueltig);
        EXPECT_TRUE(x.hat_vus);
        EXPECT_EQ(x.kopf.size(), 5);
        EXPECT_EQ(x.vus.size(), f.vus);
    }
}

TEST_F(BnaExcelXml, AusgabeNichtSchreibbar)
{
    const QString m = mappe({KOPF});
    CBVLogSammler log;
    // a folder of that name cannot be opened as a file
    QDir().mkpath(ausgabe());
    bna_excel::schreibe(CQString(m), CQString(ausgabe()));
    EXPECT_TRUE(log.alles().contains(QStringLiteral("Unable to open file '%1' for writing").arg(ausgabe())))
        << log.alles().toStdString();
    // The workbook is still read when the output cannot be opened; its header alone makes the
    // count 1.
    EXPECT_TRUE(log.zeilen(600).contains(QStringLiteral("1 Zeilen eingelesen.")));
}

}  // namespace
