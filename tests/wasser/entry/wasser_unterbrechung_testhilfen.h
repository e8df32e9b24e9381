// Test helpers of the water supply-interruption page: a fault of 2023 with
// stages, the page built as the fault form builds it.
#pragma once

#include "wasser/entry/cwasserunterbr_widget.h"
#include "wasser/entry/cwasserunterbrechcontainerwidget.h"
#include "wasser/entry/cwasserunterbrechungmodus.h"
#include "wasser/entry/cwasserunterbritem_widget.h"
#include "wasser/model/cwasserschluessel.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/cwasserversorgungsstufen.h"
#include "wasser/model/wasser_bezeichner.h"

#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/czeitvdn.h"
#include "tests/support/testhilfen.h"
#include "tests/wasser/model/wasser_stoerung_testzugriff.h"

#include <QDir>
#include <QGridLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace orvesta::test::wasserunterbrechung {

inline CZeitVDN zeit(int tag, int stunde, int minute, int sekunde = 0)
{
    return CZeitVDN(tag, 3, 2023, stunde, minute, sekunde, 0);
}

inline QString artefakt(const QString& name)
{
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/wasser"));
    return QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/wasser/") + name;
}

class WasserUnterbrechungTest : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fzugriff.ffehler.isEmpty()) << fzugriff.ffehler.toStdString();
        registriere_anwendung_einstellungen();
        setze_einstellung_wert("/Privat/Anzahl VU in Liste", 0u);
        setze_einstellung_wert("/Orvesta/Zeitformat", 0u);
        setze_einstellung_wert("/Orvesta/Auto_VUEnde", true);
        fstoerung = std::make_unique<CWasserStoerung>(CWasserSchluessel(99, CQString("123"), CQString("7"), 2023));
        fstoerung->setze_zeit(e_ws_v_meld_zeit, zeit(1, 7, 0));
    }
    void TearDown() override
    {
        fseite.reset();
        fstoerung.reset();
        setze_einstellung_wert("/Privat/Anzahl VU in Liste", 0u);
        setze_einstellung_wert("/Orvesta/Zeitformat", 0u);
    }

    CWasserVersorgungsstufen* stufe(const CZeitVDN& beginn, const CZeitVDN& ende, unsigned lv, bool relevant = true)
    {
        CWasserVersorgungsstufen* s = fstoerung->neue_versorgungsstufe(true);
        s->setze_beginn(beginn);
        s->setze_ende(ende);
        s->setze_uint(e_wv_i_lv, lv);
        s->setze_bool(e_wv_b_relevant, relevant);
        return s;
    }

    // The page as the fault form builds it; table mode from "ab" stages on.
    void baue_seite(unsigned ab)
    {
        setze_einstellung_wert("/Privat/Anzahl VU in Liste", ab);
        fseite = std::make_unique<QWidget>();
        fseite->resize(1100, 500);
        auto* layout = new QGridLayout(fseite.get());
        layout->setObjectName(QStringLiteral("unterbrLayout"));
        layout->setSpacing(1);
        layout->setContentsMargins(1, 1, 1, 1);
        layout->setRowStretch(0, 0);
        layout->setRowStretch(1, 1);
        fcontainer = new CWasserUnterbrechContainerWidget(fseite.get(), CQString("container"), Qt::WindowFlags(),
                                                          fstoerung.get(), false);
        fmodus = new CWasserUnterbrechungModusStd(layout, fseite.get(), fcontainer);
        fmodus->setParent(fseite.get());
        fcontainer->setze_modus(fmodus);
        CQString meldung;
        fstoerung->pruefe_alle(meldung);
        fmodus->setze_stoerung(fstoerung.get(), nullptr, fseite.get());
    }

    CWasserUnterbritem_widget* zeile(int k) const
    {
        auto* item = dynamic_cast<CWasserUnterbrechungItemStd*>(fmodus->gib_item(k));
        return item ? item->gib_zeile() : nullptr;
    }

    orvesta::test::wasserstoerung::CWasserStoerungTestZugriff fzugriff;
    std::unique_ptr<CWasserStoerung> fstoerung;
    std::unique_ptr<QWidget> fseite;
    CWasserUnterbrechContainerWidget* fcontainer = nullptr;
    CWasserUnterbrechungModusStd* fmodus = nullptr;
};

}  // namespace orvesta::test::wasserunterbrechung
