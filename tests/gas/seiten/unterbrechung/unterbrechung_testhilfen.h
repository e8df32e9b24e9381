// Test helpers of the supply-interruption tab: a fault of a net with stages,
// the tab built as the fault form builds it, and a finder for its controls.
#pragma once

#include "gas/model/cgasversorgungsstufen.h"
#include "gas/seiten/unterbrechung/cgasunterbrechcontainerwidget.h"
#include "gas/seiten/unterbrechung/cunterbr_widget.h"
#include "gas/seiten/unterbrechung/cunterbritem_widget.h"

#include "foundation/einstellungen/einstellungsoptionen.h"
#include "tests/gas/forms/gas_formular_testhilfen.h"
#include "tests/gas/forms/gas_stoerungsformular_testhilfen.h"

#include <QGridLayout>

#include <memory>

namespace orvesta::test {

inline CZeitVDN zeit(int tag, int stunde, int minute, int jahr = 2023)
{
    return CZeitVDN(tag, 3, jahr, stunde, minute, 0, 0);
}

class UnterbrechungTest : public GasStoerungsformularTest {
protected:
    void SetUp() override
    {
        GasStoerungsformularTest::SetUp();
        fauto_vu_ende = ist_auto_vu_ende();
        fschreibschalter = CGasStoerung::ist_schreibschalter();
        setze_einstellung_wert("/Privat/Anzahl VU in Liste", 0u);
    }
    void TearDown() override
    {
        fseite.reset();
        setze_auto_vu_ende_schalter(fauto_vu_ende);
        // The head page turns the write switch on; the form would turn it off.
        CGasStoerung::setze_schreibschalter(fschreibschalter);
        setze_einstellung_wert("/Orvesta/Auto_VUEnde", true);
        GasStoerungsformularTest::TearDown();
    }

    // A further fault of the net under its own number.
    static CGasStoerung* weitere_stoerung(CGasNetz* n, int nummer)
    {
        auto* s = new CGasStoerung(n->gib_schluessel());
        s->setze_netz(n);
        s->setze_nummer(CQString(QString::number(nummer)));
        s->setze_komplett_eingelesen(true);
        CGasStoerung::fuege_geladene_stoerung_hinzu(s);
        return s;
    }

    // A stage of the fault with begin, end, group and consumers.
    static CGasVersorgungsstufen* stufe(CGasStoerung* s, const CZeitVDN& von, const CZeitVDN& bis, int kg = 1,
                                        int lv = 10)
    {
        CGasVersorgungsstufen* v = s->neue_versorgungsstufe(true);
        v->setze_bool(e_gv_b_relevant, true);
        v->setze_vu_beginn(von);
        v->setze_vu_ende(bis);
        v->setze_uint(e_gv_i_kg, kg);
        v->setze_uint(e_gv_i_lv, lv);
        return v;
    }

    // The tab as the fault form builds it, without a form.
    struct STab {
        std::unique_ptr<QWidget> seite;
        CGasUnterbrechContainerWidget* container = nullptr;
        std::unique_ptr<CGasUnterbrechungModusStd> modus;
        ~STab() { modus.reset(); }
    };
    STab& baue_tab(CGasStoerung* s)
    {
        fseite = std::make_unique<STab>();
        fseite->seite = std::make_unique<QWidget>();
        auto* layout = new QGridLayout(fseite->seite.get());
        const bool zeilen = false;
        fseite->container = new CGasUnterbrechContainerWidget(fseite->seite.get(), CQString(), Qt::WindowFlags(), s,
                                                              &zeilen);
        fseite->modus = std::make_unique<CGasUnterbrechungModusStd>(layout, fseite->seite.get(), fseite->container);
        fseite->container->setze_modus(fseite->modus.get());
        fseite->modus->setze_stoerung(s, nullptr, nullptr);
        return *fseite;
    }

    static CUnterbritem_widget* zeile(CGasUnterbrechungModus& m, int i)
    {
        return static_cast<CUnterbritem_widget*>(m.gib_item(i)->gib_widget());
    }

    std::unique_ptr<STab> fseite;
    bool fauto_vu_ende = true;
    bool fschreibschalter = false;
};

}  // namespace orvesta::test
