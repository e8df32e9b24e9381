// Force majeure from a list's marked rows takes the fault's edit lock at
// the server first: a fault another user holds or changed is refused
// before anything is written; a failed write gives the lock back.
#include "tests/zevav/app/fenster_testhilfen.h"
#include "tests/zevav/app/modul_testhilfen.h"
#include "tests/zevav/db/client/testdienste.h"

#include "zevav/app/cux_zevav.h"
#include "zevav/app/stoeliste_registrierung.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/evaluations/stoeliste_anbindung.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/stromglobal.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"

#include "o2_ux_zevav.pb.h"

#include <QMdiSubWindow>

using orvesta::test::CMeldungsFaenger;
using orvesta::test::CTestHauptfenster;

namespace {

class ListenHgSperre : public ClientTest {
protected:
    ListenHgSperre()
        : fmodul(&fhaupt, &fhaupt, false), falt(gib_zevav_anbindung()), falte_liste(gib_stoeliste_anbindung())
    {
        fmodul.fmdi = fhaupt.fmdi;
        gib_zevav_anbindung().erzeuge_stoerungsform = [](QWidget* eltern, const CQString&, CStoerung*, int) {
            return new QWidget(eltern);
        };
        setze_kundenversion(1);
        setze_mit_datenbank(true);
        registriere_stoeliste(&fmodul);
        fs.setze_o(CQString("F1"));
        fs.setze_iddatenbank(5);
    }
    ~ListenHgSperre() override
    {
        for (QMdiSubWindow* f : fhaupt.fmdi->subWindowList()) delete f;
        gib_stoeliste_anbindung() = falte_liste;
        gib_zevav_anbindung() = falt;
        setze_mit_datenbank(fmit_datenbank);
        setze_kundenversion(falte_version);
    }
    bool setze()
    {
        return gib_stoeliste_anbindung().setze_hoehere_gewalt(&fs, CQString("1"), CQString("Orkan"));
    }
    static o2_zevav::MLockStoerungAntwort sperre(bool gelockt, bool modifiziert)
    {
        o2_zevav::MLockStoerungAntwort a;
        a.set_islocked(gelockt);
        a.set_modified(modifiziert);
        return a;
    }

    bool fmit_datenbank = mit_datenbank();
    unsigned falte_version = gib_ovmisc_kundenversion();
    CTestHauptfenster fhaupt;
    CUX_Zevav fmodul;
    SZevavAnbindung falt;
    SStoelisteAnbindung falte_liste;
    CStoerung fs;
};

TEST_F(ListenHgSperre, GesperrteOderGeaenderteStoerungBleibtUnberuehrt)
{
    for (const auto& [gelockt, modifiziert] : {std::pair{true, false}, std::pair{false, true}}) {
        SCOPED_TRACE(gelockt ? "gesperrt" : "geändert");
        dienste().antworte("lockStoerung", sperre(gelockt, modifiziert));
        const int geschrieben = dienste().anzahl("SchreibeStoerung");
        EXPECT_FALSE(setze());
        EXPECT_EQ(dienste().anzahl("SchreibeStoerung"), geschrieben);
        EXPECT_FALSE(fs.ist_hoehere_gewalt());
        EXPECT_TRUE(fs.gib_naturkatastrophe().isEmpty());
    }
}

TEST_F(ListenHgSperre, ErstDieSperreDannDasSchreiben)
{
    dienste().antworte("lockStoerung", sperre(false, false));
    dienste().antworte("SchreibeStoerung", o2_zevav::MSchreibeStoeAntwort());
    EXPECT_TRUE(setze());
    std::vector<std::string> folge;
    for (const STestAufruf& a : dienste().gib_aufrufe())
        if (a.methode == "lockStoerung" || a.methode == "SchreibeStoerung" || a.methode == "loescheLockStoerung")
            folge.push_back(a.methode);
    EXPECT_EQ(folge, (std::vector<std::string>{"lockStoerung", "SchreibeStoerung"}));

    // A refused write gives the lock back.
    o2_zevav::MSchreibeStoeAntwort fehler;
    fehler.set_errmsg("Störung F1: Bearbeitung abgeschlossen, keine Rechte");
    dienste().antworte("SchreibeStoerung", fehler);
    CMeldungsFaenger boxen;
    EXPECT_FALSE(setze());
    EXPECT_EQ(dienste().anzahl("loescheLockStoerung"), 1);
}

}  // namespace
