// The data export wizard: the choices handed to the exporters per kind, the
// checks of "Alle Netzbetreiber", safe output names, the VUV number, the
// form's texts.
#include "tests/zevav/bna/bna_testdaten.h"
#include "tests/support/formpruefung.h"

#include "foundation/gui/covmisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/verzeichnisse.h"
#include "zevav/bna/cdecgwiz.h"
#include "zevav/model/netzregeln.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

using namespace bna_test;

namespace {

// Drives the export wizard CdEcgWiz through its check boxes and fields and reads back what it
// would export. The fixture saves the program-wide working folder, customer version, VUV number
// and export path and puts them back at the end, so a test may change them. A wizard test fills
// the shared networks and faults with zwei_betreiber, then builds the wizard for one kind number
// and shows it. After that, weiter tells whether the current page lets the user go on, meldung
// gives the visible complaint, and gib_exportauswahl yields year, operator and file.
class DatenexportAssistent : public BnaTest {
protected:
    // The old values are read in the initializer list, before the body overwrites the first of
    // them; the destructor relies on that.
    DatenexportAssistent()
        : falter_ordner(gib_arbeitsverzeichnis_global_dir().absolutePath()),
          falte_version(gib_ovmisc_kundenversion()),
          falte_vuv(gib_sv_orvesta_zevav_vuv_netzbetreibernummer().gib_wert()),
          falter_ecg(gib_sv_privat_dirs_expecg().gib_wert())
    {
        setze_arbeitsverzeichnis_global(farbeit.path());
        setze_einstellung_wert("/Orvesta/evu_zuletzt_verwendet", std::string());
        loesche_netzregeln();
    }
    // The body runs before the members are destroyed, so the working folder points back to the old
    // place before farbeit removes its temporary folder.
    ~DatenexportAssistent() override
    {
        setze_arbeitsverzeichnis_global(falter_ordner);
        setze_kundenversion(falte_version);
        gib_sv_orvesta_zevav_vuv_netzbetreibernummer().setze_wert(falte_vuv);
        gib_sv_privat_dirs_expecg().setze_wert(falter_ecg);
        loesche_netzregeln();
    }

    // Networks of the year before last for two operators, outside (FNN) or
    // inside (OE) the OE schemas, each with one checked relevant fault.
    void zwei_betreiber(int schema)
    {
        fjahr = QDate::currentDate().year() - 2;
        // The order matters: 0815 is the operator the tests expect without a click, and 4711 comes
        // last, so fstoerungen.back() is its fault.
        for (const char* evu : {"0815", "4711"}) {
            auto n = netz(2, "1", "1", static_cast<uint32_t>(fjahr), evu, 1);
            n->schluessel.evunummer = CQString(evu);
            n->fschema = schema;
            // Values that pass the rule set of the schema.
            n->addiere_vdn_netzwert(0, 10);
            for (int i : {2, 4, 5, 6}) n->addiere_vdn_netzwert(i, 0);
            n->addiere_vdn_netzwert(3, 50);
            n->addiere_vdn_freileitungwert(0, 50);
            n->addiere_vdn_scheinleistungwert(5, 10);
            fnetze.push_back(n);
            stoerung(n, evu, zeit(fjahr, 3, 1, 10, 0), 600, 10, 0.5);
        }
    }

    // The name must exist in the form: findChild gives null otherwise, and the callers click the
    // result without a check.
    static QCheckBox* box(QWidget& w, const char* name) { return w.findChild<QCheckBox*>(QLatin1String(name)); }
    static bool weiter(CdEcgWiz& w) { return w.currentPage() && w.currentPage()->isComplete(); }
    // A hidden label counts as no message, whatever text it still holds. isHidden is true only for
    // a label that was itself hidden, not for one whose window is not shown yet.
    static QString meldung(QWidget& w)
    {
        auto* l = w.findChild<QLabel*>(QStringLiteral("error_text"));
        return l && !l->isHidden() ? l->text() : QString();
    }
    QString pfad(const QString& name) const { return QDir(farbeit.path()).absoluteFilePath(name); }

    QTemporaryDir farbeit;
    QString falter_ordner;
    unsigned falte_version;
    std::string falte_vuv;
    std::string falter_ecg;
    // Stays 0 until zwei_betreiber runs, so expected file names may be built from it only
    // afterwards.
    int fjahr = 0;
    std::vector<std::shared_ptr<CGGDatensatz>> fnetze;
};

// One row of the table below. alle_nb and alle_jahre are clicks, not states, so a row counts on
// both boxes starting unticked.
struct SAuswahlFall {
    int art;
    unsigned kundenversion;
    bool alle_nb;
    bool alle_jahre;
    bool jahr_0;           // year handed back is 0
    const char* auswahl;   // operator handed to the exporter
    const char* datei;     // %1 the year
};

// GoogleTest prints a failing row with this, for instance "Art 13 alle NB alle Jahre". It must
// stay in the namespace of SAuswahlFall to be found.
std::ostream& operator<<(std::ostream& os, const SAuswahlFall& f)
{
    return os << "Art " << f.art << (f.alle_nb ? " alle NB" : "") << (f.alle_jahre ? " alle Jahre" : "");
}

class ExportAuswahl : public DatenexportAssistent, public ::testing::WithParamInterface<SAuswahlFall> {};

TEST_P(ExportAuswahl, UebergibtJahrBetreiberUndDatei)
{
    const SAuswahlFall& f = GetParam();
    setze_kundenversion(f.kundenversion);
    // Kinds 9 and 10 get networks with schema 2, the other kinds of the table schema 0.
    zwei_betreiber(f.art == 9 || f.art == 10 ? 2 : 0);
    CdEcgWiz w(nullptr, Qt::WindowFlags(), f.art);
    ASSERT_TRUE(w.ist_ok());
    w.show();
    QApplication::processEvents();
    if (f.alle_jahre) box(w, "AlleJahrecheckBox")->click();
    if (f.alle_nb) box(w, "AlleNBcheckBox")->click();
    EXPECT_TRUE(weiter(w)) << meldung(w);
    const SExportAuswahl a = gib_exportauswahl(w);
    EXPECT_EQ(a.jahr, f.jahr_0 ? 0u : static_cast<unsigned>(fjahr));
    EXPECT_EQ(QString(a.auswahl), QString::fromLatin1(f.auswahl));
    // The year is put in only where the row has %1: with fjahr 2024, "0815_%1_netze.xml" becomes
    // "0815_2024_netze.xml", while "netze.xml" stays as it is. Either way the file lies in the
    // working folder.
    EXPECT_EQ(QString(a.datei), pfad(QString::fromLatin1(f.datei).replace(QStringLiteral("%1"), QString::number(fjahr))));
}

// With all operators, kinds 1, 2 and 9 hand over "0000", also as the start of the file name, but
// 13 and 14 an empty selection. Kinds 13 and 14 use a fixed file name, and only "alle Jahre" turns
// their year into 0: kind 14 with all operators alone keeps fjahr.
INSTANTIATE_TEST_SUITE_P(
    Arten, ExportAuswahl,
    ::testing::Values(SAuswahlFall{1, 0, false, false, false, "0815", "0815_%1_netze.xml"},
                      SAuswahlFall{1, 9, true, false, false, "0000", "0000_%1_netze.xml"},
                      SAuswahlFall{2, 79, true, false, false, "0000", "0000_%1_stoerungen.xml"},
                      SAuswahlFall{2, 0, false, false, false, "0815", "0815_%1_stoerungen.xml"},
                      SAuswahlFall{9, 9, true, false, false, "0000", "0000_%1_netze.xml"},
                      SAuswahlFall{10, 0, false, false, false, "0815", "0815_%1_stoerungen.xml"},
                      SAuswahlFall{13, 0, false, false, false, "0815", "netze.xml"},
                      SAuswahlFall{13, 0, true, true, true, "", "netze.xml"},
                      SAuswahlFall{14, 0, true, false, false, "", "stoerungen.xml"},
                      SAuswahlFall{14, 0, false, true, true, "0815", "stoerungen.xml"}));

// "Alle Netzbetreiber" exports every operator, so a faulty fault of an
// operator not selected in the list must stop it.
TEST_F(DatenexportAssistent, AlleNetzbetreiberPrueftJedenBetreiber)
{
    setze_kundenversion(9);
    zwei_betreiber(0);
    fstoerungen.back()->setze_pruefstatus_vdn(2);  // operator 4711
    CdEcgWiz w(nullptr, Qt::WindowFlags(), 2);
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(weiter(w)) << meldung(w);  // 0815 alone is correct
    box(w, "AlleNBcheckBox")->click();
    EXPECT_FALSE(weiter(w));
    EXPECT_TRUE(meldung(w).contains(QStringLiteral("mindestens eine Störung fehlerhaft"))) << meldung(w);
    // The second click unticks the box. The refusal must go with it, which shows that the check
    // runs anew at each change.
    box(w, "AlleNBcheckBox")->click();
    EXPECT_TRUE(weiter(w)) << meldung(w);
}

TEST_F(DatenexportAssistent, DateiteilAusBetreibernummer)
{
    // Letters, digits and hyphens stay; each other character becomes one hyphen, so the length is
    // kept: "../.." has five characters and gives five hyphens.
    const struct {
        const char* nummer;
        const char* teil;
    } faelle[] = {{"0815", "0815"}, {"A-12b", "A-12b"}, {"../..", "-----"}, {"a/b\\c", "a-b-c"}, {"x y.z", "x-y-z"}};
    for (const auto& f : faelle)
        EXPECT_EQ(QString(gib_dateiteil_netzbetreiber(CQString(f.nummer))), QString::fromLatin1(f.teil)) << f.nummer;
}

TEST_F(DatenexportAssistent, DateiAusFremderNummerBleibtImOrdner)
{
    zwei_betreiber(0);
    for (auto& n : fnetze) n->schluessel.evunummer = CQString("../../etc");
    // The faults get the key of the changed network, so that networks and faults agree on the odd
    // operator number.
    for (auto& s : fstoerungen) s->setze_schluessel(fnetze.front()->schluessel);
    CdEcgWiz w(nullptr, Qt::WindowFlags(), 1);
    w.show();
    QApplication::processEvents();
    const QFileInfo datei(QString(gib_exportauswahl(w).datei));
    EXPECT_EQ(datei.absolutePath(), QDir(farbeit.path()).absolutePath());
    // "../../etc" has six dots and slashes before "etc", hence six hyphens. With no separator
    // left, the name cannot lead out of the folder.
    EXPECT_EQ(datei.fileName(), QStringLiteral("------etc_%1_netze.xml").arg(fjahr));
}

TEST_F(DatenexportAssistent, VuvNummerDreistellig)
{
    zwei_betreiber(2);
    gib_sv_orvesta_zevav_vuv_netzbetreibernummer().setze_wert("");
    CdEcgWiz w(nullptr, Qt::WindowFlags(), 0);
    ASSERT_TRUE(w.ist_ok());
    w.show();
    QApplication::processEvents();
    auto* feld = w.findChild<QLineEdit*>(QStringLiteral("fvuvnummerEdit"));
    ASSERT_TRUE(feld);
    // Too short, too long, three characters with a letter, and the one valid form: exactly three
    // digits, leading zeros included.
    const struct {
        const char* text;
        bool ok;
    } faelle[] = {{"7", false}, {"0071", false}, {"0a7", false}, {"007", true}};
    for (const auto& f : faelle) {
        feld->setText(QString::fromLatin1(f.text));
        // setText emits textChanged but not textEdited, so the slot is called by hand and the case
        // does not depend on which signal the form uses.
        w.slot_ecanummer(QString::fromLatin1(f.text));
        EXPECT_EQ(weiter(w), f.ok) << f.text << " " << meldung(w).toStdString();
        // The getter returns the typed text even while the page refuses it; callers must ask
        // isComplete first.
        EXPECT_EQ(QString(w.gib_vuv_netzbetreibernummer()), QString::fromLatin1(f.text));
    }
}

TEST_F(DatenexportAssistent, TextePassenUndBildschirmfoto)
{
    zwei_betreiber(2);
    gib_sv_orvesta_zevav_vuv_netzbetreibernummer().setze_wert("007");
    CdEcgWiz w(nullptr, Qt::WindowFlags(), 0);
    ASSERT_TRUE(w.ist_ok());
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Erhebung der VUV Ausfall- und Störungsdaten"));
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&w));
    // QPixmap::save creates no folders, so the target folder has to exist before the picture is
    // written.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    EXPECT_TRUE(w.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/datenexport_assistent.png")));
}

// RAE only: the network check is skipped and only RAE faults count; none is
// a hint, not a refusal. A faulty network stops the full survey only.
TEST_F(DatenexportAssistent, NurRaeZaehltNurRaeStoerungen)
{
    zwei_betreiber(2);
    gib_sv_orvesta_zevav_vuv_netzbetreibernummer().setze_wert("007");
    for (auto& n : fnetze) n->addiere_vdn_netzwert(0, -30);  // fires a network rule
    for (auto& st : fstoerungen) st->setze_erfassungsmodus_nr(2);  // without an RAE text
    CdEcgWiz w(nullptr, Qt::WindowFlags(), 0);
    w.show();
    QApplication::processEvents();
    EXPECT_FALSE(weiter(w));
    EXPECT_TRUE(meldung(w).contains(QStringLiteral("mindestens ein Netz fehlerhaft"))) << meldung(w);
    // For kind 0 this box does not stand for all years: it switches to RAE only, as ist_nur_rae
    // shows on the next line.
    box(w, "AlleJahrecheckBox")->click();
    EXPECT_TRUE(w.ist_nur_rae());
    EXPECT_TRUE(weiter(w)) << meldung(w);
    // The page is complete and still shows a text, so a message alone does not mean that the
    // wizard refuses.
    EXPECT_TRUE(meldung(w).contains(QStringLiteral("keine relevanten Störungen"))) << meldung(w);
}

TEST_F(DatenexportAssistent, VuvPfadWirdBeimAnnehmenGemerkt)
{
    zwei_betreiber(2);
    gib_sv_orvesta_zevav_vuv_netzbetreibernummer().setze_wert("007");
    const QString datei = pfad(QStringLiteral("vuv.xlsx"));
    // Has to be set before the wizard is built, which takes its suggested file from here.
    gib_sv_privat_dirs_expecg().setze_wert(datei.toStdString());
    CdEcgWiz w(nullptr, Qt::WindowFlags(), 0);
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(QString(gib_exportauswahl(w).datei), datei);
    // Overwritten once the wizard has taken the path, so the value found at the end can only have
    // been written by accept().
    gib_sv_privat_dirs_expecg().setze_wert("");
    w.accept();
    EXPECT_EQ(w.result(), int(QDialog::Accepted));
    EXPECT_EQ(QString::fromStdString(gib_sv_privat_dirs_expecg().gib_wert()), datei);
}

}  // namespace
