// The network form's report button: the report viewer opens with the
// network's report; a virtual network gets none.
#include "tests/zevav/master/netzform_testhilfe.h"

#include "tests/support/testhilfen.h"
#include "zevav/master/cnetzbuttons.h"
#include "zevav/master/netzform_registrierung.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/netzliste.h"

#include "evaluations/cgbrowser.h"
#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

using netzform_test::CMdiHaupt;
using netzform_test::neues_netz;
using netzform_test::verarbeite;

namespace {

class NetzberichtKnopf : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(1);
        falt = gib_arbeitsverzeichnis_dir().absolutePath();
        setze_arbeitsverzeichnis(CQString(fverz.qpfad()));
        QFile::copy(QString::fromStdString(orvesta::test::quellpfad("support/netz.xsl")),
                    fverz.qpfad(QStringLiteral("netz.xsl")));
        gib_zevav_anbindung().erzeuge_netzform = nullptr;
        gib_zevav_anbindung().gib_formdatensatz = nullptr;
        registriere_netzform();
    }
    void TearDown() override
    {
        gib_netzliste().clear();
        gib_zevav_anbindung().erzeuge_netzform = nullptr;
        gib_zevav_anbindung().gib_formdatensatz = nullptr;
        setze_arbeitsverzeichnis(CQString(falt));
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }
    static QList<CGBrowserDiag*> betrachter(CMdiHaupt& haupt)
    {
        return haupt.fhaupt.findChildren<CGBrowserDiag*>(QString(), Qt::FindDirectChildrenOnly);
    }
    int fmodus = 0;
    QString falt;
};

}  // namespace

TEST_F(NetzberichtKnopf, OeffnetDenBerichtDesNetzes)
{
    CMdiHaupt haupt;
    auto netz = neues_netz(1, 2, 2010);
    netz->setze_beschreibung(CQString("Ring <Nord>"));
    gib_netzliste().push_back(netz);
    CNetzDat* form = haupt.oeffne(netz);
    ASSERT_NE(form, nullptr);
    auto* knopf = form->findChild<QPushButton*>(QStringLiteral("fnetzberichtButton"));
    ASSERT_NE(knopf, nullptr);
    ASSERT_TRUE(knopf->isEnabled());
    knopf->click();
    verarbeite();
    const QList<CGBrowserDiag*> fenster = betrachter(haupt);
    ASSERT_EQ(fenster.size(), 1);
    CGBrowserDiag* diag = fenster.front();
    EXPECT_TRUE(diag->isVisible());
    EXPECT_EQ(diag->windowTitle(), QStringLiteral("Netzbericht"));
    const std::string html = orvesta::test::lese_datei(diag->gib_browser()->gib_ausgabedatei().toStdString());
    EXPECT_NE(html.find("Bericht zum Netz 2010 0012"), std::string::npos) << html;
    EXPECT_NE(html.find("Ring &lt;Nord&gt;"), std::string::npos) << html;
    diag->resize(700, 600);
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    EXPECT_TRUE(diag->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/netzbericht.png")));
    delete diag;
}

TEST_F(NetzberichtKnopf, VirtuellesNetzOhneBericht)
{
    CMdiHaupt haupt;
    auto mutter = neues_netz(1, 2, 2010);
    gib_netzliste().push_back(mutter);
    auto v = std::make_shared<CGGDatensatzVirtuell>(mutter->schluessel, CQString("V1"), CQString("Teil"));
    v->setze_mutternetz(mutter);
    CNetzDat* form = haupt.oeffne(v, true);
    ASSERT_NE(form, nullptr);
    // The button is disabled for a virtual network; the slot itself also
    // refuses.
    QMetaObject::invokeMethod(form, "slot_netzbericht");
    verarbeite();
    EXPECT_TRUE(betrachter(haupt).isEmpty());
}
