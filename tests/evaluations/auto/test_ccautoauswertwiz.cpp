// The automatic-evaluation wizard: years, validation of page 1, choice of
// the two files, the lists of page 2, show and delete, and Finish.

#include "evaluations/auto/auswertungseinstellungen.h"
#include "evaluations/auto/causwertungsstart.h"
#include "evaluations/auto/cbasisautoauswertwiz.h"
#include "evaluations/auto/cbasisauswertkonf.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/guihilfen.h"
#include "tests/evaluations/dateidialog_antwort.h"
#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

namespace {

// A sector wizard: two operators per year; counts its calls.
class CTestWiz : public CBasisAutoAuswertWiz {
public:
    // The sector "Gas" is the word under which SetUp stores the two files, there in lower case.
    CTestWiz() : CBasisAutoAuswertWiz(nullptr, Qt::WindowFlags(), CQString("Gas")) {}
    // The combo box and fnetzbetreiber_nummern are filled in step, because the chosen operator's
    // number has to be found for a combo entry whose text holds more than the number, such as
    // "10001 Netz 2024".
    void fuelle_netzbetreiber() override
    {
        ++ffuellungen;
        fEVUCombo->clear();
        fnetzbetreiber_nummern.clear();
        for (const char* nr : {"10001", "10002"}) {
            fEVUCombo->addItem(QStringLiteral("%1 Netz %2").arg(nr).arg(fjahr));
            fnetzbetreiber_nummern << nr;
        }
    }
    int ffuellungen = 0;
};

class CZeigeStart : public CAuswertungsStart {
public:
    bool starte_auswertung(CBasisAuswertKonf* konf, int jahr, CQString evu, bool zeigen, const bool&, const bool&,
                           const int& modus) override
    {
        // Unlike a real start, this one keeps the configuration so that the test can look at it;
        // the test has to delete it.
        fkonf = konf;
        faufruf = QStringLiteral("%1 %2 %3 %4 %5").arg(konf->gib_name()).arg(jahr).arg(evu).arg(zeigen).arg(modus);
        return false;
    }
    CBasisAuswertKonf* fkonf = nullptr;
    QString faufruf;
};

void schreibe(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

QStringList eintraege(QListWidget* liste)
{
    QStringList t;
    for (int i = 0; i < liste->count(); ++i) t << liste->item(i)->text();
    return t;
}

class AutoAuswertWiz : public ::testing::Test {
protected:
    // The settings are registered before they are written, and both files are set before a test
    // builds its wizard, which takes them over when it is created.
    void SetUp() override
    {
        registriere_anwendung_einstellungen();
        ASSERT_TRUE(fordner.isValid());
        fjob = fordner.filePath("job.inf");
        // Two entries share the name A but have different sheets, which lets the tests tell which
        // one was taken.
        schreibe(fjob, "1;B;BlattB;;20;;;;\n2;A;BlattA1;;20;;;;\n3;A;BlattA2;;20;;;;\n");
        setze_auswertejob(CQString(fjob), CQString("gas"));
        setze_excelbook(CQString(fordner.filePath("mappe.xlsx")), CQString("gas"));
        falte_ausgabe = setze_signalton_ausgabe([this] { ++ftoene; });
        setze_signalton_an(true);
    }
    // The settings outlast the test and the tone output captures this fixture, so both are reset
    // here, as is a start that a test may have installed.
    void TearDown() override
    {
        setze_signalton_ausgabe(falte_ausgabe);
        setze_auswertejob(CQString(), CQString("gas"));
        setze_excelbook(CQString(), CQString("gas"));
        setze_auswertungsstart(nullptr);
    }
    // Page 1 valid (check not required) and page 2 shown.
    void zu_seite_2(CTestWiz& w)
    {
        // The last year, 2024, becomes the current one, which is why the start called from page 2
        // receives 2024.
        w.setze_berichtsjahre({2023, 2024});
        w.fform.checkBoxerr->setChecked(false);
        w.show();
        w.pruefe_eingaben_1();
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(w.feingaben_ok);
        w.next();
        ASSERT_EQ(w.currentId(), 2);
    }

    QTemporaryDir fordner;
    QString fjob;
    orvesta::test::CBoxAntworten fboxen;
    std::function<void()> falte_ausgabe;
    int ftoene = 0;
};

TEST_F(AutoAuswertWiz, FormularPasst)
{
    CTestWiz w;
    w.setze_berichtsjahre({2023, 2024});
    w.show();
    EXPECT_EQ(w.objectName(), "ui_autoauswertwiz");
    // The path comes from the setting written in SetUp, without any choice made in the wizard.
    EXPECT_EQ(w.fform.textAuswset->text(), fjob);
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&w));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    QDir().mkpath(ablage);
    EXPECT_TRUE(w.grab().save(ablage + QStringLiteral("/autoauswertwiz.png")));
}

TEST_F(AutoAuswertWiz, Berichtsjahre)
{
    struct SFall {
        QList<int> jahre;
        bool ergebnis;
        bool combo_aktiv;
        QString aktuell;
        int fjahr;
    };
    // No year: false, a message, and fjahr stays -1. One year: the combo box is disabled, as there
    // is nothing to choose. Several: the last in the list is taken.
    const SFall faelle[] = {
        {{}, false, true, "", -1},
        {{2024}, true, false, "2024", 2024},
        {{2022, 2023, 2024}, true, true, "2024", 2024},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.jahre.size());
        fboxen.leere();
        CTestWiz w;
        EXPECT_EQ(w.setze_berichtsjahre(f.jahre), f.ergebnis);
        EXPECT_EQ(w.fform.fjahrCombo->isEnabled(), f.combo_aktiv);
        EXPECT_EQ(w.fform.fjahrCombo->currentText(), f.aktuell);
        EXPECT_EQ(w.fjahr, f.fjahr);
        // The operators depend on the year, so they are filled once when a year is set, however
        // many years the list has, and not at all without one.
        EXPECT_EQ(w.ffuellungen, f.ergebnis ? 1 : 0);
        EXPECT_EQ(fboxen.texte(), f.ergebnis ? QStringList() : QStringList{"Es sind keine Berichtjahre bekannt"});
    }
}

TEST_F(AutoAuswertWiz, JahrwechselVerwirftDiePruefung)
{
    CTestWiz w;
    w.setze_berichtsjahre({2023, 2024});
    w.fpruefung_ok = true;
    w.fstoerungen_geprueft = true;
    // The year is already 2024, so the check results stay and the operators are not filled again:
    // the count remains at the 1 from setze_berichtsjahre.
    w.jahrgewaehlt_slot("2024");
    EXPECT_TRUE(w.fpruefung_ok);
    EXPECT_EQ(w.ffuellungen, 1);
    w.fform.fjahrCombo->setCurrentIndex(0);
    w.jahrgewaehlt_slot("2023");
    EXPECT_EQ(w.fjahr, 2023);
    // The check was made for the data of the old year, so it no longer holds for 2023, and the
    // operators of the new year are loaded.
    EXPECT_FALSE(w.fpruefung_ok);
    EXPECT_FALSE(w.fstoerungen_geprueft);
    EXPECT_EQ(w.ffuellungen, 2);
    EXPECT_EQ(w.gib_gewaehlten_netzbetreiber(), "10001");
    // Without a current entry the index is -1; the answer is then an empty text, not an access
    // outside the list of numbers.
    w.fEVUCombo->setCurrentIndex(-1);
    EXPECT_EQ(w.gib_gewaehlten_netzbetreiber(), "");
    // A year text that is no number is no year.
    w.fform.fjahrCombo->addItem("kein Jahr");
    w.fform.fjahrCombo->setCurrentIndex(w.fform.fjahrCombo->count() - 1);
    EXPECT_EQ(w.gib_gewaehltes_jahr(), -1);
    w.jahrgewaehlt_slot("kein Jahr");
    // The slot ignores such a text: the year stays 2023 and the operators are not filled again.
    EXPECT_EQ(w.fjahr, 2023);
    EXPECT_EQ(w.ffuellungen, 2);
}

TEST_F(AutoAuswertWiz, PruefungDerErstenSeite)
{
    struct SFall {
        const char* name;
        QString job;
        QString excel;
        bool pruefen;
        bool geprueft_ok;
        QString pruef_text;
        QString meldung;
        bool weiter;
    };
    const QString mappe = fordner.filePath("mappe.xlsx");
    // Each refused row has one thing wrong. The two rows with pruefen but no passed check differ
    // in the stored text: without one the user is asked to run the check, with one that finding
    // itself is shown. With pruefen off, a missing check does not matter.
    const SFall faelle[] = {
        {"ohne Job", "", mappe, false, false, "", "fehlende Angabe für Auswertejob.", false},
        {"Job fehlt", fordner.filePath("fehlt.inf"), mappe, false, false, "", "Auswertejob existiert nicht.", false},
        {"ohne Mappe", fjob, "", false, false, "", "fehlende Angabe für Excel Datei.", false},
        {"relative Mappe", fjob, "mappe.xlsx", false, false, "",
         "Die Angabe für Excel Datei muss einen Verzeichnispfad enthalten.", false},
        {"ungeprueft", fjob, mappe, true, false, "", "Bitte 'Prüfen'.", false},
        {"Befund", fjob, mappe, true, false, "3 Störungen ohne Netz", "3 Störungen ohne Netz", false},
        {"ohne Pruefung", fjob, mappe, false, false, "", "", true},
        {"geprueft", fjob, mappe, true, true, "", "", true},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.name);
        CTestWiz w;
        w.show();
        // Set after construction, so these values replace the ones the wizard took from the
        // settings.
        w.fjob_datei = CQString(f.job);
        w.fexcel_datei = CQString(f.excel);
        w.fform.checkBoxerr->setChecked(f.pruefen);
        w.fpruefung_ok = f.geprueft_ok;
        w.fpruef_text = CQString(f.pruef_text);
        w.pruefe_eingaben_1();
        EXPECT_EQ(w.error_text->text(), f.meldung);
        if (!f.meldung.isEmpty()) {
            EXPECT_TRUE(w.error_text->isVisible());
        }
        // After a passed check the message field has to be hidden, not just empty. For the valid
        // row without a check its visibility is left open.
        if (f.geprueft_ok) {
            EXPECT_FALSE(w.error_text->isVisible());
        }
        // The flag and the button must agree, since zu_seite_2 relies on the flag before it calls
        // next.
        EXPECT_EQ(w.feingaben_ok, f.weiter);
        EXPECT_EQ(w.fweiter_button->isEnabled(), f.weiter);
    }
}

TEST_F(AutoAuswertWiz, WahlDerExcelDatei)
{
    const QString vorhanden = fordner.filePath("alt.xls");
    schreibe(vorhanden, "x");
    struct SFall {
        QString gewaehlt;
        const char* antwort;
        QString ergebnis;
        int fragen;
    };
    const QString alt = fordner.filePath("mappe.xlsx");
    // A name without an extension gets ".xls", while "Neu.XLSX" is kept, so upper case counts as
    // an extension too. An existing file leads to a question, and "Nein" keeps the path from the
    // settings. An empty choice stands for a cancelled dialog and changes nothing.
    const SFall faelle[] = {
        {fordner.filePath("neu"), "", fordner.filePath("neu.xls"), 0},
        {fordner.filePath("Neu.XLSX"), "", fordner.filePath("Neu.XLSX"), 0},
        {vorhanden, "Nein", alt, 1},
        {vorhanden, "Ja", vorhanden, 1},
        {"", "", alt, 0},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.gewaehlt.toStdString());
        fboxen.leere();
        fboxen.antworte(f.antwort);
        CTestWiz w;
        orvesta::test::CDateidialogAntwort datei;
        // The answer is laid down before the slot runs, because the slot opens the dialog and
        // waits for its result.
        datei.waehle(f.gewaehlt);
        w.pushButtonExcel_slot();
        EXPECT_EQ(datei.titel(), QStringList{"Dateiname für Exceldatei vorgeben"});
        EXPECT_EQ(QString(w.fexcel_datei), f.ergebnis);
        EXPECT_EQ(w.fform.textExcelBook->text(), f.ergebnis);
        EXPECT_EQ(fboxen.texte().size(), f.fragen);
        if (f.fragen) {
            EXPECT_TRUE(fboxen.texte().at(0).startsWith(
                QStringLiteral("Die Datei %1 ist bereits vorhanden !").arg(vorhanden)));
        }
    }
}

TEST_F(AutoAuswertWiz, WahlDerJobdatei)
{
    schreibe(fordner.filePath("zweiter.inf"), "1;X;X;;20;;;;\n");
    CTestWiz w;
    orvesta::test::CDateidialogAntwort datei;
    // Chosen without an extension: ".inf" is added before the file is looked for, so the existing
    // zweiter.inf is found.
    datei.waehle(fordner.filePath("zweiter"));
    w.pushButtonJob_slot();
    EXPECT_EQ(QString(w.fjob_datei), fordner.filePath("zweiter.inf"));
    EXPECT_TRUE(fboxen.texte().isEmpty());

    datei.waehle(fordner.filePath("fehlt.inf"));
    w.pushButtonJob_slot();
    // A missing file is reported and the earlier choice stays, so the wizard does not end up with
    // a job file that is not there.
    EXPECT_EQ(QString(w.fjob_datei), fordner.filePath("zweiter.inf"));
    EXPECT_EQ(fboxen.texte(),
              QStringList{QStringLiteral("Die Job Datei %1 ist NICHT vorhanden !").arg(fordner.filePath("fehlt.inf"))});
}

TEST_F(AutoAuswertWiz, ZweiteSeiteUndDoppelteNamen)
{
    CTestWiz w;
    zu_seite_2(w);
    // Both entries of A are listed, all chosen and sorted.
    EXPECT_TRUE(eintraege(w.falleAuswListBox).isEmpty());
    // The file lists B first, so this order comes from sorting. Row 2 is therefore B in the tests
    // that select it.
    EXPECT_EQ(eintraege(w.fauswahlAuswListBox), (QStringList{"A", "A", "B"}));
    EXPECT_TRUE(w.ffertig_button->isEnabled());
    EXPECT_EQ(w.ffertig_button->text(), "Auswertungen starten");

    // The user's choice stays when page 2 is shown again.
    w.fauswahlAuswListBox->setCurrentRow(2);
    w.minusbutton_clicked_slot();
    // Going back and forth shows page 2 a second time; filling the lists anew there would bring B
    // back to the chosen side.
    w.back();
    w.next();
    EXPECT_EQ(eintraege(w.falleAuswListBox), QStringList{"B"});
    EXPECT_EQ(eintraege(w.fauswahlAuswListBox), (QStringList{"A", "A"}));

    // A name chosen twice is one configuration (the later entry) and goes once.
    const QList<CBasisAuswertKonf*> k = w.gib_gewaehlte_konfigurationen(true);
    ASSERT_EQ(k.size(), 1);
    EXPECT_EQ(QString(k.at(0)->gib_blatt()), "BlattA2");
    // After this call the wizard holds no configurations any more and those returned belong to the
    // caller, which is why the test deletes them.
    EXPECT_TRUE(w.fkonfigurationen.isEmpty());
    qDeleteAll(k);
}

TEST_F(AutoAuswertWiz, ListenVerschieben)
{
    CTestWiz w;
    zu_seite_2(w);
    w.keineButton_clicked_slot();
    EXPECT_EQ(eintraege(w.falleAuswListBox), (QStringList{"A", "A", "B"}));
    // With nothing chosen there is nothing to run, so Finish is disabled until plus brings an
    // entry back.
    EXPECT_FALSE(w.ffertig_button->isEnabled());
    w.falleAuswListBox->setCurrentRow(2);
    w.plusbutton_clicked_slot();
    EXPECT_EQ(eintraege(w.fauswahlAuswListBox), QStringList{"B"});
    EXPECT_TRUE(w.ffertig_button->isEnabled());
    w.alleButton_clicked_slot();
    EXPECT_EQ(eintraege(w.fauswahlAuswListBox), (QStringList{"A", "A", "B"}));
    // "alle" on an empty left list leaves Finish alone.
    w.ffertig_button->setEnabled(false);
    w.alleButton_clicked_slot();
    EXPECT_FALSE(w.ffertig_button->isEnabled());
}

TEST_F(AutoAuswertWiz, ZeigenMitKopie)
{
    CZeigeStart start;
    // The start is a local object; TearDown clears the pointer to it.
    setze_auswertungsstart(&start);
    CTestWiz w;
    zu_seite_2(w);
    w.fauswahlAuswListBox->setCurrentRow(2);
    w.zeigeButton_clicked_slot();
    // The fourth value, zeigen, is 1 here, while the automatic run passes 0. Year and operator are
    // those current in the wizard.
    EXPECT_EQ(start.faufruf, "B 2024 10001 1 3");
    ASSERT_NE(start.fkonf, nullptr);
    // The start takes over what it is given, while the wizard still needs its own entry for later
    // use, so a copy must be handed out.
    EXPECT_NE(start.fkonf, w.fkonfigurationen.value(CQString("B")));
    delete start.fkonf;
    EXPECT_EQ(ftoene, 0);
    // Without a current entry: a tone, no start.
    start.faufruf.clear();
    w.fauswahlAuswListBox->setCurrentRow(-1);
    w.zeigeButton_clicked_slot();
    EXPECT_EQ(ftoene, 1);
    EXPECT_TRUE(start.faufruf.isEmpty());
}

TEST_F(AutoAuswertWiz, LoeschenAusDerJobdatei)
{
    CTestWiz w;
    zu_seite_2(w);
    w.fauswahlAuswListBox->setCurrentRow(2);
    // The first call is refused and must leave the wizard open; the second is confirmed. The row
    // is set again before the second call so that it does not depend on what the first one did to
    // the selection.
    fboxen.antworte("Nein");
    w.deleteButton_clicked_slot();
    EXPECT_TRUE(w.isVisible());
    fboxen.antworte("Ja");
    w.fauswahlAuswListBox->setCurrentRow(2);
    w.deleteButton_clicked_slot();
    ASSERT_EQ(fboxen.texte().size(), 2);
    EXPECT_EQ(fboxen.texte().at(1),
              QStringLiteral("Soll die Auswertung 'B' wirklich aus der Jobdatei<BR>%1<BR>gelöscht werden ?").arg(fjob));
    // After a deletion the wizard closes with result 0, as if cancelled. Its lists are not updated
    // and still show B.
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), 0);
    EXPECT_EQ(eintraege(w.fauswahlAuswListBox), (QStringList{"A", "A", "B"}));
    // Read back from the file, since the lists in the wizard do not show the change. B is now a
    // commented line there, so only the two A entries are loaded.
    einlesen(CQString(fjob));
    QStringList namen;
    for (CBasisAuswertKonf* k : gib_geladene_konfigurationen()) namen << k->gib_name();
    qDeleteAll(gib_geladene_konfigurationen());
    gib_geladene_konfigurationen().clear();
    EXPECT_EQ(namen, (QStringList{"A", "A"}));
}

TEST_F(AutoAuswertWiz, FertigstellenFragtOhnePruefung)
{
    struct SFall {
        bool geprueft;
        const char* antwort;
        int ergebnis;
        int fragen;
    };
    // Without a passed check the user is asked: "Nein" ends with result 0, "Ja" with 1. With a
    // passed check there is no question and the result is 1.
    const SFall faelle[] = {{false, "Nein", 0, 1}, {false, "Ja", 1, 1}, {true, "", 1, 0}};
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.antwort);
        // The previous pass has stored ziel.xlsx. Without this reset the last check would hold
        // even if nothing were stored in this pass.
        setze_excelbook(CQString(fordner.filePath("mappe.xlsx")), CQString("gas"));
        fboxen.leere();
        fboxen.antworte(f.antwort);
        CTestWiz w;
        zu_seite_2(w);
        w.fexcel_datei = CQString(fordner.filePath("ziel.xlsx"));
        w.fpruefung_ok = f.geprueft;
        w.finishButton_clicked_slot();
        EXPECT_EQ(w.result(), f.ergebnis);
        ASSERT_EQ(fboxen.texte().size(), f.fragen);
        if (f.fragen) {
            EXPECT_EQ(fboxen.texte().at(0),
                      "Auswertung ohne Prüfung bzw. mit fehlerhafter Datenbasis ?<BR>ACHTUNG Filterung ist aktiviert!");
        }
        // Stored before the question, so also after "Nein".
        EXPECT_EQ(QString(gib_excelbook(CQString("gas"))), fordner.filePath("ziel.xlsx"));
    }
}

TEST(AuswertungsEinstellungen, SpartenwortWaehltDenAbschnitt)
{
    registriere_anwendung_einstellungen();
    // Upper and lower case are mixed on purpose, because the word is matched without regard to
    // case.
    const char* const worte[] = {"zevav", "GAS", "wasser", "Abwasser", "fernwaerme"};
    for (const char* wort : worte) {
        SCOPED_TRACE(wort);
        // The word is part of the value, and the values are written for the whole list before the
        // first is read, so two words sharing a section would overwrite each other and be noticed.
        setze_excelbook(CQString(QStringLiteral("/m/%1.xlsx").arg(wort)), CQString(wort));
        setze_auswertejob(CQString(QStringLiteral("/m/%1.inf").arg(wort)), CQString(wort));
    }
    // Each word keeps its own values.
    for (const char* wort : worte) {
        // Read with the word in upper case, although it was mostly written in another spelling:
        // "wasser" is stored and "WASSER" finds "/m/wasser.xlsx".
        EXPECT_EQ(QString(gib_excelbook(CQString(QString(wort).toUpper()))), QStringLiteral("/m/%1.xlsx").arg(wort));
        EXPECT_EQ(QString(gib_auswertejob(CQString(wort))), QStringLiteral("/m/%1.inf").arg(wort));
    }
    // "strom" has no section of its own here: the value is not kept, and reading gives an empty
    // text, not the value of another section.
    setze_excelbook(CQString("/m/x.xlsx"), CQString("strom"));
    EXPECT_EQ(QString(gib_excelbook(CQString("strom"))), "");
    EXPECT_EQ(QString(gib_auswertungsabschnitt(CQString("Wasser"))), "/Privat/Auswertung_Wasser");
    for (const char* wort : worte) {
        // The settings outlast this test, so the values are emptied again for those that follow.
        setze_excelbook(CQString(), CQString(wort));
        setze_auswertejob(CQString(), CQString(wort));
    }
}

}  // namespace
