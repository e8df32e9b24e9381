// What the tests of the forwarding and old-data pages share: the record
// stores, the customer version, a fault of 2023, a counter of the rule
// checks and the services of the later customer functions reset after the
// test.
#pragma once

#include "gas/detail/gasstoerungsmeldung_dienste.h"
#include "gas/detail/gasweiterleitung_dienste.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_plausi_dienste.h"
#include "gas/model/registrierung_gas.h"

#include "foundation/shell/registrierung_anwendung.h"
#include "tests/gas/forms/gas_formular_testhilfen.h"
#include "users/rechte/cmitarbeiter.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace orvesta::test {

class GasDetailseitenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        registriere_anwendung_einstellungen();
        registriere_gas_einstellungen();
    }
    void SetUp() override
    {
        fschreibschalter = CGasStoerung::ist_schreibschalter();
        SGasPlausiDienste dienste;
        dienste.plausibilisiere = [this](CGasStoerung&, CGasPlausiErgebnisse&, QString&, bool) { ++pruefungen; };
        registriere_gas_plausi_dienste(dienste);
    }
    void TearDown() override
    {
        registriere_gas_plausi_dienste({});
        gib_gas_weiterleitung_dienste() = SGasWeiterleitungDienste();
        gib_gas_meldungsseiten_dienste() = SGasMeldungsseitenDienste();
        loesche_mitarbeiterlisten();
        fumgebung.reset();
        CGasStoerung::setze_schreibschalter(fschreibschalter);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void kunde(unsigned version)
    {
        fumgebung.reset();
        fumgebung = std::make_unique<CGasFormularUmgebung>(version);
    }
    std::unique_ptr<CGasStoerung> neue_stoerung()
    {
        auto s = std::make_unique<CGasStoerung>(CGasSchluessel(2, CQString("9870001"), CQString("N-17"), 2023));
        s->setze_nummer(CQString("00042"));
        return s;
    }
    static CZeitVDN zeit(int tag, int monat, int jahr, int stunde, int minute)
    {
        CZeitVDN z;
        z.setze_werte(tag, monat, jahr, stunde, minute, 0, 0);
        return z;
    }
    // Runs aktion while the next modal dialog of the class is shown, then
    // lets the dialog go on.
    template <class TDialog>
    static void bei_dialog(std::function<void(TDialog*)> aktion, std::function<void()> ausloeser)
    {
        QTimer timer;
        timer.setInterval(10);
        bool erledigt = false;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (erledigt) return;
            if (auto* d = qobject_cast<TDialog*>(QApplication::activeModalWidget())) {
                erledigt = true;
                aktion(d);
            }
        });
        timer.start();
        ausloeser();
        timer.stop();
    }

    int pruefungen = 0;
    bool fschreibschalter = false;
    CGasTestZugriff fzugriff;
    std::unique_ptr<CGasFormularUmgebung> fumgebung = std::make_unique<CGasFormularUmgebung>(0);
};

}  // namespace orvesta::test
