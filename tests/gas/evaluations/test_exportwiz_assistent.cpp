// The gas export and copy wizard: kind check, the copy kind's single page,
// the survey kind's year, operator and network lists, the proposed file and
// the choices handed to the gas module.
#include "gas/evaluations/cgasexportwiz.h"
#include "gas/evaluations/gas_exportassistent_registrierung.h"
#include "gas/gas_befehl_dienste.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"

#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/ccombobox.h"
#include "tests/gas/model/gas_testzugriff.h"
#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"
#include "tests/support/logmitschnitt.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

namespace {

using orvesta::test::CBoxAntworten;
using orvesta::test::CLogMitschnitt;
using orvesta::test::pruefe_texte_passen;

// Every test starts from an empty network store, a temporary working directory and two emptied
// settings. These values are shared by the whole process, so SetUp() keeps the old ones in the
// falter_ members and TearDown() puts them back. A test that needs networks creates them with
// netz() before it builds the wizard, because the wizard reads the store in its constructor.
class GasExportAssistent : public ::testing::Test {
protected:
    void SetUp() override
    {
        CGasNetze::loesche_alle();
        CGasNetze::loesche_netzbetreibernamen();
        // The three old values have to be read before the lines below overwrite them; otherwise
        // TearDown() would restore the test values.
        falter_ordner = gib_arbeitsverzeichnis_dir().absolutePath();
        falter_pfad = gib_sv_gas_dirs_experhebung().gib_qwert();
        falter_evu = gib_sv_gas_evu_zuletzt_verwendet().gib_qwert();
        // The survey kind proposes its file in the working directory, so a directory of its own
        // makes the full proposed path predictable.
        setze_arbeitsverzeichnis(CQString(farbeit.path()));
        gib_sv_gas_dirs_experhebung().setze_qwert(CQString());
        gib_sv_gas_evu_zuletzt_verwendet().setze_qwert(CQString());
    }
    void TearDown() override
    {
        // Networks and operator names are cleared separately here, as in SetUp(), so that a later
        // test using the same store does not find those of this one.
        CGasNetze::loesche_alle();
        CGasNetze::loesche_netzbetreibernamen();
        setze_arbeitsverzeichnis(CQString(falter_ordner));
        gib_sv_gas_dirs_experhebung().setze_qwert(CQString(falter_pfad));
        gib_sv_gas_evu_zuletzt_verwendet().setze_qwert(CQString(falter_evu));
    }

    // The network goes into the shared store at stage 2, so test networks differ in operator,
    // number and year. The BNetzA number is a field of the record and not part of its key, which
    // lets several networks carry the same one or none.
    static CGasNetz* netz(const char* evu, const char* nr, int jahr, const char* bna = "")
    {
        CGasNetz* n = CGasNetze::neuesNetz(CGasSchluessel(2, CQString(evu), CQString(nr), jahr));
        n->setze_string(e_gn_s_bnanummer, CQString(bna));
        return n;
    }
    // The texts are returned in list order, so a comparison with the result checks the sorting as
    // well as the content.
    static QStringList eintraege(const QComboBox* box)
    {
        QStringList liste;
        for (int i = 0; i < box->count(); ++i) liste << box->itemText(i);
        return liste;
    }
    // Lookup goes by object name. findChild() returns null for an unknown name and the tests use
    // the result directly, so renaming a widget in the form means renaming it here too.
    static CComboBox* liste(CGasWiz& w, const char* name) { return w.findChild<CComboBox*>(QLatin1String(name)); }
    static bool weiter_erlaubt(CGasWiz& w) { return w.button(QWizard::NextButton)->isEnabled(); }
    // The first page is shown as it is at exec().
    static void zeige(CGasWiz& w)
    {
        // show() followed by one round of event handling brings up the first page without entering
        // exec(), so the test keeps control and can go on calling the wizard.
        w.show();
        QApplication::processEvents();
    }

    // The table description, so that the networks keep their fields.
    orvesta::test::CGasTestZugriff fzugriff;
    // QTemporaryDir deletes its directory when the fixture is destroyed. That comes after
    // TearDown(), so the working directory has already moved elsewhere by then.
    QTemporaryDir farbeit;
    QString falter_ordner;
    QString falter_pfad;
    QString falter_evu;
};

TEST_F(GasExportAssistent, UngueltigeArtSchliesstSichSelbst)
{
    // One network is present so that the abort below can only come from the kind number and not
    // from an empty store.
    netz("4711", "01", 2020);
    // 99 and 200 are the direct neighbours of the permitted range 100 to 199.
    for (int art : {99, 200}) {
        // The log capture has to exist before the wizard, since the message is written while the
        // wizard is constructed.
        CLogMitschnitt log;
        CGasWiz w(nullptr, art);
        EXPECT_TRUE(w.ist_abgebrochen()) << art;
        EXPECT_TRUE(log.zeilen.contains(QStringLiteral("ERROR|CGasWiz: ungültige Art-Kennziffer (%1)! Zulässig (100 - 199)")
                                            .arg(art)))
            << log.zeilen.join('\n').toStdString();
        // exec() ends by itself, rejected, without any click.
        QTimer::singleShot(2000, &w, [&w]() { static_cast<QDialog&>(w).done(5); });
        // Were exec() to stay open, the timer above would end it after two seconds with result 5,
        // and the comparison would fail instead of the test hanging. The cast to QDialog is needed
        // there because QWizard declares done() as protected; the virtual call still reaches the
        // wizard.
        EXPECT_EQ(w.exec(), QDialog::Rejected) << art;
    }
    // Both ends of the range belong to it, so neither 100 nor 199 may abort.
    for (int art : {100, 199}) {
        CGasWiz w(nullptr, art);
        EXPECT_FALSE(w.ist_abgebrochen()) << art;
    }
}

TEST_F(GasExportAssistent, OhneNetzeWarntUndBrichtAb)
{
    // The warning comes up during construction, so the object that answers and records message
    // boxes must be in place first.
    CBoxAntworten boxen;
    CGasWiz w(nullptr, CGasWiz::ART_ERHEBUNGSBOGEN);
    EXPECT_TRUE(w.ist_abgebrochen());
    EXPECT_TRUE(boxen.texte().contains(QStringLiteral("Es sind keine Berichtjahre vorhanden")));
}

TEST_F(GasExportAssistent, KopierenHatNurDieJahresseite)
{
    // The store is empty here, yet the copy kind does not abort: unlike the survey kind it takes
    // its year from a spin box and needs no existing networks.
    CGasWiz w(nullptr, CGasWiz::ART_VORJAHR_KOPIEREN);
    ASSERT_FALSE(w.ist_abgebrochen());
    zeige(w);
    const int heute = QDate::currentDate().year();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Gas-Netzdaten Kopieren"));
    EXPECT_EQ(w.findChild<QSpinBox*>(QStringLiteral("fjahrSpinn"))->value(), heute);
    // isHidden() tells whether the widget itself was hidden, which is what separates the spin box
    // of this kind from the year list of the other.
    EXPECT_FALSE(w.findChild<QSpinBox*>(QStringLiteral("fjahrSpinn"))->isHidden());
    EXPECT_TRUE(liste(w, "fjahrCombo")->isHidden());
    EXPECT_TRUE(liste(w, "fEVUCombo")->isHidden());
    EXPECT_TRUE(liste(w, "fnetznrCombo")->isHidden());
    // With a single page the wizard is on its last page at once, which is why Finish is already
    // there and enabled.
    EXPECT_EQ(w.pageIds(), QList<int>{ui_meldungwiz::SEITE_JAHR});
    QAbstractButton* fertig = w.button(QWizard::FinishButton);
    EXPECT_EQ(fertig->text(), QStringLiteral("Kopieren"));
    EXPECT_TRUE(fertig->isEnabled());
    EXPECT_TRUE(pruefe_texte_passen(&w));
    // QPixmap::save() does not create directories, so the path has to be made first.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas"));
    EXPECT_TRUE(w.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas/gas_export_kopieren.png")));

    // Another year typed in is the one handed back.
    w.findChild<QSpinBox*>(QStringLiteral("fjahrSpinn"))->setValue(heute - 3);
    // click() runs the connected slots before it returns, so the result can be read on the next
    // line without an event loop.
    fertig->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(w.gib_berichtsjahr(), heute - 3);
    // This kind never passes a file page, so no output file may be handed back.
    EXPECT_TRUE(w.gib_ausgabedatei().isEmpty());
}

// Years are given relative to today so that the cases do not age. In 2025 the case {-6, -3}
// creates 2019 and 2022; 2024 is missing, so 2019 is expected.
struct SJahrFall {
    std::vector<int> jahre;  // offsets from the current year
    // Expected preselected year, again as an offset from the current year.
    int vorwahl;
    bool liste_an;
};

// Deriving from the fixture as well as from the parameter interface gives each case the same
// emptied store and restored settings.
class GasExportJahre : public GasExportAssistent, public ::testing::WithParamInterface<SJahrFall> {};

// The previous year when present, else the smallest; one year disables the
// list.
TEST_P(GasExportJahre, WaehltJahrVor)
{
    const int heute = QDate::currentDate().year();
    for (int d : GetParam().jahre) netz("4711", "01", heute + d);
    CGasWiz w(nullptr, CGasWiz::ART_ERHEBUNGSBOGEN);
    ASSERT_FALSE(w.ist_abgebrochen());
    zeige(w);
    EXPECT_EQ(liste(w, "fjahrCombo")->currentText(), QString::number(heute + GetParam().vorwahl));
    EXPECT_EQ(liste(w, "fjahrCombo")->isEnabled(), GetParam().liste_an);
    // The year handed back must already agree with the preselected list entry, before the user has
    // touched anything.
    EXPECT_EQ(w.gib_berichtsjahr(), heute + GetParam().vorwahl);
}

// The cases cover a run of years that includes the previous one, a single year, and two years
// without the previous one.
INSTANTIATE_TEST_SUITE_P(Jahre, GasExportJahre,
                         ::testing::Values(SJahrFall{{-5, -4, -3, -2, -1}, -1, true},
                                           SJahrFall{{-5}, -5, false}, SJahrFall{{-6, -3}, -6, true}));

TEST_F(GasExportAssistent, ErhebungsbogenBetreiberNetzeUndDatei)
{
    // The previous year is preselected when present, so these networks are the ones shown although
    // an older year exists as well.
    const int jahr = QDate::currentDate().year() - 1;
    netz("0815", "01", jahr, "");
    netz("4711", "01", jahr, "");
    netz("4711", "02", jahr, "");
    netz("4711", "03", jahr, "B7");
    // This operator has a network in the year before only and must therefore be missing from the
    // operator list below.
    netz("9999", "01", jahr - 1, "X");
    // Operator 0815 gets no name, so its entry is the number and the separating blank alone: "0815
    // ".
    CGasNetze::setze_netzbetreibername(CQString("4711"), CQString("Stadtwerke"));
    gib_sv_gas_evu_zuletzt_verwendet().setze_qwert(CQString("4711"));

    CGasWiz w(nullptr, CGasWiz::ART_ERHEBUNGSBOGEN);
    ASSERT_FALSE(w.ist_abgebrochen());
    zeige(w);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("(ehemaliger) BNetzA Excel-Gaserhebungsbogen"));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("fnetznrLabel"))->text(), QStringLiteral("BNetzA-Nr. Netz"));
    // Operators of the chosen year only; the preferred one preselected.
    EXPECT_EQ(eintraege(liste(w, "fEVUCombo")), (QStringList{"0815 ", "4711 Stadtwerke"}));
    EXPECT_EQ(liste(w, "fEVUCombo")->currentText(), QStringLiteral("4711 Stadtwerke"));
    EXPECT_TRUE(liste(w, "fEVUCombo")->isEnabled());
    // Two networks without BNetzA number count once as "1".
    EXPECT_EQ(eintraege(liste(w, "fnetznrCombo")), (QStringList{"1", "B7"}));
    EXPECT_TRUE(weiter_erlaubt(w));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("LfileName"))->text(),
              QDir(farbeit.path()).absolutePath() + QStringLiteral("/erhebungsbogen_gas.xlsx"));
    EXPECT_TRUE(pruefe_texte_passen(&w));
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas"));
    EXPECT_TRUE(w.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas/gas_export_erhebungsbogen.png")));

    // The other operator has one network: its list is disabled.
    CComboBox* evu = liste(w, "fEVUCombo");
    // setCurrentIndex() does not emit textActivated(), which Qt reserves for a choice by the user.
    // The test emits it itself so that the wizard refills the network list for the new operator.
    evu->setCurrentIndex(0);
    emit evu->textActivated(evu->currentText());
    // Only the number is handed back, without the blank and the name that the list entry carries.
    EXPECT_EQ(w.gib_netzbetreiber_nr(), CQString("0815"));
    EXPECT_EQ(eintraege(liste(w, "fnetznrCombo")), QStringList{"1"});
    EXPECT_FALSE(liste(w, "fnetznrCombo")->isEnabled());

    w.next();
    EXPECT_EQ(w.currentId(), ui_meldungwiz::SEITE_DATEI);
    QAbstractButton* fertig = w.button(QWizard::FinishButton);
    EXPECT_EQ(fertig->text(), QStringLiteral("Export"));
    EXPECT_TRUE(fertig->isEnabled());
    fertig->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(w.gib_berichtsjahr(), jahr);
    EXPECT_EQ(w.gib_netznummer(), CQString("1"));
}

TEST_F(GasExportAssistent, ErhebungsbogenPfadAusEinstellung)
{
    // A single network is enough to keep the survey kind from aborting; its year plays no part in
    // the path.
    netz("4711", "01", 2019);
    const QString pfad = QDir(farbeit.path()).absoluteFilePath(QStringLiteral("eigener.xlsx"));
    gib_sv_gas_dirs_experhebung().setze_qwert(CQString(pfad));
    CGasWiz w(nullptr, CGasWiz::ART_ERHEBUNGSBOGEN);
    zeige(w);
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("LfileName"))->text(), pfad);
    // The stored path replaces the default proposal as a whole and is available from the wizard as
    // well as on its label.
    EXPECT_EQ(w.gib_ausgabedatei(), CQString(pfad));
}

// The gas module's command gets the choices through the registered service.
TEST_F(GasExportAssistent, DienstGibtWahlZurueck)
{
    // The service table is shared by the process. It is copied before the registration changes it
    // and written back at the end.
    const SGasBefehlsDienste alt = gib_gas_befehlsdienste();
    registriere_gas_exportassistent();
    ASSERT_TRUE(gib_gas_befehlsdienste().gas_assistent);
    const int heute = QDate::currentDate().year();
    // The service call below blocks until its wizard closes, so the click has to be scheduled
    // beforehand. The wizard is created inside the service, hence the search through the top-level
    // widgets for a visible one.
    QTimer::singleShot(50, []() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* wiz = qobject_cast<CGasWiz*>(w); wiz && wiz->isVisible())
                wiz->button(QWizard::FinishButton)->click();
    });
    const SGasAssistentErgebnis wahl = gib_gas_befehlsdienste().gas_assistent(nullptr, CGasWiz::ART_VORJAHR_KOPIEREN);
    EXPECT_TRUE(wahl.angenommen);
    EXPECT_EQ(wahl.jahr, static_cast<unsigned>(heute));

    // Rejected: nothing handed back.
    const SGasAssistentErgebnis nichts = gib_gas_befehlsdienste().gas_assistent(nullptr, 99);
    // Kind 99 is outside the permitted range, so the wizard rejects itself and the call returns
    // without any click being scheduled.
    EXPECT_FALSE(nichts.angenommen);
    gib_gas_befehlsdienste() = alt;
}

}  // namespace
