#include "zevav/app/datenbaum_registrierung.h"

#include "zevav/app/cdockauswahl.h"
#include "zevav/app/cux_zevav.h"
#include "zevav/app/fenster_hilfen.h"
#include "zevav/app/zevav_anbindung.h"

#include "zevav/db/client_komponentenbaum.h"
#include "zevav/db/serverdaten_laden.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/stoerungsliste.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// The module the services work on (the program's, unless one was given).
CModulBezug& modulbezug()
{
    static CModulBezug bezug(nullptr);
    return bezug;
}

// The open form whose record has that database id (fault or network).
QWidget* finde_form(int dbid, bool stoerung)
{
    QMdiArea* mdi = gib_modul_mdi();
    const auto& inhalt = gib_zevav_anbindung().gib_formdatensatz;
    if (!mdi || !inhalt || dbid < 0) return nullptr;
    for (QMdiSubWindow* fenster : mdi->subWindowList()) {
        QWidget* form = fenster->widget();
        if (!form) continue;
        const SFormDatensatz d = inhalt(form);
        if (stoerung && d.stoerung && d.stoerung->gib_iddatenbank() == dbid) return form;
        if (!stoerung && !d.stoerung && d.netz && d.netz->fiddatenbank == dbid) return form;
    }
    return nullptr;
}

void fokussiere(QWidget* form)
{
    if (auto* fenster = qobject_cast<QMdiSubWindow*>(form->parentWidget())) {
        fenster->show();
        if (QMdiArea* mdi = fenster->mdiArea()) mdi->setActiveSubWindow(fenster);
    }
    form->setFocus();
}

CClientKomponentenBaum* dockbaum(int modus)
{
    CUX_Zevav* modul = modulbezug().get();
    CDockAuswahl* dock = modul ? modul->fdock : nullptr;
    if (!dock) return nullptr;
    return modus == CClientKomponentenBaum::NETZBAUM ? dock->gib_netzbaum() : dock->gib_stoerungsbaum();
}

void lade_baum_neu(int modus)
{
    if (CClientKomponentenBaum* baum = dockbaum(modus)) baum->aktualisiere_baum();
}

}  // namespace

void registriere_datenbaum_dienste(CUX_Zevav* modul)
{
    modulbezug() = CModulBezug(modul);
    SKomponentenbaumDienste d;
    d.gib_dockbaum = &dockbaum;
    d.oeffne_netzmaske = [](const std::shared_ptr<CGGDatensatzBasis>& netz) {
        CUX_Zevav* modul = modulbezug().get();
        if (!modul || !netz) return;
        // A second activation of the same network shows its open form.
        if (QWidget* offen = finde_form(netz->fiddatenbank, false)) {
            fokussiere(offen);
            return;
        }
        modul->o2_client_netzmaske(netz);
    };
    d.oeffne_stoerungsmaske = [](std::unique_ptr<CStoerung> stoerung, bool neu, bool bearbeiten) {
        CUX_Zevav* modul = modulbezug().get();
        if (!modul || !stoerung) return;
        const int dbid = stoerung->gib_iddatenbank();
        if (QWidget* offen = finde_form(dbid, true)) {
            fokussiere(offen);
            return;
        }
        // A fault already loaded stays the one record of that id (lists and
        // forms point to it); entering write mode reads it again anyway.
        CStoerung* geladen = finde_stoerung_nach_dbid(dbid);
        if (!geladen) {
            geladen = stoerung.release();
            gib_alle_stoerungen().push_back(geladen);
        }
        modul->oeffne_stoerungsfenster(geladen, neu ? 1 : 0, bearbeiten);
    };
    setze_komponentenbaum_dienste(d);
}

void melde_stoerung_gesichert(const CStoerung& stoerung)
{
    // A new fault of a client is in memory from now on (lists, evaluations).
    CImport::ergaenze_stoerung_vom_server(stoerung.gib_iddatenbank());
    lade_baum_neu(CClientKomponentenBaum::STOERUNGSBAUM);
    aktualisiere_listenfenster();
}

void melde_netz_gesichert(const CGGDatensatzBasis& netz)
{
    CImport::uebernimm_gesichertes_netz(netz);
    lade_baum_neu(CClientKomponentenBaum::NETZBAUM);
}
