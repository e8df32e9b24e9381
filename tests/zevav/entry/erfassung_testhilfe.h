// Pieces of the fault entry form tests: the customer version, the data
// mode, the site/region setting and the page hooks kept and restored; test
// pages that record what the form asks of them; faults with and without a
// network.
#pragma once

#include "zevav/entry/cstoerungserfassungwidgetimpl.h"
#include "zevav/entry/erfassungsseiten.h"

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vdncodes.h"

#include "foundation/core/fangen.h"
#include "foundation/core/sessionvars.h"
#include "foundation/shell/camisc.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTabWidget>

#include <memory>
#include <string>
#include <vector>

namespace erfassung_test {

// Pages alive (made and not yet destroyed).
inline int& lebende_seiten()
{
    static int anzahl = 0;
    return anzahl;
}

template <class Basis>
class CTestSeite : public QWidget, public Basis {
public:
    CTestSeite(QWidget* eltern, std::string art) : QWidget(eltern), fart(std::move(art)) { ++lebende_seiten(); }
    ~CTestSeite() override { --lebende_seiten(); }
    QWidget* gib_widget() override { return this; }
    void zeige_stoerung(CStoerung* astoerung) override
    {
        fgezeigt = astoerung;
        ++fanzeigen;
    }

    std::string fart;
    CStoerung* fgezeigt = nullptr;
    int fanzeigen = 0;
};

class CTestEintritt : public CTestSeite<CEintrittsseite> {
public:
    using CTestSeite::CTestSeite;
    void setze_hoehere_gewalt(bool edit_aktiv, bool box_aktiv, bool leeren) override
    {
        fhoehere_gewalt.push_back({edit_aktiv, box_aktiv, leeren});
    }
    struct SAufruf {
        bool edit_aktiv, box_aktiv, leeren;
    };
    void setze_beginn(const CZeitVDN& azeit) override { fbeginn = azeit; }
    void setze_ende_text(const CQString& atext) override { fende_text = atext; }
    std::vector<SAufruf> fhoehere_gewalt;
    CZeitVDN fbeginn;
    CQString fende_text;
};

class CTestUnterbrechungen : public CTestSeite<CUnterbrechungsseite> {
public:
    using CTestSeite::CTestSeite;
    void fuelle_liste() override { ++ffuellungen; }
    int ffuellungen = 0;
};

class ErfassungTest : public ::testing::Test {
protected:
    ErfassungTest()
        : fmodus(CSessionVars::gib_instanz().gib_modus()), fhooks(gib_erfassungsseiten()),
          fdatenbank(mit_datenbank()),
          fstandort(gib_sv_orvesta_zevav_verwendung_standort_region().gib_wert())
    {
        CSessionVars::gib_instanz().setze_modus_wert(1);
        fversion = gib_kundenversion();
        gib_erfassungsseiten() = SErfassungsseiten();
        lebende_seiten() = 0;
    }
    ~ErfassungTest() override
    {
        fformen.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (CStoerung* s : fstoerungen) delete s;
        gib_erfassungsseiten() = fhooks;
        setze_mit_datenbank(fdatenbank);
        gib_sv_orvesta_zevav_verwendung_standort_region().setze_wert(fstandort);
        setze_infobasis_kundenversion(fversion);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }

    static void kunde(unsigned version) { setze_infobasis_kundenversion(version); }
    // The program's shell services, registered first so that putting them
    // back leaves the same state as any later registration would.
    static CShellDienste* app_shell()
    {
        registriere_shell_dienste();
        return &gib_shell_dienste();
    }

    CStoerungserfassungWidgetImpl* form()
    {
        fformen.push_back(std::make_unique<CStoerungserfassungWidgetImpl>(nullptr, CQString("CStoerungsfenster")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return fformen.back().get();
    }

    // A fault of the capture mode and voltage group; a report (no network)
    // when mit_netz is false.
    CStoerung* stoerung(int modus, int spgruppe, bool mit_netz, unsigned jahr = 2024)
    {
        auto* s = new CStoerung(modus, spgruppe);
        CSchluessel k = s->gib_schluessel();
        k.jahr = jahr;
        k.evunummer = CQString("10042");
        k.netz_nr = CQString(mit_netz ? "7" : "Meldung");
        s->setze_schluessel(k);
        s->setze_o(CQString("S-0815"));
        if (mit_netz) {
            auto netz = std::make_shared<CGGDatensatz>();
            netz->schluessel = k;
            netz->fschema = static_cast<uint32_t>(modus);
            netz->fiddatenbank = 12;
            s->setze_gg(netz);
        }
        fstoerungen.push_back(s);
        return s;
    }

    // Hooks for the occurrence, fault-location and interruption pages.
    void setze_seitenhooks()
    {
        SErfassungsseiten& h = gib_erfassungsseiten();
        h.erzeuge_eintrittsseite = [this](QWidget* eltern, EEintrittsseite art, CErfassungsform*) {
            auto* s = new CTestEintritt(eltern, std::string("eintritt") + "ABC"[static_cast<int>(art)]);
            feintritte.push_back(s);
            return s;
        };
        h.erzeuge_fehlerortseite = [](QWidget* eltern, EFehlerortseite art, CErfassungsform*) {
            return new CTestSeite<CFehlerortseite>(eltern, art == EFehlerortseite::SeiteA ? "fehlerorteA" : "container");
        };
        h.erzeuge_unterbrechungen = [this](QWidget* seite, QGridLayout*, EUnterbrechungsmodus modus,
                                           CErfassungsform*) {
            fvu_modus = modus;
            auto* s = new CTestUnterbrechungen(seite, "vu");
            funterbrechungen.push_back(s);
            return s;
        };
    }

    static QStringList reiter(const CStoerungserfassungWidgetImpl* f)
    {
        QStringList titel;
        for (int i = 0; i < f->ftabWidget->count(); ++i) titel << f->ftabWidget->tabText(i);
        return titel;
    }

    std::vector<CTestEintritt*> feintritte;
    std::vector<CTestUnterbrechungen*> funterbrechungen;
    EUnterbrechungsmodus fvu_modus = EUnterbrechungsmodus::NS;
    std::vector<std::unique_ptr<CStoerungserfassungWidgetImpl>> fformen;
    std::vector<CStoerung*> fstoerungen;

private:
    int fmodus;
    unsigned fversion = 0;
    SErfassungsseiten fhooks;
    bool fdatenbank;
    int fstandort;
};

}  // namespace erfassung_test
