// The module object built in a test main window, with the settings, the
// customer version and the process-wide flags that construction changes
// kept and restored.
#pragma once

#include "tests/zevav/app/modul_testhilfen.h"
#include "zevav/app/cux_zevav.h"
#include "zevav/app/modul_einstellungen.h"

#include "foundation/core/sessionvars.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/einstellungswerte.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stromglobal.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QStringList>

#include <memory>

namespace orvesta::test {

// Entry texts of a menu or tool bar, "-" for a separator.
inline QStringList eintragstexte(const QWidget* widget)
{
    QStringList texte;
    for (const QAction* a : widget->actions()) texte << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return texte;
}

// UTF-8 texts as a list.
inline QStringList texte(std::initializer_list<const char*> liste)
{
    QStringList t;
    for (const char* s : liste) t << QString::fromUtf8(s);
    return t;
}

// Keeps what building the module changes: the constructor saves settings, customer version, access
// mode and flags, and the destructor writes them back. A test calls baue() for the window and
// module; until then both pointers are null.
class ModulTest : public ::testing::Test {
protected:
    ModulTest()
    {
        // Registration comes before the reads below, which fetch values of these settings.
        registriere_strom_einstellungen();
        registriere_anwendung_einstellungen();
        falter_modus = CSessionVars::gib_instanz().gib_modus();
        // The old mode is already in falter_modus, so this write can be undone at the end.
        CSessionVars::gib_instanz().setze_modus_wert(2);
        fversion = gib_kundenversion();
        ftoolbar = gib_sv_privat_toolbareingeblendet().gib_qwert();
        fsuchtaste = gib_sv_privat_tastatur_kuerzel_suchen().gib_qwert();
        fsumme = gib_sv_orvesta_zevav_vu_summe_kunden_0_erlaubt().gib_wert();
        fvereinfacht = einstellung_ist_ja("/Orvesta/Vereinfachte Schadenserfassung");
        fscada = gib_sv_privat_tyvok_scada_only().gib_wert();
        fux = gib_ux_modus();
        // The flags are saved apart from the settings of similar name: fsumme holds the stored
        // setting, fsumme_flag the process-wide flag, and restoring one would not be relied on to
        // restore the other.
        fsumme_flag = ist_summe_kunden_0_erlaubt();
        fschaden_flag = CDBDatenstruktur::gib_vereinfachte_schadenserfassung();
        fmit_db = mit_datenbank();
        ffnn = ist_fnn_auswertung();
    }
    ~ModulTest() override
    {
        // The module was built with pointers to the window, so it ends first. Both end before the
        // restore, so nothing they change while ending outlasts it.
        fmodul.reset();
        ffenster.reset();
        setze_infobasis_kundenversion(fversion);
        gib_sv_privat_toolbareingeblendet().setze_qwert(ftoolbar);
        gib_sv_privat_tastatur_kuerzel_suchen().setze_qwert(fsuchtaste);
        gib_sv_orvesta_zevav_vu_summe_kunden_0_erlaubt().setze_wert(fsumme);
        setze_einstellung_wert("/Orvesta/Vereinfachte Schadenserfassung", fvereinfacht);
        gib_sv_privat_tyvok_scada_only().setze_wert(fscada);
        setze_ux_modus(fux);
        setze_summe_kunden_0_erlaubt(fsumme_flag);
        CDBDatenstruktur::setze_vereinfachte_schadenserfassung(fschaden_flag);
        setze_mit_datenbank(fmit_db);
        setze_fnn_auswertung(ffnn);
        CSessionVars::gib_instanz().setze_modus_wert(falter_modus);
    }

    // A fresh window and module; the old ones go first (the window
    // unregisters itself when it ends).
    CUX_Zevav& baue()
    {
        // Both are reset before the new window is built. Assigning directly would construct the
        // new window first and then destroy the old one, whose destructor sets the process-wide
        // main window and MDI area to null and so would unregister the new window.
        fmodul.reset();
        ffenster.reset();
        ffenster = std::make_unique<CTestHauptfenster>();
        fmodul = std::make_unique<CUX_Zevav>(ffenster.get(), ffenster.get(), true);
        return *fmodul;
    }

    // Declared before the module: members are destroyed in reverse order, so the module ends
    // before its window here too.
    std::unique_ptr<CTestHauptfenster> ffenster;
    std::unique_ptr<CUX_Zevav> fmodul;

private:
    int falter_modus = 0;
    unsigned fversion = 0;
    CQString ftoolbar;
    CQString fsuchtaste;
    EBool fsumme = E_NEIN;
    bool fvereinfacht = false;
    EBool fscada = E_NEIN;
    unsigned fux = 0;
    bool fsumme_flag = false;
    bool fschaden_flag = false;
    bool fmit_db = false;
    bool ffnn = false;
};

}  // namespace orvesta::test
