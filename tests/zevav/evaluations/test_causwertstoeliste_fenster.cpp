// The fault-list window opened as the module's fault-list command opens it,
// filled from a fixture year: its table as CSV against the kept expected
// file, its texts, and the settings panel of the window as it starts.
#include "stoeliste_testhilfe.h"

#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/auswertungstypen.h"
#include "zevav/evaluations/czevavawinterface.h"
#include "zevav/evaluations/causwertungcontrol.h"
#include "zevav/evaluations/stoeliste_anbindung.h"

#include "evaluations/auto/cbasisauswertkonf.h"
#include "evaluations/cbasisauswertungabstraktion.h"
#include "evaluations/cbasisauswertungcontrol.h"
#include "evaluations/cbasisawinterface.h"
#include "evaluations/cbasisauswertungeinstellungen.h"
#include "evaluations/cbasisauswertungpresentation.h"
#include "evaluations/widgets/csplittwidget.h"
#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/ctable.h"
#include "tests/support/formpruefung.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QMdiArea>
#include <QPointer>

using namespace stoeliste_test;

namespace {

// The model filled from the rows computed here, without the service.
class CLokaleAbstraktion : public CBasisAuswertungAbstraktion {
public:
    bool fuelle_lokal() { return uebernimm_ergebnis(); }
};

QMdiArea* test_mdi()
{
    static QMdiArea* mdi = [] {
        auto* m = new QMdiArea();
        m->resize(1200, 700);
        m->show();
        return m;
    }();
    return mdi;
}

// A fixture year: two networks of 2024 and one of 2023, five faults.
void fixture(CFaelle& f)
{
    auto n1 = f.netz("10042", "N1", 2024, 2, 1);
    n1->setze_beschreibung(CQString("Süd"));
    auto n2 = f.netz("10042", "N2", 2024, 0, 2);
    auto alt = f.netz("10042", "N1", 2023, 2, 3);
    f.stoerung(n1, "2024-003", "12.05.2024 08:15:00").setze_unterbrechung(1);
    f.stoerung(n1, "2024-001", "03.01.2024 22:40:00").setze_unterbrechung(0);
    f.stoerung(n2, "2024-002", "17.02.2024 11:00:00");
    f.stoerung(alt, "2023-009", "30.12.2023 23:59:00");
    f.stoerung(nullptr, "ohne Netz", "01.06.2024 12:00:00");
}

// The table as CSV: the headings the column bookkeeping gives, then one
// line per row in key order.
QString als_csv(CAuswertStoeliste& liste)
{
    QStringList zeilen;
    QStringList koepfe;
    for (const CQString& k : liste.name_vector) koepfe << QString(k).replace(QLatin1Char('\n'), QLatin1Char(' '));
    zeilen << koepfe.join(QLatin1Char(';'));
    for (const auto& z : zeilen_von(liste)) {
        QStringList zellen;
        for (const QVariant& v : z) zellen << v.toString();
        zeilen << zellen.join(QLatin1Char(';'));
    }
    return zeilen.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// The window in a 1500 x 650 frame of the work area, as a user has it.
void zeige_im_rahmen(CBasisAuswertungPresentation* fenster)
{
    test_mdi()->resize(1600, 900);
    QWidget* rahmen = fenster->parentWidget() ? fenster->parentWidget() : fenster;
    rahmen->resize(1500, 650);
    rahmen->show();
    fenster->show();
    QApplication::processEvents();
}

// The visible widgets of a grid, each with its rectangle in the panel.
QList<QPair<QWidget*, QRect>> sichtbare_felder(QGridLayout* grid, QWidget* panel)
{
    QList<QPair<QWidget*, QRect>> felder;
    for (int i = 0; grid && i < grid->count(); ++i) {
        QWidget* w = grid->itemAt(i)->widget();
        if (!w || !w->isVisibleTo(panel)) continue;
        felder.append({w, QRect(w->mapTo(panel, QPoint(0, 0)), w->size())});
    }
    return felder;
}

// The window of the menu command as it starts; not computed.
CBasisAuswertungPresentation* starte_fenster(QWidget& haupt)
{
    if (!starte_stoerungsliste(CAuswertStoeliste::gib_konf_stoerungsliste(), 1, false, true, false)) return nullptr;
    auto* control = haupt.findChild<CBasisAuswertungControl*>();
    return control ? qobject_cast<CBasisAuswertungPresentation*>(control->gib_presentation()) : nullptr;
}

class StoelisteFenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixture(ffaelle);
        setze_mdi_bereich(test_mdi());
        fhaupt_vorher = gib_hauptwidget();
        setze_hauptwidget(&fhaupt);
    }
    void TearDown() override
    {
        // A registered evaluation takes its control with it.
        for (CBasisAuswertungControl* c : fhaupt.findChildren<CBasisAuswertungControl*>()) {
            QPointer<CBasisAuswertungControl> control(c);
            CBasisAuswertungen* auswertung = c->gib_auswertung();
            const bool registriert = auswertung && auswertung->ist_registriert();
            delete auswertung;
            if (!registriert && control) delete control.data();
        }
        test_mdi()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setze_mdi_bereich(nullptr);
        setze_hauptwidget(fhaupt_vorher);
    }
    CFaelle ffaelle;
    QWidget fhaupt;
    QWidget* fhaupt_vorher = nullptr;
};

// The menu command's start: the fault list of method 1 in mode 1, titled by
// its name.
TEST_F(StoelisteFenster, StartAusDemMenue)
{
    ASSERT_TRUE(ist_auswertungsklasse_registriert(1));
    ASSERT_TRUE(starte_stoerungsliste(CAuswertStoeliste::gib_konf_stoerungsliste(), 1, false, true, false));
    auto* control = fhaupt.findChild<CBasisAuswertungControl*>();
    ASSERT_TRUE(control);
    auto* liste = qobject_cast<CAuswertStoeliste*>(control->gib_auswertung());
    ASSERT_TRUE(liste);
    EXPECT_EQ(liste->fawmode, 1);
    EXPECT_EQ(QString(liste->gib_titel()), QStringLiteral("Störungsliste"));
    EXPECT_EQ(QString(liste->gib_auswerteevu()), QStringLiteral("Alle"));
    // Not a configuration: nothing starts.
    EXPECT_FALSE(starte_stoerungsliste(CQString("1;zu;kurz"), 1, false, true, false));
    EXPECT_EQ(fhaupt.findChildren<CBasisAuswertungControl*>().size(), 1);
}

// More settings than the frame is high: the panel scrolls, and no row is
// squashed into its neighbour.
TEST_F(StoelisteFenster, EinstellungenRollenStattZuUeberlappen)
{
    CBasisAuswertungPresentation* fenster = starte_fenster(fhaupt);
    ASSERT_TRUE(fenster);
    zeige_im_rahmen(fenster);
    CBasisAuswertungEinstellungen* panel = fenster->gib_einstellungen();
    ASSERT_TRUE(panel);
    ASSERT_GE(panel->gib_setting_anzahl(), 10);
    QList<QPair<QWidget*, QRect>> alle;
    for (QGridLayout* grid : {panel->groupAuswertungLayout, panel->groupSettingLayout, panel->groupVariationLayout}) {
        for (const auto& [w, r] : sichtbare_felder(grid, panel)) {
            EXPECT_GE(r.height(), w->minimumSizeHint().height()) << w->objectName().toStdString();
            alle.append({w, r});
        }
    }
    for (QGroupBox* box : {panel->groupBox, panel->settingBox, panel->variBox})
        if (box->isVisibleTo(panel)) alle.append({box, QRect(box->mapTo(panel, QPoint(0, 0)), box->size())});
    ASSERT_GE(alle.size(), 20);
    for (int i = 0; i < alle.size(); ++i)
        for (int j = i + 1; j < alle.size(); ++j) {
            if (alle[i].first->isAncestorOf(alle[j].first) || alle[j].first->isAncestorOf(alle[i].first)) continue;
            EXPECT_FALSE(alle[i].second.intersects(alle[j].second))
                << alle[i].first->objectName().toStdString() << " / " << alle[j].first->objectName().toStdString();
        }
    // The panel is taller than its room: it scrolls.
    auto* bereich = qobject_cast<QScrollArea*>(panel->parentWidget() ? panel->parentWidget()->parentWidget() : nullptr);
    ASSERT_TRUE(bereich);
    EXPECT_GT(bereich->verticalScrollBar()->maximum(), 0);
    EXPECT_GT(panel->height(), bereich->viewport()->height());
    EXPECT_EQ(fenster->gib_splitter()->gib_links(), panel);
    // Hidden by the splitter, the scroll area goes with the panel.
    fenster->gib_splitter()->verberge_links(true);
    EXPECT_FALSE(bereich->isVisible());
    fenster->gib_splitter()->verberge_links(false);
    EXPECT_TRUE(bereich->isVisible());
    orvesta::test::pruefe_texte_passen(fenster);
}

// The evaluation choice of the started window offers the module's types,
// the fault list chosen.
TEST_F(StoelisteFenster, AuswahlBietetDieTypenDesModuls)
{
    // The names come from the module's evaluation interface, as at its start.
    CBasisAWInterface* vorher = gib_aw_interface();
    aktiviere_zevav_auswertung();
    struct SZurueck {
        CBasisAWInterface* i;
        ~SZurueck() { setze_aw_interface(i); }
    } zurueck{vorher};
    CBasisAuswertungPresentation* fenster = starte_fenster(fhaupt);
    ASSERT_TRUE(fenster);
    CComboBox* combo = fenster->gib_auswertungscombo();
    ASSERT_TRUE(combo);
    const QList<int> typen = gib_auswertungstypen();
    ASSERT_TRUE(typen.contains(1));
    EXPECT_EQ(combo->count(), typen.size());
    EXPECT_EQ(fenster->gib_typmap().value(combo->currentIndex(), -1), 1);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Störungsliste"));
}

TEST_F(StoelisteFenster, MenuelisteAusFixtureJahr)
{
    auto* control = new CAuswertungControl(&fhaupt, CQString("CAuswertungControl"), false);
    auto* liste = new CAuswertStoeliste(nullptr, CQString());
    liste->setze_steuerung(control);
    control->setze_auswertung(liste, 1);
    std::unique_ptr<CBasisAuswertKonf> konf(konf_from_string(CAuswertStoeliste::gib_konf_stoerungsliste()));
    ASSERT_TRUE(konf);
    liste->setze_auswertungsname(konf->gib_name());
    ASSERT_TRUE(liste->uebernehme_konfiguration(konf.get()));
    liste->setze_modus(1);
    liste->setze_jahr(2024);
    liste->setze_auswerteevu(CQString("Alle"));
    ASSERT_TRUE(liste->auswerten());
    EXPECT_EQ(liste->num_of_rows, 3);

    const QString csv = als_csv(*liste);
    const QString datei = QString::fromStdString(orvesta::test::quellpfad("tests/zevav/evaluations/daten/stoeliste_menue_2024.csv"));
    if (qEnvironmentVariableIsSet("ORVESTA_ERWARTET_SCHREIBEN")) {
        QFile neu(datei);
        ASSERT_TRUE(neu.open(QIODevice::WriteOnly | QIODevice::Truncate));
        neu.write(csv.toUtf8());
    }
    QFile erwartet(datei);
    ASSERT_TRUE(erwartet.open(QIODevice::ReadOnly)) << datei.toStdString();
    EXPECT_EQ(csv, QString::fromUtf8(erwartet.readAll())) << csv.toStdString();

    auto* fenster = qobject_cast<CBasisAuswertungPresentation*>(control->gib_presentation());
    ASSERT_TRUE(fenster);
    CLokaleAbstraktion abstraktion;
    abstraktion.setze_auswertung(liste);
    ASSERT_TRUE(abstraktion.fuelle_lokal());
    abstraktion.uebertrage_in_tabelle(fenster->gib_tabelle());
    // The window sits in a sub-window of the work area.
    test_mdi()->resize(1600, 900);
    QWidget* rahmen = fenster->parentWidget() ? fenster->parentWidget() : fenster;
    rahmen->resize(1500, 650);
    fenster->show();
    QApplication::processEvents();
    // The screenshot is the window started the real way, computed by the
    // server (tests/zevav/evaluations/server).
    orvesta::test::pruefe_texte_passen(fenster);
}

}  // namespace
