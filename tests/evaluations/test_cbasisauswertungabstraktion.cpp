// The result model of an evaluation, computed through the server's real
// evaluation route in this process: filling (types, sums, colours, cancel,
// failed call, error messages), sorting, the header block, CSV and Excel
// export and the HTML rows.
#include "evaluations/cbasisauswertungabstraktion.h"

#include "evaluations/auto/cautoauswertlauf.h"
#include "evaluations/cbasisawinterface.h"
#include "tests/evaluations/auswertungsserver.h"
#include "tests/evaluations/tabellenauswertung.h"
#include "tests/foundation/widgets/logsammler.h"
#include "tests/support/testhilfen.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/shell/cqexcel.h"
#include "foundation/shell/cqexceldatei.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/ctable.h"
#include "foundation/widgets/excelausgabe.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QMessageBox>
#include <QTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <string>
#include <vector>

using orvesta::test::CAuswertungsTestserver;
using orvesta::test::CTabellenAuswertung;

namespace {

using Spalte = CTabellenAuswertung::SSpalte;

// The first number sets the column type: 10 gives text, 6 double, 2 int, 16 date with time, while
// 99 matches none and stays unknown. The second is the number of decimals, and the flag marks the
// column for summing. Two marked columns, the text and the unknown one, must still end up without
// a sum.
const QVector<Spalte> kSpalten = {
    {"Netz", 10, 0, false}, {"Dauer", 6, 2, true}, {"Anzahl", 2, 0, true}, {"Beginn", 16, 0, false},
    {"Text summiert", 10, 0, true}, {"Unbekannt", 99, 0, true}};

// Gives one value per column of kSpalten, in the same order. The last two are fixed; the 5 belongs
// to the column of unknown type, so it never appears as cell text.
QVector<QVariant> zeile(const char* netz, double dauer, int anzahl, const QDateTime& beginn)
{
    return {QString::fromUtf8(netz), dauer, anzahl, beginn, QStringLiteral("x"), 5};
}

// A fixed time keeps the exports identical from run to run, so they can be compared with stored
// files.
const QDateTime kBeginn(QDate(2025, 3, 4), QTime(5, 6, 7));

// The server computes the given rows with the standard columns.
void rechne_zeilen(const QVector<QVector<QVariant>>& zeilen, const QVector<Spalte>& spalten = kSpalten)
{
    // Captured by copy, because the function is stored and runs later, when fuelle_modell()
    // reaches the server; references to the arguments would be dead by then. It stays in force for
    // later fills until a test replaces it or TearDown removes it.
    CTabellenAuswertung::rechnung() = [=](CTabellenAuswertung& a) {
        a.setze_spalten(spalten);
        a.setze_zeilen(zeilen);
        a.setze_start_summenspalte(1);
    };
}

// Both answers contain the number they were asked for, so a test can see from the exported text
// which evaluation and which voltage code were passed in.
class CTestAWInterface : public CBasisAWInterface {
public:
    CQString gib_auswertungsname(int typ) override { return CQString(QStringLiteral("Liste %1").arg(typ)); }
    CQString gib_spannungsname(int code) override { return CQString(QStringLiteral("MS(%1)").arg(code)); }
};

// A job log that keeps its lines.
class CAuftragsLog : public CCBaseLog {
public:
    // Joins the log groups on construction and leaves them in the destructor, so that they do not
    // keep a log that is gone.
    CAuftragsLog() : CCBaseLog(nullptr) { melde_an_loggruppen(); }
    ~CAuftragsLog() override { verlasse_loggruppen(); }
    void thread_beendet() override {}
    void setze_fortschritt(const unsigned int&) override {}
    void setze_gesamtschritte(const unsigned int&) override {}
    void schreibe_zeile(const CQString& text, const int& level) override { zeilen.push_back({text, level}); }
    void schreibe_titelzeile(const CQString&) override {}
    void setze_titeldaten(const CQString&) override {}
    // Passes art on as the level, so both ways of writing a line end up in zeilen and can be
    // checked alike.
    void neue_textzeile(const CQString& text, int art) override { schreibe_zeile(text, art); }
    std::vector<std::pair<QString, int>> zeilen;
};

class BasisAuswertungAbstraktion : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        // Fills go through the server's route, so without a running server no test here can work.
        // A fatal failure in SetUp skips the test body.
        ASSERT_TRUE(CAuswertungsTestserver::gib_instanz().ist_gestartet())
            << CAuswertungsTestserver::gib_instanz().gib_fehler();
        registriere_anwendung_einstellungen();
        registriere_excel_ausgabe();
        CTabellenAuswertung::registriere_maker();
        // The record of server runs is static; resetting it lets each test count its runs from
        // zero.
        CTabellenAuswertung::serverlauf() = CTabellenAuswertung::SServerlauf();
        // The installed interface is remembered and then taken away, so tests begin with the
        // default names and install their own interface where they need one.
        falter = gib_aw_interface();
        setze_aw_interface(nullptr);
        // The separator is a session-wide setting. It is saved here and restored in TearDown,
        // since one of the tests also switches it to a comma.
        ftrenner = gib_sv_csv_separator().gib_qwert();
        gib_sv_csv_separator().setze_qwert(CQString(";"));
        fabstraktion.setze_auswertung(&fauswertung);
    }
    void TearDown() override
    {
        // The stored function is static and would otherwise still be in force for whatever runs
        // next.
        CTabellenAuswertung::rechnung() = nullptr;
        setze_aw_interface(falter);
        gib_sv_csv_separator().setze_qwert(CQString(ftrenner));
        // A test may have set this to a log on its own stack, which no longer exists by now, so
        // the pointer must not stay.
        gib_autoauswertlauf().faktives_log = nullptr;
    }

    // The model's cell texts, row by row.
    std::vector<std::vector<QString>> texte()
    {
        // Takes the number of columns from kSpalten and not from the model, so it fits fills with
        // those six columns. A sum row is returned like any other, as the last one.
        std::vector<std::vector<QString>> t;
        for (int r = 0; r < fabstraktion.fmodell.gibAnzahlReihen(); ++r) {
            std::vector<QString> z;
            for (int c = 0; c < static_cast<int>(kSpalten.size()); ++c) z.push_back(fabstraktion.fmodell.gibText(r, c));
            t.push_back(z);
        }
        return t;
    }

    static QString lies(const QString& pfad)
    {
        QFile f(pfad);
        // A file that cannot be opened fails the test but does not stop it; the text is then empty
        // and the comparison that follows fails as well.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << pfad.toStdString();
        return QString::fromUtf8(f.readAll());
    }
    static QString erwartet(const char* name)
    {
        return lies(QString::fromStdString(orvesta::test::quellpfad(std::string("tests/evaluations/daten/") + name)));
    }

    // Filter settings and variations for the header block.
    void mit_beschreibungen()
    {
        fauswertung.auswertejahr = 2024;
        fauswertung.auswerteevu = CQString("4711");
        fauswertung.auswertespg = 3;
        // written: identifier set, kind 3 (not tested for its flag)
        fauswertung.setze_auswahl_zwei(CQString("Offen"), false, 11, 3, CQString(), CQString());
        // skipped: identifier 0
        fauswertung.setze_auswahl_zwei(CQString("Ohne Kennung"), true, 0, 3, CQString(), CQString());
        // skipped: kind 2 not chosen
        fauswertung.setze_auswahl_zwei(CQString("Nicht gewaehlt"), false, 12, 2, CQString(), CQString());
        // written with the list's first entry, ';' removed
        fauswertung.setze_auswahl_zwei(CQString("Liste"), true, 13, 6, CQString(), CQString());
        // Both entries belong to identifier 13, the setting "Liste". The expected header line
        // contains "ab": the first entry without its semicolon, and nothing of the second.
        fauswertung.fuege_filtereintrag_an(CQString("a;b"), 13);
        fauswertung.fuege_filtereintrag_an(CQString("zweiter"), 13);
        // kind 1 is not tested for variations: written although not chosen
        fauswertung.setze_auswahl(CQString("Jahr\nweise"), false, 21, 1, CQString(), CQString());
        // Kind 0 and not chosen, so it is left out of the variations line. Together with the entry
        // above, this shows that the flag counts for kind 0 and not for kind 1.
        fauswertung.setze_auswahl(CQString("Monat"), false, 22, 0, CQString(), CQString());
    }

    // Declared before fabstraktion, which is bound to it by address. Members are destroyed in
    // reverse order, so the evaluation outlives the object that points to it.
    CTabellenAuswertung fauswertung;
    CBasisAuswertungAbstraktion fabstraktion;
    CBasisAWInterface* falter = nullptr;
    QString ftrenner;
};

TEST_F(BasisAuswertungAbstraktion, SummenzeileNurAbZweiZeilen)
{
    // One row is its own total, so no sum row is added and the model has exactly one row.
    rechne_zeilen({zeile("N1", 1.5, 2, kBeginn)});
    ASSERT_TRUE(fabstraktion.fuelle_modell(0));
    EXPECT_EQ(fabstraktion.fmodell.gibAnzahlReihen(), 1);
    EXPECT_EQ(texte()[0][1], QStringLiteral("1.50"));

    // Two rows bring a third for the sums: 1.5 + 2.25 = 3.75 and 2 + 3 = 5. The other cells of
    // that row stay empty, each for its own reason.
    rechne_zeilen({zeile("N1", 1.5, 2, kBeginn), zeile("N2", 2.25, 3, kBeginn)});
    ASSERT_TRUE(fabstraktion.fuelle_modell(0));
    ASSERT_EQ(fabstraktion.fmodell.gibAnzahlReihen(), 3);
    const auto t = texte();
    EXPECT_EQ(t[2][0], QString());
    EXPECT_EQ(t[2][1], QStringLiteral("3.75"));  // decimals of the column
    EXPECT_EQ(t[2][2], QStringLiteral("5"));
    EXPECT_EQ(t[2][3], QString());  // date column: no sum
    EXPECT_EQ(t[2][4], QString());  // text column: no sum although marked
    EXPECT_EQ(t[2][5], QString());  // unknown type: no cell values

    // No sums built: the extra row stays empty.
    CTabellenAuswertung::rechnung() = [](CTabellenAuswertung& a) {
        a.setze_spalten(kSpalten);
        a.setze_zeilen({zeile("N1", 1.5, 2, kBeginn), zeile("N2", 2.25, 3, kBeginn)});
        // This stops the adding up but not the extra row: the model still has three rows, and the
        // last one has no text in the Dauer column.
        a.bildesummen = false;
    };
    ASSERT_TRUE(fabstraktion.fuelle_modell(0));
    ASSERT_EQ(fabstraktion.fmodell.gibAnzahlReihen(), 3);
    EXPECT_EQ(texte()[2][1], QString());
}

TEST_F(BasisAuswertungAbstraktion, SpaltentypenUndUeberschriften)
{
    // 1.005 has no exact binary form and is stored slightly below that value, so two decimals give
    // 1.00 and not 1.01.
    rechne_zeilen({zeile("N1", 1.005, 7, kBeginn)});
    ASSERT_TRUE(fabstraktion.fuelle_modell(0));
    const CTableModell& m = fabstraktion.fmodell;
    const struct {
        int spalte;
        int typ;
        const char* text;
    } faelle[] = {{0, estring, "N1"}, {1, edouble, "1.00"}, {2, eint, "7"}, {4, estring, "x"}, {5, eunbekannt, ""}};
    for (const auto& f : faelle) {
        EXPECT_EQ(m.typ(f.spalte), f.typ) << f.spalte;
        EXPECT_EQ(QString(m.gibText(0, f.spalte)), QString::fromUtf8(f.text)) << f.spalte;
    }
    // The date column is checked by its value and not by its text, so the test does not depend on
    // a display format.
    EXPECT_EQ(m.typ(3), edatetime);
    EXPECT_EQ(m.gibDateTime(0, 3), kBeginn);
    EXPECT_EQ(QString(m.gibHorizontalLabel(1)), QStringLiteral("Dauer"));
    EXPECT_EQ(QString(m.gibTooltip(1)), QStringLiteral("Info Dauer"));
}

TEST_F(BasisAuswertungAbstraktion, DerServerRechnetFuerDieSitzungMitWerteAusFalse)
{
    // Set on the object that asks. The server computes with an object of its own, so reading 2023
    // there proves that the settings travelled with the request.
    fauswertung.auswertejahr = 2023;
    rechne_zeilen({zeile("N1", 1, 1, kBeginn)});
    ASSERT_TRUE(fabstraktion.fuelle_modell(0));
    const auto& lauf = CTabellenAuswertung::serverlauf();
    EXPECT_EQ(lauf.laeufe, 1);
    EXPECT_FALSE(lauf.interaktiv);
    EXPECT_EQ(lauf.jahr, 2023);  // the request's state reached the server's object
    // Fatal, because the session values below mean nothing if the run had no session.
    ASSERT_TRUE(lauf.mit_sitzung);
    EXPECT_EQ(lauf.sitzung.anwender, QStringLiteral("aw_test"));
    EXPECT_EQ(lauf.sitzung.anwender_id, 7);
    EXPECT_EQ(lauf.sitzung.gruppen_id, 3);
    EXPECT_TRUE(static_cast<bool>(lauf.sitzung.darf_lesen));
    // The server works in this process, so its current session can be looked at from here. Once
    // the call is over it must be cleared, or a later computation could run under the wrong user.
    EXPECT_EQ(CAuswertungsfabrik::gib_laufende_sitzung(), nullptr);
}

TEST_F(BasisAuswertungAbstraktion, FehlgeschlagenerAufrufSchreibtCritUndLaesstDasModell)
{
    // A successful fill comes first, so that there is a model whose survival can be checked after
    // the failure.
    rechne_zeilen({zeile("N1", 1, 1, kBeginn), zeile("N2", 2, 2, kBeginn)});
    ASSERT_TRUE(fabstraktion.fuelle_modell(0));
    EXPECT_FALSE(fabstraktion.ist_fehlgeschlagen());
    const auto vorher = texte();

    // A class the server does not compute.
    fauswertung.aktuelle_auswertung = 4602;
    // Set beforehand so that the reset becomes visible: the failed fill has to clear it and report
    // through ist_fehlgeschlagen() instead.
    fauswertung.b_fehler = true;
    // Created after the successful fill, so it collects the lines of the failing call alone.
    CLogSammler log("Orvesta.Test.Abstraktion");
    EXPECT_FALSE(fabstraktion.fuelle_modell(0));
    EXPECT_TRUE(fabstraktion.ist_fehlgeschlagen());
    EXPECT_FALSE(fauswertung.b_fehler);
    // A failed call leaves the old rows in place; the model is neither emptied nor half filled.
    EXPECT_EQ(texte(), vorher);
    bool crit = false;
    for (const auto& z : log.zeilen())
        crit = crit || (z.first == 200 && z.second == "Auswertung konnte nicht erstellt werden");
    EXPECT_TRUE(crit);
}

TEST_F(BasisAuswertungAbstraktion, AbbruchBeimFuellen)
{
    rechne_zeilen({zeile("N1", 1, 1, kBeginn), zeile("N2", 2, 2, kBeginn), zeile("N3", 3, 3, kBeginn)});
    // Called with the row index during filling. Setting the abort flag at row 0 lets that row
    // finish and stops before row 1.
    fauswertung.beim_weiterlesen = [this](int r) {
        if (r == 0) fauswertung.fabbruch = true;
    };
    EXPECT_FALSE(fabstraktion.fuelle_modell(0));
    // The rows were already created when filling stopped, so row 1 exists and can be read, but it
    // is blank.
    EXPECT_EQ(texte()[1][0], QString());  // the second row was not read

    // Without a bound evaluation nothing happens.
    CBasisAuswertungAbstraktion leer;
    EXPECT_FALSE(leer.fuelle_modell(0));
}

TEST_F(BasisAuswertungAbstraktion, FehlermeldungenInsProtokollOderNurInsJobLog)
{
    // The messages are set on the server's object, so they have to come back with the result
    // before the model can report them.
    CTabellenAuswertung::rechnung() = [](CTabellenAuswertung& a) {
        a.setze_spalten(kSpalten);
        a.setze_zeilen({zeile("N1", 1, 1, kBeginn)});
        a.fehlermeldungen = {{QStringLiteral("Quelle1"), QStringLiteral("erste Meldung")},
                             {QStringLiteral("Quelle2"), QStringLiteral("zweite Meldung")}};
    };
    {
        CLogSammler log("Orvesta.Test.Abstraktion");
        ASSERT_TRUE(fabstraktion.fuelle_modell(0));
        std::vector<std::string> fehler;
        for (const auto& z : log.zeilen())
            if (z.first == 300) fehler.push_back(z.second);
        // With no job log active, each message becomes a separate entry, in the order the
        // evaluation gave them.
        EXPECT_EQ(fehler, (std::vector<std::string>{"erste Meldung", "zweite Meldung"}));
    }
    CAuftragsLog job;
    // From here on an automatic job counts as running, and the same fill has to send its messages
    // to the job's log instead.
    gib_autoauswertlauf().faktives_log = &job;
    CLogSammler log("Orvesta.Test.Abstraktion");
    ASSERT_TRUE(fabstraktion.fuelle_modell(0));
    ASSERT_EQ(job.zeilen.size(), 2u);
    // contains() leaves room for other text in the line; what matters is the message itself, its
    // order and its level.
    EXPECT_TRUE(job.zeilen[0].first.contains(QStringLiteral("erste Meldung")));
    EXPECT_EQ(job.zeilen[0].second, 2);
    EXPECT_TRUE(job.zeilen[1].first.contains(QStringLiteral("zweite Meldung")));
    // The general log may have other lines, but none of the messages may appear there a second
    // time.
    for (const auto& z : log.zeilen()) EXPECT_EQ(z.second.find("Meldung"), std::string::npos) << z.second;
}

TEST_F(BasisAuswertungAbstraktion, SortierenWechseltDieRichtungUndLaesstDieSummeUnten)
{
    rechne_zeilen({zeile("B", 2, 2, kBeginn), zeile("C", 3, 3, kBeginn), zeile("A", 1, 1, kBeginn)});
    ASSERT_TRUE(fabstraktion.fuelle_modell(0));
    // Joins one column from top to bottom, including the sum row. The sum row has no name, so the
    // names end in a trailing comma: "A,B,C,".
    auto spalte = [this](int c) {
        QStringList s;
        for (const auto& z : texte()) s << z[static_cast<size_t>(c)];
        return s.join(QLatin1Char(','));
    };
    fabstraktion.sortiere(0);
    EXPECT_EQ(spalte(0), QStringLiteral("A,B,C,"));
    // Sorting the same column again turns the direction round. Whole rows move: Anzahl reads 3, 2,
    // 1 afterwards, with the total 6 still last.
    fabstraktion.sortiere(0);
    EXPECT_EQ(spalte(0), QStringLiteral("C,B,A,"));
    EXPECT_EQ(spalte(2), QStringLiteral("3,2,1,6"));
    // The order before this call is 3, 2, 1, so 1.00, 2.00, 3.00 shows that the direction of the
    // previous column was not carried over.
    fabstraktion.sortiere(1);  // another column starts ascending again
    EXPECT_EQ(spalte(1), QStringLiteral("1.00,2.00,3.00,6.00"));
    // The second argument sets the direction outright: false means descending, even on the first
    // sort of this column.
    fabstraktion.sortiere(2, false);
    EXPECT_EQ(spalte(2), QStringLiteral("3,2,1,6"));
    // The six columns end at index 5. An index beyond them must change neither the order nor the
    // place of the sum row.
    fabstraktion.sortiere(17);  // no such column: nothing
    EXPECT_EQ(spalte(2), QStringLiteral("3,2,1,6"));
}

TEST_F(BasisAuswertungAbstraktion, WechselfarbenNurOhneEigeneFarben)
{
    rechne_zeilen({zeile("N1", 1, 1, kBeginn)});
    ASSERT_TRUE(fabstraktion.fuelle_modell(0));
    CTable tabelle;
    fabstraktion.uebertrage_in_tabelle(&tabelle);
    EXPECT_TRUE(tabelle.alternatingRowColors());
    EXPECT_TRUE(tabelle.gib_wechselfarben());
    EXPECT_EQ(tabelle.rowCount(), 1);
    EXPECT_EQ(QString(tabelle.gib_zellen_text(0, 0)), QStringLiteral("N1"));

    CTabellenAuswertung::rechnung() = [](CTabellenAuswertung& a) {
        a.setze_spalten(kSpalten);
        // A single coloured cell is enough to count as having own colours. The cell beside it
        // reports -1, meaning no colour.
        a.farb_vector[0] = 3;
        a.setze_zeilen({zeile("N1", 1, 1, kBeginn)});
    };
    ASSERT_TRUE(fabstraktion.fuelle_modell(0));
    EXPECT_EQ(fabstraktion.fmodell.gibFarbe(0, 0), 3);
    EXPECT_EQ(fabstraktion.fmodell.gibFarbe(0, 1), -1);
    // The same table is filled again, so the alternating colours left on by the first transfer
    // have to be switched off and not merely left unset.
    fabstraktion.uebertrage_in_tabelle(&tabelle);
    EXPECT_FALSE(tabelle.alternatingRowColors());
    EXPECT_FALSE(tabelle.gib_wechselfarben());
}

TEST_F(BasisAuswertungAbstraktion, NamenOhneUndMitSektorschnittstelle)
{
    mit_beschreibungen();
    // Without an interface there is no name to look up. The answer is a placeholder that does not
    // contain the number asked for.
    EXPECT_EQ(QString(fabstraktion.gib_auswertungsname(5)), QStringLiteral("?name BasisAuswertungAbstraktion?"));
    const QStringList ohne = fabstraktion.gib_csv_text(CQString("kopf")).split(QLatin1Char('\n'));
    EXPECT_TRUE(ohne[0].startsWith(QStringLiteral("Class;?name BasisAuswertungAbstraktion?;;;")));
    // The voltage code appears as a bare number here; with the interface installed below, the same
    // line reads MS(3).
    EXPECT_EQ(ohne[4], QStringLiteral("Spannung;3"));

    // Lives on the stack of this test. TearDown sets the earlier interface again, so the pointer
    // does not reach the next test.
    CTestAWInterface schnittstelle;
    setze_aw_interface(&schnittstelle);
    const QStringList mit = fabstraktion.gib_csv_text(CQString("kopf")).split(QLatin1Char('\n'));
    EXPECT_TRUE(mit[0].startsWith(QStringLiteral("Class;Liste 4601;;;"))) << mit[0].toStdString();
    EXPECT_EQ(mit[4], QStringLiteral("Spannung;MS(3)"));
}

TEST_F(BasisAuswertungAbstraktion, CsvKopfblockMitSemikolonUndKomma)
{
    mit_beschreibungen();
    // A header text must not split into extra fields, so a separator inside it becomes an
    // underscore: "a;b;c" turns into "a_b_c" with ';' but stays as it is with ','. The filter
    // entry "a;b" loses its semicolon in both cases and reads "ab". The line break in
    // "Jahr\nweise" becomes a blank, since it would otherwise begin a new line.
    const struct {
        const char* trenner;
        const char* kopf;
        const char* settings;
        const char* variationen;
    } faelle[] = {
        {";", "a_b_c", "Settings;Offen;Liste;ab", "Variationen;Jahr weise"},
        {",", "a;b;c", "Settings,Offen,Liste,ab", "Variationen,Jahr weise"},
    };
    for (const auto& f : faelle) {
        gib_sv_csv_separator().setze_qwert(CQString(f.trenner));
        const QString t = fabstraktion.gib_csv_text(CQString("a;b;c"));
        const QStringList z = t.split(QLatin1Char('\n'));
        // Fatal, because the lines are accessed by index below and a shorter text would be read
        // past its end.
        ASSERT_GE(z.size(), 8) << t.toStdString();
        const QString s = QString::fromLatin1(f.trenner);
        const QStringList erste = z[0].split(s);
        // Class, the name, two empty fields and the time stamp make five.
        ASSERT_EQ(erste.size(), 5) << z[0].toStdString();
        EXPECT_EQ(erste[0], QStringLiteral("Class"));
        // The stamp changes with each run, so its form is tested and not its value: eight digits,
        // an underscore and six digits, such as 20250304_050607.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{8}_\\d{6}$")).match(erste[4]).hasMatch()) << z[0].toStdString();
        EXPECT_EQ(z[1], QString::fromLatin1(f.kopf));
        EXPECT_EQ(z[2], QStringLiteral("EVU") + s + QStringLiteral("4711"));
        EXPECT_EQ(z[3], QStringLiteral("Jahr") + s + QStringLiteral("2024"));
        EXPECT_EQ(z[4], QStringLiteral("Spannung") + s + QStringLiteral("3"));
        EXPECT_EQ(z[5], QString::fromLatin1(f.settings));
        EXPECT_EQ(z[6], QString::fromLatin1(f.variationen));
    }
    // Without a header the text is the model alone.
    gib_sv_csv_separator().setze_qwert(CQString(";"));
    EXPECT_FALSE(fabstraktion.gib_csv_text(CQString()).contains(QStringLiteral("Class")));
}

TEST_F(BasisAuswertungAbstraktion, CsvExportUtf8MitBomUndDieErwarteteDatei)
{
    // The names contain an umlaut, the separator and double quotes, so the stored file also covers
    // encoding and quoting. Two rows bring in the sum row as well.
    rechne_zeilen({zeile("Süd; Netz", 1.5, 2, kBeginn), zeile("N\"2\"", 2.25, 3, kBeginn)});
    ASSERT_TRUE(fabstraktion.fuelle_modell(0));
    const QString datei = fverz.qpfad(QStringLiteral("ergebnis.csv"));
    CQString fehler("alt");
    // An empty return value means success; a failure comes back as text.
    EXPECT_EQ(QString(fabstraktion.exportiere(fehler, true, CQString(), CQString("csv"), CQString(datei), CQString(),
                                              true)),
              QString());
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    // The three bytes of the byte order mark are cut off, because the stored file is compared
    // without them.
    EXPECT_EQ(QString::fromUtf8(bytes.mid(3)), erwartet("auswertung_ergebnis.csv"));

    // With a header block it comes first.
    EXPECT_EQ(QString(fabstraktion.exportiere(fehler, false, CQString("k"), CQString("CSV"), CQString(datei),
                                              CQString(), false)),
              QString());
    // The second export goes to the same path. Beginning with the header block shows that the file
    // was written anew and not extended, and that the format name is accepted in capitals too.
    const QString mit = lies(datei);
    EXPECT_TRUE(mit.startsWith(QStringLiteral("Class;"))) << mit.left(20).toStdString();
    EXPECT_TRUE(mit.endsWith(erwartet("auswertung_ergebnis.csv")));
}

TEST_F(BasisAuswertungAbstraktion, CsvDateiNichtAnlegbar)
{
    // The folder "fehlt" does not exist, so creating the file must fail. The characters in the
    // file name are there to show up in the message.
    const QString datei = fverz.qpfad(QStringLiteral("fehlt/<a&b>.csv"));
    CQString fehler;
    fabstraktion.exportiere(fehler, false, CQString(), CQString("csv"), CQString(datei), CQString(), false);
    // The message is HTML with its own line breaks, so the path is escaped before it goes in;
    // otherwise "<a&b>" would be taken as a tag and vanish from view.
    EXPECT_EQ(QString(fehler), QStringLiteral("Die Datei<br />'") + datei.toHtmlEscaped() +
                                   QStringLiteral("'<br />kann nicht angelegt werden!"));
    EXPECT_TRUE(QString(fehler).contains(QStringLiteral("&lt;a&amp;b&gt;")));
}

// The sheets of a workbook as "name: (row,column)=text ..." lines.
QStringList blaetter(const QString& datei)
{
    // Returns the sheet names in workbook order. The cell contents come from blatt_text().
    std::vector<CQExcelDatei::CBlatt> b;
    QString fehler;
    EXPECT_TRUE(CQExcelDatei::lese_mappe(datei, b, fehler)) << fehler.toStdString();
    QStringList namen;
    for (const auto& blatt : b) namen << blatt.name;
    return namen;
}

// Turns one sheet into lines such as "1,1=Netz", row before column and both counted from 1, ready
// to compare with a stored text. A sheet that is not there gives an empty text.
QString blatt_text(const QString& datei, const QString& name, bool ohne_zeitstempel)
{
    std::vector<CQExcelDatei::CBlatt> b;
    QString fehler;
    EXPECT_TRUE(CQExcelDatei::lese_mappe(datei, b, fehler)) << fehler.toStdString();
    QString text;
    for (const auto& blatt : b) {
        if (blatt.name != name) continue;
        for (const auto& z : blatt.zellen) {
            // Row 1, column 5 holds the time of the export when there is a header block. It
            // differs in each run and would spoil the comparison.
            if (ohne_zeitstempel && z.first == std::make_pair(1, 5)) continue;
            text += QStringLiteral("%1,%2=%3\n").arg(z.first.first).arg(z.first.second).arg(z.second.wert.toString());
        }
    }
    return text;
}

TEST_F(BasisAuswertungAbstraktion, ExcelOhneUndMitKopfblock)
{
    rechne_zeilen({zeile("Süd", 1.5, 2, kBeginn), zeile("N2", 2.25, 3, kBeginn)});
    ASSERT_TRUE(fabstraktion.fuelle_modell(0));
    const QString datei = fverz.qpfad(QStringLiteral("mappe.xlsx"));
    CQString fehler;
    // No sheet name is passed, so the table goes to the default sheet "Ergebnis".
    EXPECT_EQ(QString(fabstraktion.exportiere(fehler, false, CQString(), CQString("xlsx"), CQString(datei),
                                              CQString(), false)),
              QString());
    EXPECT_TRUE(blaetter(datei).contains(QStringLiteral("Ergebnis")));
    EXPECT_EQ(blatt_text(datei, QStringLiteral("Ergebnis"), false), erwartet("auswertung_ergebnis_xlsx.txt"));

    mit_beschreibungen();
    // Writes into the workbook that already exists, this time under a sheet name of its own and
    // with a header block above the table.
    EXPECT_EQ(QString(fabstraktion.exportiere(fehler, false, CQString("a;b"), CQString("xlsx"), CQString(datei),
                                              CQString("Mit Kopf"), false)),
              QString());
    const QString kopf = blatt_text(datei, QStringLiteral("Mit Kopf"), true);
    EXPECT_EQ(kopf, erwartet("auswertung_kopfblock_xlsx.txt"));
    std::vector<CQExcelDatei::CBlatt> b;
    QString f;
    ASSERT_TRUE(CQExcelDatei::lese_mappe(datei, b, f));
    // The cell left out of the comparison is checked here for its format instead. It is a readable
    // date and time, unlike the digits-only stamp in the CSV header.
    for (const auto& blatt : b)
        if (blatt.name == QStringLiteral("Mit Kopf"))
            EXPECT_TRUE(QDateTime::fromString(blatt.zellen.at({1, 5}).wert.toString(),
                                              QStringLiteral("dd.MM.yyyy hh:mm:ss"))
                            .isValid());
}

TEST_F(BasisAuswertungAbstraktion, ExcelErsetztDasBlattUndEntferntPlatzhalter)
{
    const QString datei = fverz.qpfad(QStringLiteral("vorhanden.xlsx"));
    // Each sheet has a part: "LEER" and "dummy" are placeholders that have to go, "Ergebnis" is to
    // be replaced, and "Eigenes" must stay as it is.
    std::vector<CQExcelDatei::CBlatt> vorher(4);
    vorher[0].name = QStringLiteral("LEER");
    vorher[1].name = QStringLiteral("Ergebnis");
    vorher[1].zellen[{1, 1}].wert = QStringLiteral("alt");
    // Lies far outside the new table of two rows and six columns. Writing over the old sheet would
    // leave it behind; replacing the sheet removes it.
    vorher[1].zellen[{30, 30}].wert = QStringLiteral("alt");
    vorher[2].name = QStringLiteral("Eigenes");
    vorher[2].zellen[{1, 1}].wert = QStringLiteral("bleibt");
    vorher[3].name = QStringLiteral("dummy");
    QString fehler;
    ASSERT_TRUE(CQExcelDatei::schreibe_mappe(datei, vorher, fehler)) << fehler.toStdString();

    rechne_zeilen({zeile("N1", 1, 1, kBeginn)});
    ASSERT_TRUE(fabstraktion.fuelle_modell(0));
    CQString text;
    EXPECT_EQ(QString(fabstraktion.exportiere(text, false, CQString(), CQString("xlsx"), CQString(datei), CQString(),
                                              false)),
              QString());
    // The order matters as well: the new sheet comes after "Eigenes", although the old one stood
    // before it.
    EXPECT_EQ(blaetter(datei), (QStringList{QStringLiteral("Eigenes"), QStringLiteral("Ergebnis")}));
    const QString neu = blatt_text(datei, QStringLiteral("Ergebnis"), false);
    EXPECT_TRUE(neu.startsWith(QStringLiteral("1,1=Netz\n"))) << neu.toStdString();
    EXPECT_FALSE(neu.contains(QStringLiteral("alt")));
    EXPECT_EQ(blatt_text(datei, QStringLiteral("Eigenes"), false), QStringLiteral("1,1=bleibt\n"));

    // A workbook whose only sheet is the one replaced.
    std::vector<CQExcelDatei::CBlatt> allein(1);
    // A workbook needs at least one sheet, so the old one cannot simply be removed before the new
    // one is there.
    allein[0].name = QStringLiteral("Ergebnis");
    allein[0].zellen[{2, 2}].wert = QStringLiteral("alt");
    ASSERT_TRUE(CQExcelDatei::schreibe_mappe(datei, allein, fehler)) << fehler.toStdString();
    EXPECT_EQ(QString(fabstraktion.exportiere(text, false, CQString(), CQString("xlsx"), CQString(datei), CQString(),
                                              true)),
              QString());
    EXPECT_EQ(blaetter(datei), QStringList{QStringLiteral("Ergebnis")});
    EXPECT_FALSE(blatt_text(datei, QStringLiteral("Ergebnis"), false).contains(QStringLiteral("alt")));
}

TEST_F(BasisAuswertungAbstraktion, ExcelFehler)
{
    rechne_zeilen({zeile("N1", 1, 1, kBeginn)});
    ASSERT_TRUE(fabstraktion.fuelle_modell(0));
    CQString fehler;
    const struct {
        const char* datei;
        const char* format;
    } faelle[] = {{"neu.xls", "xls"}, {"fehlt/neu.xlsx", "xlsx"}};
    // An unsupported format and a missing folder lead to the same message. fehler is reused
    // without being cleared, so the exact comparison also shows that the text is replaced and not
    // appended to.
    for (const auto& f : faelle) {
        fabstraktion.exportiere(fehler, false, CQString(), CQString(f.format),
                                CQString(fverz.qpfad(QString::fromLatin1(f.datei))), CQString(), false);
        EXPECT_EQ(QString(fehler), QStringLiteral("Excel konnte nicht geöffnet werden!")) << f.datei;
    }
    // Not a workbook.
    const QString kaputt = fverz.qpfad(QStringLiteral("kaputt.xlsx"));
    // The file exists and has the right ending, but its content is not a zip archive, so it cannot
    // be opened as a workbook.
    orvesta::test::schreibe_datei(kaputt.toStdString(), "kein zip");
    fabstraktion.exportiere(fehler, false, CQString(), CQString("xlsx"), CQString(kaputt), CQString(), false);
    EXPECT_EQ(QString(fehler), QStringLiteral("Excel konnte nicht geöffnet werden!"));
}

// Closes the message boxes shown while it lives and keeps their texts.
struct SBoxen {
    SBoxen()
    {
        // A modal box blocks the code under test, but its event loop still serves timers, so the
        // box can be closed from here. The timer is a member and dies with the object, so the
        // captured pointer is not used afterwards.
        QObject::connect(&uhr, &QTimer::timeout, [this]() {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    texte << box->text();
                    // Ends the box's own loop and hides it, so the next tick does not note the
                    // same text twice.
                    box->done(QMessageBox::Ok);
                }
        });
        uhr.start(5);
    }
    QTimer uhr;
    QStringList texte;
};

// A failed export says so: returned, logged at ERROR, shown in a box when
// interactive, never the success line; nothing is saved as if it were the
// result.
TEST_F(BasisAuswertungAbstraktion, ExcelFehlschlagWirdGemeldetNieAlsErfolg)
{
    rechne_zeilen({zeile("N1", 1, 1, kBeginn)});
    ASSERT_TRUE(fabstraktion.fuelle_modell(0));
    // A plain file named "datei" makes "datei/neu.xlsx" impossible, since a file stands where a
    // folder would be needed.
    orvesta::test::schreibe_datei(fverz.pfad("datei"), "x");
    const struct {
        const char* datei;
        bool ohne_zellschreiber;
        const char* fehler;
    } faelle[] = {
        {"ohne.xlsx", true, "Die Tabelle konnte nicht in das Blatt Ergebnis geschrieben werden."},
        {"fehlt/neu.xlsx", false, "Excel konnte nicht geöffnet werden!"},
        {"datei/neu.xlsx", false, "Excel konnte nicht geöffnet werden!"},
    };
    // Three cases, each run quietly and interactively, make six exports. The returned text and the
    // log must be the same in both modes; the box is the one difference.
    for (const auto& f : faelle)
        for (const bool interaktiv : {false, true}) {
            const QString datei = fverz.qpfad(QString::fromUtf8(f.datei));
            CExcelAusgabe* vorher = gib_excel_ausgabe();
            // Without the component that writes cells the workbook itself can be handled, so this
            // failure comes later than the other two and has a message of its own.
            if (f.ohne_zellschreiber) setze_excel_ausgabe(nullptr);
            CLogSammler log("Orvesta.Test.Abstraktion");
            SBoxen boxen;
            CQString fehler;
            fabstraktion.exportiere(fehler, false, CQString(), CQString("xlsx"), CQString(datei), CQString(),
                                    interaktiv);
            // Put back before any check, because the fatal one below would leave the test and keep
            // the cell writer switched off for the rest.
            setze_excel_ausgabe(vorher);
            const std::string fall = std::string(f.datei) + (interaktiv ? " interaktiv" : "");
            EXPECT_EQ(QString(fehler), QString::fromUtf8(f.fehler)) << fall;
            // In the first case a workbook could have been created before the table failed. It
            // must not remain, since an empty file would look like a result.
            EXPECT_FALSE(QFileInfo::exists(datei)) << fall;
            bool fehlerzeile = false;
            for (const auto& z : log.zeilen()) {
                EXPECT_EQ(z.second.find("Tabelle exportiert"), std::string::npos) << fall << ": " << z.second;
                // The log line has to name the file, so that a failed job can be traced without
                // anyone having seen a box.
                if (z.first == 300 && QString::fromStdString(z.second).contains(datei)) fehlerzeile = true;
            }
            EXPECT_TRUE(fehlerzeile) << fall;
            if (interaktiv) {
                // Exactly one box: a second would mean that the same failure was reported twice.
                // It is fatal because front() needs an entry.
                ASSERT_EQ(boxen.texte.size(), 1) << fall;
                EXPECT_TRUE(boxen.texte.front().startsWith(QStringLiteral("Fehler bei Excelverarbeitung. Datei ") + datei))
                    << boxen.texte.front().toStdString();
            } else {
                EXPECT_TRUE(boxen.texte.isEmpty()) << fall;
            }
        }
}

TEST_F(BasisAuswertungAbstraktion, HtmlZeilenMaskiertUndWieErwartet)
{
    // Markup and an ampersand stand in both a cell and a heading, so both places have to be
    // escaped. The column list is passed in because the standard headings contain no such
    // characters.
    rechne_zeilen({zeile("<b>Netz & Co</b>", 1.5, 2, kBeginn), zeile("N2", 2.25, 3, kBeginn)},
                  {{"Netz <1>", 10, 0, false}, {"Dauer", 6, 2, true}, {"Anzahl", 2, 0, true},
                   {"Beginn", 16, 0, false}, {"T", 10, 0, false}, {"U", 99, 0, false}});
    ASSERT_TRUE(fabstraktion.fuelle_modell(0));
    CQString html;
    fabstraktion.gib_html(html, true);
    EXPECT_FALSE(html.contains(QStringLiteral("<b>")));
    EXPECT_EQ(QString(html), erwartet("auswertung_ergebnis_klassen.html"));
    // The variable still holds the rows of the first call. The result has to equal the stored text
    // alone, so none of the earlier content may reach it. The flag picks the form, classes with
    // true and colours with false.
    EXPECT_EQ(QString(fabstraktion.gib_html(html, false)), erwartet("auswertung_ergebnis_farben.html"));
}

}  // namespace
