// The 2023 comparison workbook written from our own template for a
// three-year period and read back cell by cell.
#include "tests/zevav/bna/bna_testdaten.h"

#include "zevav/bna/bna_anmerkungen.h"
#include "zevav/bna/bna_excel.h"
#include "zevav/bna/bna_vorlage_2023.h"
#include "zevav/model/struktur.h"
#include "zevav/model/vdnnetzwerte.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqexcel.h"
#include "foundation/shell/cqexceldatei.h"
#include "zevav/model/netzxml_element.h"

#include "tests/support/boxantworten.h"
#include "tests/support/logmitschnitt.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QStatusBar>
#include <QXmlStreamWriter>

#include <map>

using bna_test::zeit;

namespace {

// Sheet names as the template spells them; a wrong one makes wert() return "<kein Blatt>".
const QString VNB = QStringLiteral("VNB-Angaben");
const QString ERL = QStringLiteral("Erläuterungen_des_VNB");
const QString VU23 = QStringLiteral("Anpassungen_VU_2023");

// A reported interruption of a report file.
struct SMeldung {
    // Texts go into the report file as they stand, so a case can also hold odd figures. The K pair
    // comes before the N pair here.
    const char* ebene;
    const char* anlass;
    const char* beginn;
    int dauer;
    const char* ktrafo;  // "" left out
    const char* kprodukt;
    const char* ntrafo;
    const char* nprodukt;
};

// Collects the lines of the job log.
class CJobLog : public CCBaseLog {
public:
    // Joins the log groups, so lines sent to a group arrive here besides those written to this log
    // directly. The destructor leaves them again before the object is gone.
    CJobLog() : CCBaseLog(nullptr) { melde_an_loggruppen(); }
    ~CJobLog() override { verlasse_loggruppen(); }
    void thread_beendet() override {}
    // Turns a log line back into plain text: tags are cut out, and blanks become &nbsp; because
    // HTML would otherwise merge several into one. Reading the fragment as plain text gives
    // ordinary blanks again, which hat() can search for.
    void schreibe_zeile(const CQString& text, const int& level) override
    {
        QString t = text;
        t.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        t.replace(QLatin1Char(' '), QLatin1String("&nbsp;"));
        zeilen << QTextDocumentFragment::fromHtml(t).toPlainText();
        if (level == 2) setze_fehler();
    }
    void schreibe_titelzeile(const CQString&) override {}
    void setze_titeldaten(const CQString&) override {}
    // Finds a part of a line, so time stamps or other additions around it do not matter.
    bool hat(const QString& teil) const { return !zeilen.filter(teil).isEmpty(); }
    QStringList zeilen;
};

// Gives each test its own template, structure records and table description. A test puts report
// files and networks in place, calls laufe(), then lies(), and checks cells with wert(), text()
// and leer().
class BnaExcel2023 : public bna_test::BnaTest {
protected:
    BnaExcel2023() : fbeschreibung(CQString(), CQString(), nullptr), falte_dienste(gib_netzxml_dienste())
    {
        // The structure table's columns, so that records hold values.
        CDBTabelle* t = fbeschreibung.neue_tabelle(STRUKTUR_TABELLE, CQString("e_t_struktur"));
        // The key columns: the year is an integer, the operator and network numbers are strings.
        for (unsigned spalte : {edbk_i_jahr, edbk_s_evunummer, edbk_s_netz_nr}) {
            t->neue_spalte(spalte, CQString(QString::number(spalte)));
            t->setze_datentyp(spalte, spalte == edbk_i_jahr ? QStringLiteral("i") : QStringLiteral("s"));
        }
        for (const SStrukturFeld& feld : gib_struktur_felder()) {
            t->neue_spalte(feld.spalte, CQString(feld.name));
            t->setze_datentyp(feld.spalte, feld.dezimal ? QStringLiteral("d") : QStringLiteral("i"));
        }
        // Only the description is exchanged in this copy, the other services stay as they were.
        // The lambda holds this, so it must not outlive the fixture.
        SNetzXmlDienste d = falte_dienste;
        d.datenstruktur = [this] { return &fbeschreibung; };
        setze_netzxml_dienste(d);
        // Records are held globally, so leftovers of an earlier test go first.
        CStrukturen::loesche_alle();
    }
    // Undoes the constructor in reverse order. The status bar is unset too, because a test may
    // have registered a local one that no longer exists by now.
    ~BnaExcel2023() override
    {
        CStrukturen::loesche_alle();
        setze_netzxml_dienste(falte_dienste);
        setze_statusleiste(nullptr);
    }

    // Writes the standard template before each test; a test that needs another one overwrites the
    // same file.
    void SetUp() override
    {
        ASSERT_TRUE(fmappen.isValid());
        QString fehler;
        ASSERT_TRUE(schreibe_bna_vorlage_2023(vorlage(), fehler)) << fehler.toStdString();
    }

    // Template and output lie in a folder of their own, apart from the report files in fordner.
    QString vorlage() const { return fmappen.filePath(QStringLiteral("vorlage.xltx")); }
    QString ausgabe() const { return fmappen.filePath(QStringLiteral("ausgabe.xlsx")); }

    // Runs the export and returns its message, empty on success. The first three characters of
    // auswahl stand for the three years: "1" takes the reported figures, "0" the current data.
    // Without a log the progress goes to the status bar.
    CQString laufe(const char* netz, const char* auswahl, CQLogBase* log = nullptr, int startjahr = 2021)
    {
        return bna_excel_2023(log, CQString(vorlage()), CQString(ausgabe()), startjahr, CQString(netz),
                              CQString(auswahl));
    }

    // The written workbook; a cell that is not there reads invalid.
    void lies()
    {
        std::vector<CQExcelDatei::CBlatt> blaetter;
        QString fehler;
        // Cleared before reading, so a failed read cannot leave the cells of an earlier file
        // behind.
        fblaetter.clear();
        ASSERT_TRUE(CQExcelDatei::lese_mappe(ausgabe(), blaetter, fehler)) << fehler.toStdString();
        for (auto& b : blaetter) fblaetter[b.name] = b.zellen;
    }
    // Tells two cases apart: a missing cell gives an invalid value, a missing sheet a text. That
    // text is not empty, so leer() is false and a test for empty cells fails when the whole sheet
    // is absent.
    QVariant wert(const QString& blatt, int zeile, int spalte) const
    {
        const auto b = fblaetter.find(blatt);
        if (b == fblaetter.end()) return QStringLiteral("<kein Blatt>");
        const auto z = b->second.find({zeile, spalte});
        return z == b->second.end() ? QVariant() : z->second.wert;
    }
    QString text(const QString& blatt, int zeile, int spalte) const { return wert(blatt, zeile, spalte).toString(); }
    // A cell that was never written and one holding an empty text both count as empty.
    bool leer(const QString& blatt, int zeile, int spalte) const
    {
        const QVariant w = wert(blatt, zeile, spalte);
        return !w.isValid() || w.toString().isEmpty();
    }

    // Report files of a year: figures (VSU_1_2 to VSU_1_8) and interruptions.
    void melde(int jahr, const char* netz, const std::vector<QString>& werte, const std::vector<SMeldung>& saetze)
    {
        // The name carries year, operator and network, such as 2021_1234_1_netz.xml; operator 1234
        // is fixed.
        const QString basis = QStringLiteral("%1_1234_%2").arg(jahr).arg(QLatin1String(netz));
        QByteArray inhalt;
        {
            // The inner block ends the writer before inhalt is used.
            QXmlStreamWriter w(&inhalt);
            w.writeStartDocument();
            w.writeStartElement(QStringLiteral("Netz"));
            // The tags start at 2: werte[0] becomes VSU_1_2, and seven values reach VSU_1_8. The
            // first is the number of end consumers and ends up in row 36, the next two in rows 57
            // and 58.
            for (size_t i = 0; i < werte.size(); ++i) w.writeTextElement(QStringLiteral("VSU_1_%1").arg(i + 2), werte[i]);
            w.writeEndDocument();
        }
        schreibe(basis + QStringLiteral("_netz.xml"), inhalt);
        std::vector<bna_test::SUnterbrechungssatz> datei;
        for (const SMeldung& s : saetze) {
            datei.push_back(bna_test::unterbrechung(s.ebene, s.anlass, QLatin1String(s.beginn), s.dauer, s.ktrafo,
                                                    s.kprodukt, s.ntrafo, s.nprodukt));
            // Force majeure needs its text in the report; the other causes go without.
            if (QByteArray(s.anlass) == "HG") datei.back().hg = QStringLiteral("Sturm");
        }
        // Written even without interruptions, so both report files exist for a reported year.
        schreibe(basis + QStringLiteral("_stoerungen.xml"), bna_test::unterbrechungsdatei(datei));
    }

    // A structure record of operator 1234 (BNetzA), area nr and year.
    static CStruktur* struktur(const char* nr, uint32_t jahr, int lv, double flaeche, double hoechstlast)
    {
        // The key uses the operator's own number 4711. The export asks for 1234, which is set on
        // the record itself below.
        CSchluessel k;
        k.spgruppe = static_cast<ESpannungsgruppe>(20);
        k.evunummer = CQString("4711");
        k.netz_nr = CQString(nr);
        k.jahr = jahr;
        CStruktur* s = CStrukturen::neueStruktur(k);
        s->setze_bnanummer(CQString("1234"));
        s->setze_uint(edbk_i_lv_ms, lv);
        s->setze_double(edbk_d_flaeche_ms, flaeche);
        s->setze_double(edbk_d_hoechstlast_ms, hoechstlast);
        return s;
    }

    // The period 2021..2023 of network 1234-1: 2021 and 2022 reported,
    // 2023 reported and current.
    void baue_zeitraum()
    {
        // The figures show the conversions: 5.555 becomes 5.56 and 45.678 becomes 45.68, while the
        // low-voltage 80.9 is cut to 80. The product 99999999 counts as not set, and the HS
        // interruption appears in no row of the sheet.
        melde(2021, "1", {"100", "5.555", "20", "0", "0", "0", "0"},
              {{"NS", "AE", "2021-02-01T10:15:00", 30, "10", "300", "", ""},
               {"NS", "ED", "2021-03-01T08:00:00", 20, "4", "80.9", "", ""},
               {"NS", "HG", "2021-04-01T08:00:00", 20, "2", "99999999", "", ""},
               {"MS", "ZBN", "2021-05-01T09:00:00", 60, "2", "120.5", "0.5", "30.25"},
               {"MS", "S", "2021-06-01T09:00:00", 10, "", "", "1", "45.678"},
               {"HS", "AE", "2021-07-01T09:00:00", 10, "", "", "5", "50"}});
        // No end consumers: the low-voltage products stay 0.
        melde(2022, "1", {"0", "7", "8", "0", "0", "0", "0"},
              {{"NS", "AE", "2022-02-01T10:15:00", 30, "10", "300", "", ""},
               {"MS", "HG", "2022-05-01T09:00:00", 60, "3", "12", "1", "60"}});
        // Also reports the third year, which the current data below are compared with: 140 end
        // consumers here against 150 there.
        melde(2023, "1", {"140", "10", "30", "0", "0", "0", "0"},
              {{"NS", "AE", "2023-02-01T10:00:00", 10, "10", "100", "", ""}});
        auto ns = netz(0, "1234", "1", 2023, "NS1");
        ns->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 150);
        auto ms = netz(2, "1234", "1", 2023, "MS1");
        // 10 and 30 equal the reported figures, so only the end consumers lead to a change note.
        ms->addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS, 10);
        ms->addiere_vdn_scheinleistungwert(E_VDN_SL_KUNDENTRAFOS, 30);
        // Durations are in seconds: 600 s are 10 minutes, times 10 customers gives 100. That
        // equals the reported interruption in begin, duration and product, so it makes no
        // difference row.
        stoerung(ns, "1", zeit(2023, 2, 1, 10, 0), 600, 10, 0)->setze_anlass_nr(5);
        // 20 minutes * 2.5 = 50, which fills row 90 of the third year. Cause 15 comes out as
        // "Einwirkung Dritter".
        stoerung(ms, "2", zeit(2023, 3, 1, 9, 0), 1200, 0, 2.5)->setze_anlass_nr(15);
        // The last argument puts the size on the K side: 10 minutes * 1.0 = 10 goes to row 91
        // instead of 90.
        stoerung(ms, "3", zeit(2023, 4, 1, 9, 0), 600, 0, 1.0, 1)->setze_anlass_nr(15);
        struktur("1", 2021, 12, 33.4, 5.6);
        // The area is not set, so F76's counterpart for 2023 stays empty. 2022 gets no record at
        // all, which leaves its structure rows empty.
        struktur("1", 2023, 14, 99999999.0, 7.4);
    }

    QTemporaryDir fmappen;
    std::map<QString, CQExcelDatei::CZellen> fblaetter;
    // The services point to this object while a test runs; it goes only after the destructor has
    // put the old ones back.
    CDBDatenstruktur fbeschreibung;
    SNetzXmlDienste falte_dienste;
};

// Main case: two reported years and a third from current data, compared with its own report. It
// covers the figures, the change note, the difference rows and the log.
TEST_F(BnaExcel2023, ZeitraumZelleFuerZelle)
{
    baue_zeitraum();
    setze_versionstext(CQString("Orvesta 9.8.7"));
    CJobLog log;
    EXPECT_EQ(laufe("1234-1", "1100000", &log), CQString());
    // The run leaves its globals reset, so a following export starts without template rows or a
    // log pointer of this one.
    EXPECT_EQ(g_letzte_vorlagenzeile_abweichung, 0);
    EXPECT_EQ(g_letzte_vorlagenzeile_anmerkung, 0);
    EXPECT_EQ(g_bna_excel_protokoll, nullptr);
    lies();

    // The trailing blank is part of the written date.
    EXPECT_EQ(text(VNB, 10, 6), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy ")));
    EXPECT_EQ(text(VNB, 7, 6), QString(gib_betreibername_zu_bna_nummer(CQString("1234"))));
    EXPECT_EQ(text(VNB, 8, 6), QStringLiteral("1234"));
    EXPECT_EQ(text(VNB, 9, 6), QStringLiteral("1"));
    EXPECT_EQ(text(VNB, 36, 2), QStringLiteral("Anzahl der Letztverbraucher")) << "template label kept";

    // Per row: start year (reported), +1 (reported, no end consumers),
    // +2 (current data); nullptr: empty cell.
    const struct {
        int zeile;
        const char* werte[3];
    } zeilen[] = {
        {36, {"100", "0", "150"}},
        {44, {"300", "0", "100"}},
        {45, {"80", "0", "0"}},
        {46, {"0", "0", "0"}},
        {47, {"0", "0", "0"}},
        {48, {"0", "0", "0"}},
        {57, {"5.56", "7", "10"}},
        {58, {"20", "8", "30"}},
        {63, {"12", nullptr, "14"}},
        {64, {"-1", nullptr, "-1"}},
        {76, {"33", nullptr, nullptr}},
        {80, {"-1", nullptr, "-1"}},
        {81, {"6", nullptr, "7"}},
        {87, {"0", "0", "0"}},
        {88, {"0", "0", "0"}},
        {90, {"0", "0", "50"}},
        {91, {"0", "0", "10"}},
        {93, {"30.25", "0", "0"}},
        {94, {"120.5", "0", "0"}},
        {96, {"45.68", "0", "0"}},
        {97, {"0", "0", "0"}},
        {99, {"0", "60", "0"}},
        {100, {"0", "12", "0"}},
    };
    // Columns 6 to 8 are the years 2021 to 2023. The structure values come out as whole numbers:
    // 33.4 as 33, 5.6 as 6 and 7.4 as 7.
    for (const auto& z : zeilen) {
        for (int s = 0; s < 3; ++s) {
            SCOPED_TRACE(testing::Message() << "row " << z.zeile << " column " << 6 + s);
            const QVariant w = wert(VNB, z.zeile, 6 + s);
            if (!z.werte[s]) {
                EXPECT_TRUE(leer(VNB, z.zeile, 6 + s)) << w.toString().toStdString();
                continue;
            }
            // Figures must be stored as numbers; a text such as "100" would pass the value check
            // below but not this one.
            EXPECT_EQ(w.type(), QVariant::Double) << w.toString().toStdString();
            EXPECT_DOUBLE_EQ(w.toDouble(), QString::fromLatin1(z.werte[s]).toDouble());
        }
    }

    // Generation row and the change note of the year with current data.
    EXPECT_EQ(text(ERL, 9, 2), QStringLiteral("9.0"));
    EXPECT_TRUE(leer(ERL, 9, 4));
    EXPECT_EQ(text(ERL, 9, 6), QStringLiteral("Erläuterungen des Elektizitätsverteilnetzbetreibers"));
    const QString erzeugt = text(ERL, 9, 8);
    EXPECT_TRUE(erzeugt.startsWith(QStringLiteral("Generiert mit Orvesta 9.8.7 um ") +
                                   QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat) +
                                   QLatin1Char(' ')))
        << erzeugt.toStdString();
    // The time of the run cannot be foreseen, so only its form is checked.
    EXPECT_TRUE(QRegularExpression(QStringLiteral(" \\d\\d:\\d\\d:\\d\\d$")).match(erzeugt).hasMatch());
    EXPECT_EQ(text(ERL, 10, 2), QStringLiteral("9.1"));
    // H36 is the cell the note speaks of: column 8 for the third year, row 36 for the end
    // consumers.
    EXPECT_EQ(text(ERL, 10, 4), QStringLiteral("H36"));
    EXPECT_EQ(text(ERL, 10, 8), QStringLiteral("Jahr 2023 - Anzahl der Letztverbraucher geändert. Meldung §52 EnWG: "
                                               "140 Angepasster Wert: 150"));
    // Network and customer transformers match the report, so no second note follows.
    EXPECT_TRUE(leer(ERL, 11, 8));

    // The 2023 comparison: the reported low-voltage interruption is the
    // stored one, the two medium-voltage ones are new, numbered on from the
    // highest reported number.
    const QStringList neu[] = {
        {"2", "01.03.2023", "09:00:00", "20", "ungeplant", "Einwirkung Dritter", "", "MS", "2.5", "50", "0", "0", "neu"},
        {"3", "01.04.2023", "09:00:00", "10", "ungeplant", "Einwirkung Dritter", "", "MS", "0", "0", "1", "10", "neu"},
    };
    // Row 7 holds the first difference, so z - 6 is its running number and z - 7 its place in neu.
    for (int z = 7; z <= 8; ++z) {
        EXPECT_EQ(text(VU23, z, 2), QStringLiteral("10.%1").arg(z - 6));
        for (int s = 3; s <= 14; ++s) EXPECT_TRUE(leer(VU23, z, s)) << z << "/" << s;
        QStringList zeile;
        for (int s = 16; s <= 28; ++s) zeile << text(VU23, z, s);
        EXPECT_EQ(zeile, neu[z - 7]) << z;
    }
    // Two differences, so row 9 has no record. Column 2 is left out of the check, as the template
    // brings its own number there.
    for (int s = 3; s <= 28; ++s) EXPECT_TRUE(leer(VU23, 9, s)) << s;

    EXPECT_TRUE(log.hat(QStringLiteral("Ausgabe in Blatt VNB-Angaben")));
    // The progress lines of the report files go to the job's log as well.
    EXPECT_TRUE(log.hat(QStringLiteral("XML-Datei %1 parsen (Netz)")
                            .arg(fordner.filePath(QStringLiteral("2021_1234_1_netz.xml")))))
        << log.zeilen.join('\n').toStdString();
    EXPECT_TRUE(log.hat(QStringLiteral("Excelausgabe beendet")));
    // 99999999 marks a value that is not set and must not show up as a figure in any sheet.
    for (const auto& b : fblaetter)
        for (const auto& z : b.second)
            EXPECT_FALSE(z.second.wert.toString().contains(QStringLiteral("99999999")))
                << b.first.toStdString() << " " << z.first.first << "/" << z.first.second;
}

// The 2022 export shares the figures and notes, but looks for the comparison sheet under its own
// year's name. Renaming the template's second sheet is enough for it.
TEST_F(BnaExcel2023, Vorlage2022MitIhremAbweichungsblatt)
{
    const QString vu22 = QStringLiteral("Anpassungen_VU_2022");
    {
        std::vector<CQExcelDatei::CBlatt> blaetter = gib_bna_vorlage_2023();
        blaetter[1].name = vu22;
        QString fehler;
        ASSERT_TRUE(CQExcelDatei::schreibe_mappe(vorlage(), blaetter, fehler)) << fehler.toStdString();
    }
    baue_zeitraum();
    EXPECT_EQ(bna_excel_2022(kein_logger(), CQString(vorlage()), CQString(ausgabe()), 2021, CQString("1234-1"),
                             CQString("1100000")),
              CQString());
    lies();
    EXPECT_EQ(text(vu22, 7, 28), QStringLiteral("neu"));
    EXPECT_EQ(text(vu22, 8, 28), QStringLiteral("neu"));
    EXPECT_DOUBLE_EQ(wert(VNB, 36, 8).toDouble(), 150);
    EXPECT_EQ(text(ERL, 10, 4), QStringLiteral("H36"));
}

TEST_F(BnaExcel2023, OhneAktuelleDatenKeineNotizenUndKeinVergleich)
{
    // Current data exist here as well, so it is the selection that keeps them out, not their
    // absence.
    baue_zeitraum();
    EXPECT_EQ(laufe("1234-1", "1110001", kein_logger()), CQString());
    lies();
    EXPECT_EQ(text(ERL, 9, 2), QStringLiteral("9.0"));
    EXPECT_EQ(text(ERL, 10, 2), QStringLiteral("9.1")) << "template cell";
    EXPECT_TRUE(leer(ERL, 10, 4));
    EXPECT_TRUE(leer(ERL, 10, 8));
    for (int s = 3; s <= 28; ++s) EXPECT_TRUE(leer(VU23, 7, s)) << s;
    // The third year's figures as reported.
    EXPECT_DOUBLE_EQ(wert(VNB, 36, 8).toDouble(), 140);
    EXPECT_DOUBLE_EQ(wert(VNB, 44, 8).toDouble(), 100);
    // The current data would give 50 here, the report has no such interruption.
    EXPECT_DOUBLE_EQ(wert(VNB, 90, 8).toDouble(), 0);
}

// Without a hyphen the whole key is the operator number and the network number stays empty.
TEST_F(BnaExcel2023, NetzschluesselOhneBindestrichUndJahreOhneStruktur)
{
    // Template values that must stay where no structure record exists.
    {
        std::vector<CQExcelDatei::CBlatt> blaetter = gib_bna_vorlage_2023();
        // Marks the structure cells, so that one left alone differs from one written empty.
        for (int zeile : {63, 64, 76, 80, 81})
            for (int s = 6; s <= 8; ++s) blaetter[0].zellen[{zeile, s}].wert = QStringLiteral("Vorlage");
        QString fehler;
        ASSERT_TRUE(CQExcelDatei::schreibe_mappe(vorlage(), blaetter, fehler)) << fehler.toStdString();
    }
    // Any area number matches an empty network number.
    struktur("7", 2022, 3, 4.4, 5.5);
    EXPECT_EQ(laufe("1234", "0000000", kein_logger()), CQString());
    lies();
    EXPECT_EQ(text(VNB, 8, 6), QStringLiteral("1234"));
    EXPECT_TRUE(leer(VNB, 9, 6));
    const struct {
        int zeile;
        double wert;
    } g[] = {{63, 3}, {64, -1}, {76, 4}, {80, -1}, {81, 6}};
    for (const auto& z : g) {
        EXPECT_DOUBLE_EQ(wert(VNB, z.zeile, 7).toDouble(), z.wert) << z.zeile;
        EXPECT_EQ(text(VNB, z.zeile, 6), QStringLiteral("Vorlage")) << z.zeile;
        EXPECT_EQ(text(VNB, z.zeile, 8), QStringLiteral("Vorlage")) << z.zeile;
    }
    // No network data at all: figures without a value are empty, the
    // products 0.
    for (int s = 6; s <= 8; ++s) {
        EXPECT_TRUE(leer(VNB, 36, s)) << s;
        EXPECT_TRUE(leer(VNB, 57, s)) << s;
        EXPECT_TRUE(leer(VNB, 58, s)) << s;
        EXPECT_DOUBLE_EQ(wert(VNB, 44, s).toDouble(), 0) << s;
        EXPECT_DOUBLE_EQ(wert(VNB, 87, s).toDouble(), 0) << s;
    }
}

TEST_F(BnaExcel2023, NichtGesetzteWerteBleibenLeer)
{
    // End consumers and ONT without a value; unset structure values.
    melde(2021, "1", {"", "", "2", "0", "0", "0", "0"}, {{"NS", "AE", "2021-02-01T10:15:00", 30, "10", "300", "", ""}});
    // The record exists but holds no values: rows 63, 76 and 81 are written empty, while row 64
    // still gets its -1.
    struktur("1", 2021, 99999999, 99999999.0, 99999999.0);
    EXPECT_EQ(laufe("1234-1", "1110000", kein_logger()), CQString());
    lies();
    for (int zeile : {36, 57, 63, 76, 81}) EXPECT_TRUE(leer(VNB, zeile, 6)) << zeile << ": " << text(VNB, zeile, 6).toStdString();
    EXPECT_DOUBLE_EQ(wert(VNB, 58, 6).toDouble(), 2);
    EXPECT_DOUBLE_EQ(wert(VNB, 64, 6).toDouble(), -1);
    // Without end consumers no end-consumer minutes.
    EXPECT_DOUBLE_EQ(wert(VNB, 44, 6).toDouble(), 0);
}

// Each failure must return a message, leave no output file and reset the globals.
TEST_F(BnaExcel2023, FehlendeVorlageOderBlattUndKeinExcel)
{
    const QString ohne_blatt = fmappen.filePath(QStringLiteral("ohne.xltx"));
    {
        std::vector<CQExcelDatei::CBlatt> blaetter(1);
        blaetter[0].name = QStringLiteral("Andere");
        QString fehler;
        ASSERT_TRUE(CQExcelDatei::schreibe_mappe(ohne_blatt, blaetter, fehler)) << fehler.toStdString();
    }
    // The message names the output file even when the template is the cause.
    const QString erwartet = QStringLiteral("Konnte Datei '%1' nicht erzeugen.").arg(ausgabe());
    const struct {
        const char* name;
        QString vorlage;
        QString ausgabe;
        QString meldung;
    } faelle[] = {
        {"missing template", fmappen.filePath(QStringLiteral("fehlt.xltx")), ausgabe(), erwartet},
        {"empty template path", QString(), ausgabe(), erwartet},
        {"template without VNB-Angaben", ohne_blatt, ausgabe(), erwartet},
        {"output .xls", vorlage(), fmappen.filePath(QStringLiteral("aus.xls")),
         QStringLiteral("Konnte Datei '%1' nicht erzeugen.").arg(fmappen.filePath(QStringLiteral("aus.xls")))},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        orvesta::test::CLogMitschnitt log;
        EXPECT_EQ(QString(bna_excel_2023(kein_logger(), CQString(f.vorlage), CQString(f.ausgabe), 2021,
                                         CQString("1234-1"), CQString("0000000"))),
                  f.meldung);
        EXPECT_FALSE(QFile::exists(f.ausgabe));
        EXPECT_EQ(g_letzte_vorlagenzeile_abweichung, 0);
        EXPECT_EQ(g_bna_excel_protokoll, nullptr);
    }

    // No Excel back end: the connection failure, logged in two parts.
    CQExcel::setze_schnittstelle(99);
    orvesta::test::CLogMitschnitt log;
    const CQString meldung = laufe("1234-1", "0000000", kein_logger());
    CQExcel::setze_schnittstelle(1);
    // Only the beginning is compared, as the returned message goes on after the colon while the
    // log has that first part as a line of its own.
    EXPECT_TRUE(meldung.startsWith(QStringLiteral("Fehler beim Verbinden mit Excel: "))) << meldung.toStdString();
    EXPECT_TRUE(log.zeilen.contains(QStringLiteral("ERROR|Fehler beim Verbinden mit Excel: ")))
        << log.zeilen.join('\n').toStdString();
    EXPECT_FALSE(QFile::exists(ausgabe()));
}

namespace {

// A back end on which the header cell F7 cannot be written.
class CKopfFehler : public CQExcelDatei {
public:
    CKopfFehler() : CQExcelDatei(true) {}
    using CQExcelDatei::setze_wert;
    // The using line above keeps the other setze_wert overloads visible, which this override would
    // hide. Only row 7, column 6 fails; the rest goes to the file as usual.
    bool setze_wert(int zeile, int spalte, const CQString& text) override
    {
        return !(zeile == 7 && spalte == 6) && CQExcelDatei::setze_wert(zeile, spalte, text);
    }
};

}  // namespace

// A refused header cell is taken as a template that does not fit the period. The run stops there
// but still saves.
TEST_F(BnaExcel2023, KopfzelleNichtSchreibbarMeldetDenZeitraum)
{
    baue_zeitraum();
    setze_excel_backend_fabrik([](int, bool, bool, bool) -> CQExcelBackend* { return new CKopfFehler; });
    orvesta::test::CLogMitschnitt log;
    const CQString meldung = laufe("1234-1", "0000000", kein_logger(), 2020);
    // Put back before the checks, so that a failed one cannot leave the faulty back end in place.
    setze_excel_backend_fabrik(ExcelBackendFabrik());
    const QString erwartet = QStringLiteral("Die Excelvorlage passt nicht zum betrachteten Zeitraum!\n"
                                            "Startjahr in der Vorlage: 2020\nAuswertezeitraum: 2020 - 2022");
    EXPECT_EQ(QString(meldung), erwartet);
    EXPECT_TRUE(log.zeilen.contains(QStringLiteral("WARN|") + erwartet)) << log.zeilen.join('\n').toStdString();
    EXPECT_EQ(g_letzte_vorlagenzeile_abweichung, 0);
    // Saved as far as it got: the date only.
    lies();
    // The date in F10 is written before F7, so it is the only header cell in the file.
    EXPECT_FALSE(leer(VNB, 10, 6));
    for (int zeile : {8, 9, 36, 57}) EXPECT_TRUE(leer(VNB, zeile, 6)) << zeile;
    EXPECT_TRUE(leer(ERL, 9, 8));
}

namespace {

// A back end on which selecting "VNB-Angaben" fails the n-th time.
class CBlattFehler : public CQExcelDatei {
public:
    explicit CBlattFehler(int n) : CQExcelDatei(true), fn(n) {}
    bool setze_blatt(const CQString& blatt) override
    {
        // Counts only selections of this sheet, since ++fmal runs only when the name matches. Just
        // the fn-th one fails, later ones succeed again.
        if (blatt == QLatin1String("VNB-Angaben") && ++fmal == fn) return false;
        return CQExcelDatei::setze_blatt(blatt);
    }
    int fn;
    int fmal = 0;
};

}  // namespace

// Fails the second and the third selection of the sheet, which lie before the header and after the
// explanations.
TEST_F(BnaExcel2023, BlattNichtWaehlbarVorUndNachDenErlaeuterungen)
{
    const struct {
        const char* name;
        int mal;  // the workbook's creation selects it first
        bool box;
        bool erlaeuterung;
    } faelle[] = {{"before the header", 2, false, false}, {"before the figures", 3, true, true}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        melde(2021, "1", {"100", "1", "2", "0", "0", "0", "0"}, {});
        const int mal = f.mal;
        // Each back end starts counting at 0; mal is captured by value, so the factory does not
        // depend on the loop variable.
        setze_excel_backend_fabrik([mal](int, bool, bool, bool) -> CQExcelBackend* { return new CBlattFehler(mal); });
        orvesta::test::CLogMitschnitt log;
        orvesta::test::CBoxAntworten boxen;
        const CQString meldung = laufe("1234-1", "1110000", kein_logger());
        setze_excel_backend_fabrik(ExcelBackendFabrik());
        EXPECT_EQ(QString(meldung), QStringLiteral("Konnte Blatt 'VNB-Angaben' nicht finden."));
        EXPECT_TRUE(log.zeilen.contains(QStringLiteral("ERROR|Konnte Blatt 'VNB-Angaben' nicht finden.")))
            << log.zeilen.join('\n').toStdString();
        // Only the later failure also opens a message box; both are logged and returned.
        EXPECT_EQ(boxen.texte(), f.box ? QStringList{QStringLiteral("Konnte Blatt 'VNB-Angaben' nicht finden.")}
                                       : QStringList());
        // Saved and released in both cases; the figures are not written.
        lies();
        // The generation row shows how far the run came: it is there only if the explanations were
        // reached.
        EXPECT_EQ(leer(ERL, 9, 8), !f.erlaeuterung);
        EXPECT_TRUE(leer(VNB, 36, 6));
    }
}

// A missing explanations sheet is logged as an error, but the run still returns an empty message
// and writes the figures.
TEST_F(BnaExcel2023, FehlendeErlaeuterungenWerdenGemeldetDerRestGeschrieben)
{
    {
        std::vector<CQExcelDatei::CBlatt> blaetter = gib_bna_vorlage_2023();
        // The explanations are the template's last sheet.
        blaetter.pop_back();
        QString fehler;
        ASSERT_TRUE(CQExcelDatei::schreibe_mappe(vorlage(), blaetter, fehler)) << fehler.toStdString();
    }
    melde(2021, "1", {"100", "1", "2", "0", "0", "0", "0"}, {});
    orvesta::test::CLogMitschnitt log;
    EXPECT_EQ(laufe("1234-1", "1110000", kein_logger()), CQString());
    EXPECT_TRUE(log.zeilen.contains(QStringLiteral("ERROR|Konnte Blatt 'Erläuterungen_des_VNB' nicht finden.")))
        << log.zeilen.join('\n').toStdString();
    lies();
    EXPECT_DOUBLE_EQ(wert(VNB, 36, 6).toDouble(), 100);
}

TEST_F(BnaExcel2023, OhneProtokollInDieStatuszeile)
{
    melde(2021, "1", {"100", "1", "2", "0", "0", "0", "0"}, {});
    QStatusBar leiste;
    setze_statusleiste(&leiste);
    QStringList meldungen;
    // The bar keeps only its latest text, so each change is collected. Clearing a message also
    // sends the signal, with an empty text, which is skipped.
    QObject::connect(&leiste, &QStatusBar::messageChanged, [&meldungen](const QString& t) {
        if (!t.isEmpty()) meldungen << t;
    });
    // No log is passed, which sends the progress to the bar.
    EXPECT_EQ(laufe("1234-1", "1110000"), CQString());
    EXPECT_TRUE(meldungen.contains(QStringLiteral("Ausgabe in Blatt VNB-Angaben"))) << meldungen.join('\n').toStdString();
    EXPECT_TRUE(meldungen.contains(QStringLiteral("XML-Datei %1 parsen (Netz)")
                                       .arg(fordner.filePath(QStringLiteral("2021_1234_1_netz.xml")))))
        << meldungen.join('\n').toStdString();
    ASSERT_FALSE(meldungen.isEmpty());
    EXPECT_EQ(meldungen.last(), QStringLiteral("Excelausgabe beendet"));
    // The closing message stays visible after the run.
    EXPECT_EQ(leiste.currentMessage(), QStringLiteral("Excelausgabe beendet"));
}

}  // namespace
