#include "zevav/app/cdockauswahl.h"

#include "zevav/app/cqtabwidget.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/db/client_komponentenbaum.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stromglobal.h"

#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/widgets/guihilfen.h"

#include <QResizeEvent>

#include <algorithm>

namespace {

CVariableSteuer<int>& breite_variable() { return gib_sv_privat_zevav_datenbaum_breite(); }

void richte_baum_ein(CClientKomponentenBaum* baum, const QStringList& spalten)
{
    setze_hintergrundfarbe(baum, QColor(255, 255, 255, 255));
    baum->setRootIsDecorated(true);
    baum->setze_spalten(spalten);
}

}  // namespace

void registriere_datendock_einstellungen()
{
    breite_variable();
}

QStringList CDockAuswahl::stoerungsspalten(unsigned kundenversion)
{
    const QString kopf[] = {tr("Störungsdaten"), tr("Anzahl"), tr("Datum"), tr("Uhrzeit")};
    QStringList spalten(std::begin(kopf), std::end(kopf));
    if (kundenversion == 33) return spalten << tr("HSL");
    spalten << tr("G");
    switch (kundenversion) {
    case 5: return spalten << tr("Leitung");
    case 6: return spalten << tr("Ersterfasser") << tr("Zuordnung");
    case 10: return spalten << tr("Auftragsart") << tr("Auftragsstatus") << tr("Auftragstext");
    case 2: return spalten << tr("Schalt-\nversager");
    case 1: return spalten << tr("Fehlerort");
    case 20: return spalten << tr("Ortsteil");
    case 36: return spalten << tr("Ortsteil") << tr("Organisationseinheit");
    case 24: return spalten << tr("VU J/N") << tr("Anz. VU");
    case 39: return spalten << tr("Bau");
    default: return spalten;
    }
}

CDockAuswahl::CDockAuswahl(QWidget* eltern, const CQString& /*name*/, Qt::WindowFlags flags)
    : QDockWidget(eltern, flags)
{
    registriere_datendock_einstellungen();
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setWindowTitle(tr("Datenbaum"));

    ftabwidget = new CQTabWidget(this, CQString("ProjectTreeTab"));
    ftabwidget->setTabPosition(QTabWidget::North);

    fnetzbaum = new CClientKomponentenBaum(this, CQString("ClientNetze"), CClientKomponentenBaum::NETZBAUM);
    richte_baum_ein(fnetzbaum, {tr("Netzdaten"), tr("Anzahl"), tr("Name")});
    fstoerungsbaum =
        new CClientKomponentenBaum(this, CQString("ClientStoerungen"), CClientKomponentenBaum::STOERUNGSBAUM);
    richte_baum_ein(fstoerungsbaum, stoerungsspalten(gib_ovmisc_kundenversion()));

    setWidget(ftabwidget);
    ftabwidget->addTab(fnetzbaum, QStringLiteral("ClientNetze"));
    ftabwidget->addTab(fstoerungsbaum, QStringLiteral("ClientStörungen"));
    ftabwidget->setCurrentIndex(0);
    connect(ftabwidget, &QTabWidget::currentChanged, this, &CDockAuswahl::slotTabBarSelected);

    const int w = std::max(0, breite_variable().gib_wert());
    setMinimumWidth(w);
    const QSize hinweis = minimumSizeHint();
    resize(std::max(w, hinweis.width()), std::max(32767, hinweis.height()));
}

CDockAuswahl::~CDockAuswahl() = default;

void CDockAuswahl::aktualisiere_baeume()
{
    fnetzbaum->aktualisiere_baum();
    fstoerungsbaum->aktualisiere_baum();
}

void CDockAuswahl::pruefe_scada_modus()
{
    if (gib_ovmisc_kundenversion() != 23) return;
    if (!ist_tyvok_scada_only()) return;
    entferne_tab(ftabwidget, fnetzbaum);
    entferne_tab(ftabwidget, fstoerungsbaum);
}

void CDockAuswahl::neu_zeichnen(int typ)
{
    if (typ == 0)
        fnetzbaum->viewport()->update();
    else if (typ == 1)
        fstoerungsbaum->viewport()->update();
}

void CDockAuswahl::entferne_tab(QTabWidget* tabs, QWidget* seite)
{
    if (!tabs) return;
    const int index = tabs->indexOf(seite);
    if (index >= 0) tabs->removeTab(index);
}

void CDockAuswahl::slotTabBarSelected(int index)
{
    fauswahltyp = KEINE_AUSWAHL;
    if (index < 0) return;
    const QString titel = ftabwidget->tabText(index);
    if (titel == tr("&Netze"))
        fauswahltyp = 0;
    else if (titel == tr("&Störungen"))
        fauswahltyp = 1;
    else if (titel == tr("&Schäden"))
        fauswahltyp = 2;
}

void CDockAuswahl::resizeEvent(QResizeEvent* ereignis)
{
    QDockWidget::resizeEvent(ereignis);
    const int w = width();
    breite_variable().setze_wert(w);
    setMinimumWidth(std::max(0, w - 100));
}

void registriere_datendock()
{
    SZevavAnbindung& a = gib_zevav_anbindung();
    a.erzeuge_datendock = [] { return new CDockAuswahl(nullptr, CQString()); };
    a.gib_dockwidget = [](CDockAuswahl* dock) -> QDockWidget* { return dock; };
    a.aktualisiere_datendock = [](CDockAuswahl* dock) { dock->aktualisiere_baeume(); };
    a.gib_baumtab = [](CDockAuswahl* dock) { return dock->gib_tabwidget()->currentIndex(); };
    a.leere_datenbaum = [](CDockAuswahl* dock, int baum) {
        if (baum == 0) dock->gib_netzbaum()->leere_baum();
        if (baum == 1) dock->gib_stoerungsbaum()->leere_baum();
    };
    a.setze_baumtab_modus = [](CDockAuswahl* dock, int modus) { dock->setze_auswahltyp(modus); };
    a.entferne_scada_tabs = [](CDockAuswahl* dock) { dock->pruefe_scada_modus(); };
}
