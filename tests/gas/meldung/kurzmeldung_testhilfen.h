// The gas quick-entry window and the hint panel under test: the module's
// test window (customer version 25) with the real new-fault dialog and the
// window's services going to the fixture's module.
#pragma once

#include "tests/gas/forms/neuanlage_testhilfen.h"

#include "gas/forms/cneuegasstoerung.h"
#include "gas/forms/gas_neuanlage_registrierung.h"
#include "gas/forms/gas_seiten.h"
#include "gas/gas_befehl_dienste.h"
#include "gas/meldung/cgasstoerungshinweis_widget.h"
#include "gas/meldung/cgaszobrelwartewidgetimpl.h"
#include "gas/meldung/gas_kurzmeldung_registrierung.h"

#include "users/rechte/cmitarbeiter.h"

#include "foundation/steuer/einstellungswerte.h"

#include <QApplication>
#include <QMdiArea>

namespace orvesta::test {

template <typename T>
std::vector<T*> offene_fenster()
{
    std::vector<T*> liste;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* t = qobject_cast<T*>(w)) liste.push_back(t);
    return liste;
}

inline void raeume_auf()
{
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class GasKurzmeldungTest : public GasNeuanlageTest {
protected:
    void SetUp() override
    {
        GasNeuanlageTest::SetUp();
        fdienste_vorher = gib_gas_wartenmodus_dienste();
        fformulardienste_vorher = gib_gas_stoerungsformular_dienste();
        registriere_testformulare();
        registriere_gas_neuanlage_dialoge();
        registriere_gas_kurzmeldung_und_hinweis();
        SGasWartenmodusDienste& d = gib_gas_wartenmodus_dienste();
        d.loesche_stoerung = [this](CGasStoerung* s) { return modul->loesche_stoerung(s); };
        d.oeffne_stoerung = [this](CGasStoerung* s) { modul->zeige_stoerung(s, true, false); };
        d.aktualisiere_meldungsliste = [this] { modul->SlotAktualisiereMeldungsliste(); };
        gib_sv_gas_datenuebername_vom_anrufer().setze_wert(E_NEIN);
    }
    void TearDown() override
    {
        for (CGasZOBRELWarteWidgetImpl* f : offene_fenster<CGasZOBRELWarteWidgetImpl>()) {
            f->setAttribute(Qt::WA_DeleteOnClose, false);
            delete f;
        }
        raeume_auf();
        gib_gas_wartenmodus_dienste() = fdienste_vorher;
        gib_gas_stoerungsformular_dienste() = fformulardienste_vorher;
        registriere_gas_kurzmeldungformular(FGasStoerungFormular());
        registriere_gas_neue_stoerung_dialog(FGasNeueStoerungDialog());
        gib_gas_befehlsdienste().netz_dialog = nullptr;
        gib_gas_befehlsdienste().odorierung_dialog = nullptr;
        gib_sv_gas_datenuebername_vom_anrufer().setze_wert(E_NEIN);
        loesche_mitarbeiterlisten();
        GasNeuanlageTest::TearDown();
    }
    unsigned kundenversion() const override { return 25; }

    // A new fault entered through the real new-fault dialog, "Wartenmodus"
    // ticked as the dialog offers it; the quick-entry window opened on it.
    CGasZOBRELWarteWidgetImpl* neue_meldung()
    {
        QTimer::singleShot(0, [] {
            if (auto* d = qobject_cast<CNeueGasStoerung*>(QApplication::activeModalWidget())) d->bNNOk->click();
        });
        modul->SlotNeueStoerungsDaten();
        const auto fenster = offene_fenster<CGasZOBRELWarteWidgetImpl>();
        return fenster.size() == 1 ? fenster.front() : nullptr;
    }

    SGasWartenmodusDienste fdienste_vorher;
    SGasStoerungsformularDienste fformulardienste_vorher;
};

}  // namespace orvesta::test
