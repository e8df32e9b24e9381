#include "zevav/app/czevavverwaltung.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/gui/cbasisrechte.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/caction.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "users/bvsetting/cprotokolltab.h"
#include "users/db/cbvdatabase.h"
#include "users/rechteseite/seitenhilfen.h"
#include "users/verwaltung/benannte_bilder.h"
#include "users/verwaltung/cbenutzerverwaltung.h"
#include "zevav/app/befehle1_dienste.h"
#include "zevav/app/cnetzrechte.h"
#include "zevav/app/cservicegruppe.h"
#include "zevav/app/cux_zevav.h"
#include "zevav/app/czevav_wartung.h"
#include "zevav/app/verwaltung_anbindung.h"
#include "zevav/app/verwaltung_sperren.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/datensatzsperren.h"
#include "zevav/db/netzbetreiber_db.h"
#include "zevav/db/servicegruppen.h"
#include "zevav/db/stoerung_abfragen.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/strom_datenstruktur.h"
#include "zevav/model/stromglobal.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDebug>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlTableModel>
#include <QTabWidget>

using zevav_sperren::ESperrart;

namespace {

QString tr_v(const char* text) { return QCoreApplication::translate("CZevavVerwaltung", text); }

constexpr unsigned KUNDE_PELMORA = 1;
constexpr unsigned KUNDE_ZOBREL = 25;
constexpr unsigned KUNDE_WINTROSK = 43;
constexpr unsigned KUNDE_PRAVOLY = 44;

using zevav_sperren::darf_verwalten;

void protokolliere_info(const QString& text) { CQCat::gib_instanz()->info(CQString(text)); }

// The first row of the view (as shown) that touches its selection; -1 for none.
int gib_erste_gewaehlte_zeile(const CQTableView* ansicht)
{
    const QItemSelectionModel* auswahl = ansicht->selectionModel();
    const QAbstractItemModel* modell = ansicht->model();
    if (auswahl == nullptr || modell == nullptr) return -1;
    for (int zeile = 0; zeile < modell->rowCount(); ++zeile)
        if (auswahl->rowIntersectsSelection(zeile, QModelIndex())) return zeile;
    return -1;
}

// A file for an import; the chosen path is stored for the next dialog.
QString waehle_importdatei(const char* titel, const char* filter)
{
    const SBefehlsDienste& d = gib_befehlsdienste();
    if (!d.waehle_datei_lesen) return QString();
    return d.waehle_datei_lesen(gib_hauptwidget(), &gib_sv_privat_dirs_impvadroexcel(), tr_v(filter),
                                tr_v(titel));
}

using FImport = SZevavVerwaltungAnbindung::FImport;

// One import of the page "Daten": file, info line, import; the Excel
// imports' program errors are caught and logged.
void importiere(const FImport& import, const char* titel, const char* filter, const char* info, bool excel)
{
    if (!darf_verwalten()) return;
    if (!import) {
        gib_zevav_modul()->zeige_hinweis_nicht_implementiert();
        return;
    }
    const QString datei = waehle_importdatei(titel, filter);
    if (datei.isEmpty()) return;
    protokolliere_info(QObject::tr(info).arg(datei));
    if (!excel) {
        import(CQString(datei));
        return;
    }
    try {
        import(CQString(datei));
    } catch (CFehlerBasis& fehler) {
        CQCat::gib_instanz()->error(CQString(QObject::tr("Fehler beim Import")));
        fehler.melde(true);
    }
}

bool frage(const QString& text) { return rechteseite::frage_ja_nein(gib_hauptwidget(), gib_programmname(), CQString(text)); }

}  // namespace

SZevavVerwaltungAnbindung& gib_zevav_verwaltung_anbindung()
{
    static SZevavVerwaltungAnbindung anbindung;
    return anbindung;
}

CZevavVerwaltung::CZevavVerwaltung(QMainWindow* hauptfenster) : CBasisVerwaltung(hauptfenster)
{
    fgewaehlte_locktabelle = nullptr;
    if (fdialog == nullptr) return;

    fwartung = new CZevav_Wartung();
    fspartentabs->addTab(fwartung, tr_v("Zevav"));
    fseiten_eingefuegt = false;

    connect(fhaupttabs, &QTabWidget::currentChanged, this, &CZevavVerwaltung::slotMainChanged);
    connect(fspartentabs, &QTabWidget::currentChanged, this, &CZevavVerwaltung::slotWartungChanged);
    connect(fwartung->tab_subwartung, &QTabWidget::currentChanged, this, &CZevavVerwaltung::slotZevavChanged);
    const std::pair<QPushButton*, void (CZevavVerwaltung::*)()> knoepfe[] = {
        {fwartung->push_mitarbeiter, &CZevavVerwaltung::slotVadroKundencenter},
        {fwartung->push_stromkreise, &CZevavVerwaltung::slotVadroStromkreisdaten},
        {fwartung->push_MStrafodaten, &CZevavVerwaltung::slotVadroMSTrafodaten},
        {fwartung->push_HStrafodaten, &CZevavVerwaltung::slotVadroHSTrafodaten},
        {fwartung->push_stationsdaten, &CZevavVerwaltung::slotVadroStationsdaten},
        {fwartung->push_EGebiete, &CZevavVerwaltung::slotVadroEGebiete},
        {fwartung->push_Gemeinden, &CZevavVerwaltung::slotGemeinden},
        {fwartung->push_KopiereGemeinden, &CZevavVerwaltung::slotKopiereGemeinden},
        {fwartung->push_NC, &CZevavVerwaltung::slotVadroNC},
        {fwartung->push_LoeschEGebiete, &CZevavVerwaltung::slotLoeschVadroEGebiete},
    };
    for (const auto& [knopf, slot] : knoepfe) connect(knopf, &QPushButton::released, this, slot);
    for (CQTableView* tabelle : {fwartung->ftabelle_netze, fwartung->ftabelle_struktur,
                                 fwartung->ftabelle_stoerungen, fwartung->ftabelle_schaeden})
        connect(tabelle, &QAbstractItemView::clicked, this, &CZevavVerwaltung::slot_tabrowSelected);
    connect(fwartung->pErzeugeNBTabelle, &QPushButton::released, this, &CZevavVerwaltung::slotErzeugeNBTabelle);

    fwartung->pErzeugeNBTabelle->setEnabled(ist_service_modus() && CImport::ist_netzbetreibertabelle_leer());

    const int k = fhaupttabs->indexOf(fdialog->gib_wartungsreiter());
    fnetzrechte = new CNetzRechte(fhaupttabs, CQString("netze"), true);
    frechte = fnetzrechte;
    fnetzrechte->hide();
    frechte_index = k;

    const unsigned kv = gib_ovmisc_kundenversion();
    if (ist_oesterreich_variante() && kv != KUNDE_ZOBREL) {
        fwartung->tab_subwartung->removeTab(fwartung->tab_subwartung->indexOf(fwartung->tab_lock_struktur));
        fwartung->tl_lock_struktur->hide();
        fwartung->anz_lock_struktur->hide();
    }
    if (!verwendet_region()) {
        fwartung->tab_subwartung->removeTab(fwartung->tab_subwartung->indexOf(fwartung->tab_lock_region));
        fwartung->tl_lock_region->hide();
        fwartung->anz_lock_region->hide();
    }
    // Site locks are counted only while sites are in use.
    if (!verwendet_standort()) {
        fwartung->tab_subwartung->removeTab(fwartung->tab_subwartung->indexOf(fwartung->tab_lock_standort));
        fwartung->tl_lock_standort->hide();
        fwartung->anz_lock_standort->hide();
    }

    const SZevavVerwaltungAnbindung& a = gib_zevav_verwaltung_anbindung();
    const auto erzeuge = [this](const SZevavVerwaltungAnbindung::FSeite& fabrik, const char* name) -> QWidget* {
        if (!fabrik) return nullptr;
        QWidget* seite = fabrik(fhaupttabs, CQString(name));
        if (seite != nullptr) seite->hide();
        return seite;
    };
    if (kv == KUNDE_PELMORA && CImport::ist_datenbank_verbunden()) {
        fservicegruppe = new CServiceGruppe(fhaupttabs, CQString("service"));
        fservicegruppe->hide();
        fpos_servicegruppe = k;
        fgebietsservice = erzeuge(a.erzeuge_gebietsservice, "gebietsservice");
        fpos_gebietsservice = k + 1;
        ferdschlussgebiete = erzeuge(a.erzeuge_erdschlussgebiete, "erdschluss_V");
        fpos_erdschlussgebiete = k + 2;
        fgemeinden = erzeuge(a.erzeuge_vadro_gemeinden, "vadrogemeinde");
        fpos_gemeinden = k + 3;
        fpachtgesellschaften = erzeuge(a.erzeuge_pachtgesellschaften, "vadropachtgesellschaften");
        fpos_pachtgesellschaften = k + 4;
        fkundencenter = erzeuge(a.erzeuge_kundencenter, "vadronc");
        fpos_kundencenter = k + 5;
        fpos_protokoll = k + 6;
    } else {
        for (QWidget* w : std::initializer_list<QWidget*>{
                 fwartung->push_mitarbeiter, fwartung->push_stromkreise, fwartung->push_MStrafodaten,
                 fwartung->push_HStrafodaten, fwartung->push_stationsdaten, fwartung->push_NC,
                 fwartung->push_EGebiete, fwartung->push_LoeschEGebiete, fwartung->checkBoxLoeschAlle,
                 fwartung->spinBoxLoeschJahr, fwartung->LJahr})
            w->hide();
        if (kv == KUNDE_WINTROSK) {
            foskil_gemeinden = erzeuge(a.erzeuge_oskil_gemeinden, "oskilnetzgemeinde");
            foskil_pos_gemeinden = k;
            fpos_protokoll = k + 1;
        } else if (kv == KUNDE_PRAVOLY) {
            fgemeinden = erzeuge(a.erzeuge_vadro_gemeinden, "vadrogemeinde");
            fpos_gemeinden = k;
            fpos_protokoll = k + 1;
        } else {
            fwartung->push_KopiereGemeinden->hide();
            fwartung->spinBoxKopiereJahr->hide();
            fpos_protokoll = k;
        }
    }
    fprotokoll = new CProtokollTab(fhaupttabs, CQString("protokoll"), true);
    fprotokoll->hide();
    fnetzrechte->setze_netzverwaltung_schreibberechtigung(true);
}

CZevavVerwaltung::~CZevavVerwaltung() = default;

void CZevavVerwaltung::lese_stammdaten_neu()
{
    const SZevavVerwaltungAnbindung& a = gib_zevav_verwaltung_anbindung();
    const auto lies = [](const std::function<void()>& f) {
        if (f) f();
    };
    const unsigned kv = gib_ovmisc_kundenversion();
    if (kv == KUNDE_PELMORA) {
        lese_gruppen();
        lies(a.lese_erdschlussgebiete);
        lies(a.lese_gebietsservice);
        lies(a.lese_vadro_gemeinden);
        lies(a.lese_nc);
    } else if (kv == KUNDE_WINTROSK) {
        lies(a.lese_oskil_gemeinden);
    }
}

std::vector<CZevavVerwaltung::SSeite> CZevavVerwaltung::gib_kundenseiten() const
{
    switch (gib_ovmisc_kundenversion()) {
    case KUNDE_PELMORA:
        return {{fservicegruppe, fpos_servicegruppe, "Betroffene KCs", "Verwalten der Betroffenen KCs"},
                {fgebietsservice, fpos_gebietsservice, "Gebietsservice/SG", "Verwalten der Gebietsservice / SG"},
                {ferdschlussgebiete, fpos_erdschlussgebiete, "E-Gebiete", "Verwalten der E-Gebiete"},
                {fgemeinden, fpos_gemeinden, "Gemeinde", "Verwalten von Gemeinden"},
                {fkundencenter, fpos_kundencenter, "Kundencenter", "Verwalten von Kundencenter"}};
    case KUNDE_WINTROSK:
        return {{foskil_gemeinden, foskil_pos_gemeinden, "Gemeinde", "Verwalten von Gemeinden"}};
    case KUNDE_PRAVOLY: return {{fgemeinden, fpos_gemeinden, "Gemeinde", "Verwalten von Gemeinden"}};
    default: return {};
    }
}

int CZevavVerwaltung::gib_einfuegeposition(const SSeite& seite) const
{
    // The places count the whole set of pages; one that is absent moves the
    // ones behind it forward. The rights page stands where the lease-company
    // page would.
    int position = seite.position;
    std::vector<SSeite> alle = gib_kundenseiten();
    if (gib_ovmisc_kundenversion() == KUNDE_PELMORA && fservicegruppe != nullptr)
        alle.push_back({frechte_sichtbar ? frechte : nullptr, fpos_pachtgesellschaften, nullptr, nullptr});
    for (const SSeite& andere : alle)
        if (andere.seite == nullptr && andere.position < seite.position) --position;
    return qBound(0, position, fhaupttabs->count());
}

void CZevavVerwaltung::passe_sparten_tabs_an()
{
    if (fdialog == nullptr) return;
    const bool elektrisch = gib_app_modus() == 0;
    SSeite protokoll{fprotokoll, fpos_protokoll, "Protokoll", "Anzeigen Protokoll"};
    const bool mit_protokoll = fprotokoll != nullptr && einstellung_ist_ja("/BV-DB/Protokollierung");
    if (elektrisch && !fseiten_eingefuegt) {
        for (const SSeite& s : gib_kundenseiten()) {
            if (s.seite == nullptr) continue;
            s.seite->show();
            const int index = fhaupttabs->insertTab(gib_einfuegeposition(s), s.seite, tr_v(s.text));
            fhaupttabs->setTabToolTip(index, tr_v(s.tooltip));
        }
        if (mit_protokoll) {
            fprotokoll->show();
            const int index = fhaupttabs->insertTab(gib_einfuegeposition(protokoll), fprotokoll, tr_v(protokoll.text));
            fhaupttabs->setTabToolTip(index, tr_v(protokoll.tooltip));
        }
        fseiten_eingefuegt = true;
    } else if (!elektrisch && fseiten_eingefuegt) {
        std::vector<SSeite> seiten = gib_kundenseiten();
        seiten.push_back(protokoll);
        for (const SSeite& s : seiten) {
            if (s.seite == nullptr) continue;
            s.seite->hide();
            const int index = fhaupttabs->indexOf(s.seite);
            if (index >= 0) fhaupttabs->removeTab(index);
        }
        fseiten_eingefuegt = false;
    }
    slotMainChanged(fhaupttabs->currentIndex());
}

QWidget* CZevavVerwaltung::gib_hauptseite(int index) const
{
    return fhaupttabs != nullptr ? fhaupttabs->widget(index) : nullptr;
}

void CZevavVerwaltung::slotMainChanged(int index)
{
    if (fdialog == nullptr) return;
    qDebug().noquote() << QStringLiteral("CZevavVerwaltung::slotMainChanged:%1:").arg(fhaupttabs->tabText(index));
    QWidget* seite = gib_hauptseite(index);
    if (seite == nullptr) return;
    if (qobject_cast<CNetzRechte*>(seite) != nullptr) {
        if (CUX_Zevav* modul = gib_zevav_modul()) {
            modul->schliesse_stoerungsfenster();
            modul->schliesse_netzfenster();
        }
    } else if (seite == fservicegruppe) {
        fservicegruppe->aktualisiere_anzeige();
    } else if (seite == fgebietsservice || seite == ferdschlussgebiete || seite == fgemeinden ||
               seite == fpachtgesellschaften || seite == foskil_gemeinden || seite == fkundencenter) {
        const SZevavVerwaltungAnbindung& a = gib_zevav_verwaltung_anbindung();
        if (a.aktualisiere_seite) a.aktualisiere_seite(seite);
    } else if (seite == fdialog->gib_wartungsreiter()) {
        slotWartungChanged(fspartentabs->currentIndex());
    }
}

void CZevavVerwaltung::slotWartungChanged(int index)
{
    if (fwartung == nullptr) return;
    qDebug().noquote() << QStringLiteral("slotWartungChanged:%1:").arg(fspartentabs->tabText(index));
    if (fspartentabs->widget(index) != fwartung) return;
    qDebug().noquote() << QStringLiteral("Tab :Zevav (Wartung):");
    fgewaehlte_locktabelle = nullptr;
    QLabel* zaehler[] = {fwartung->anz_lock_netz,     fwartung->anz_lock_stoe,   fwartung->anz_lock_schaden,
                         fwartung->anz_lock_struktur, fwartung->anz_lock_region, fwartung->anz_lock_standort};
    if (!CImport::ist_datenbank_verbunden()) {
        for (QLabel* l : {fwartung->tl_lock_netz, fwartung->tl_lock_stoe, fwartung->tl_lock_schaden,
                          fwartung->tl_lock_region})
            l->setEnabled(false);
        for (QLabel* l : zaehler) l->setText(QStringLiteral("-"));
        return;
    }
    for (QLabel* l : {fwartung->tl_lock_netz, fwartung->tl_lock_stoe, fwartung->tl_lock_schaden}) l->setEnabled(true);
    for (QLabel* l : {fwartung->anz_lock_netz, fwartung->anz_lock_stoe, fwartung->anz_lock_schaden})
        l->setText(QStringLiteral("..."));
    int anzahl[6] = {0, 0, 0, 0, 0, 0};
    CountLocks(false, anzahl[0], anzahl[1], anzahl[3], anzahl[4], anzahl[5]);
    const zevav_sperren::SSchadenSperren& schaden = zevav_sperren::gib_schadensperren();
    if (schaden.zaehle && !schaden.zaehle(anzahl[2])) anzahl[2] = 0;
    for (int i = 0; i < 6; ++i) zaehler[i]->setText(QStringLiteral("%1").arg(anzahl[i]));
    slotZevavChanged(fwartung->tab_subwartung->currentIndex());
}

void CZevavVerwaltung::slotZevavChanged(int index)
{
    if (fwartung == nullptr) return;
    QTabWidget* tabs = fwartung->tab_subwartung;
    qDebug().noquote() << QStringLiteral("slotZevavChanged:%1:").arg(tabs->tabText(index));
    fgewaehlte_locktabelle = nullptr;
    QWidget* seite = tabs->widget(index);
    if (seite == fwartung->tab_lock_netz) {
        qDebug().noquote() << QStringLiteral("Tab :tab_lock_netz:");
        lade_locks_netze();
    } else if (seite == fwartung->tab_lock_struktur) {
        qDebug().noquote() << QStringLiteral("Tab :tab_lock_struktur:");
        lade_locks_struktur();
    } else if (seite == fwartung->tab_lock_stoe) {
        qDebug().noquote() << QStringLiteral("Tab :tab_lock_stoe:");
        lade_locks_stoerungen();
    } else if (seite == fwartung->tab_lock_schaden) {
        qDebug().noquote() << QStringLiteral("Tab :wartung_zevav->tab_lock_schaden:");
        lade_locks_schaeden();
    } else if (seite == fwartung->tab_daten) {
        qDebug().noquote() << QStringLiteral("Tab :tab_daten:");
        fwartung->tab_daten->setEnabled(CImport::ist_datenbank_verbunden());
    } else if (seite == fwartung->tab_NB) {
        qDebug().noquote() << QStringLiteral("Tab :wartung_zevav->tab_NB:");
        zeige_nb_tabelle();
    }
}

void CZevavVerwaltung::lade_locks_netze()
{
    if (fwartung != nullptr) zevav_sperren::lade_sperrliste(ESperrart::netz, fwartung->ftabelle_netze);
}

void CZevavVerwaltung::lade_locks_struktur()
{
    if (fwartung != nullptr) zevav_sperren::lade_sperrliste(ESperrart::struktur, fwartung->ftabelle_struktur);
}

void CZevavVerwaltung::lade_locks_stoerungen()
{
    if (fwartung != nullptr) zevav_sperren::lade_sperrliste(ESperrart::stoerung, fwartung->ftabelle_stoerungen);
}

void CZevavVerwaltung::lade_locks_schaeden()
{
    if (fwartung != nullptr) zevav_sperren::lade_sperrliste(ESperrart::schaden, fwartung->ftabelle_schaeden);
}

void CZevavVerwaltung::slot_tabrowSelected(const QModelIndex& index)
{
    fgewaehlte_locktabelle = nullptr;
    if (fwartung == nullptr) return;
    const std::pair<CQTableView*, ESperrart> tabellen[] = {{fwartung->ftabelle_netze, ESperrart::netz},
                                                          {fwartung->ftabelle_struktur, ESperrart::struktur},
                                                          {fwartung->ftabelle_stoerungen, ESperrart::stoerung},
                                                          {fwartung->ftabelle_schaeden, ESperrart::schaden}};
    for (const auto& [tabelle, art] : tabellen) {
        if (index.model() != tabelle->model()) continue;
        fgewaehlte_locktabelle = tabelle;
        if (!tabelle->ist_rechte_maustaste()) return;
        auto* menue = new CQMenu(tabelle);
        menue->setAttribute(Qt::WA_DeleteOnClose);
        auto* aktion = new CAction(tr_v("Lock löschen"), tabelle);
        menue->addAction(aktion);
        aktion->setStatusTip(tr_v("Entfernen Lockeintrag"));
        aktion->setToolTip(tr_v("Lockeintrag %1 entfernen").arg(zevav_sperren::gib_artwort(art)));
        aktion->setIcon(gib_icon_minicross());
        connect(aktion, &QAction::triggered, this, &CZevavVerwaltung::slot_deleteLock);
        connect(menue, &QObject::destroyed, aktion, &QObject::deleteLater);
        menue->popup(tabelle->gib_kontextposition());
        return;
    }
}

void CZevavVerwaltung::slot_deleteLock()
{
    CQTableView* tabelle = fgewaehlte_locktabelle;
    if (tabelle == nullptr || fwartung == nullptr) return;
    fgewaehlte_locktabelle = nullptr;
    if (!darf_verwalten()) return;
    ESperrart art = ESperrart::schaden;
    if (tabelle == fwartung->ftabelle_netze) art = ESperrart::netz;
    else if (tabelle == fwartung->ftabelle_struktur) art = ESperrart::struktur;
    else if (tabelle == fwartung->ftabelle_stoerungen) art = ESperrart::stoerung;
    const int zeile = gib_erste_gewaehlte_zeile(tabelle);
    if (zeile < 0) return;
    const CQString id(tabelle->gib_zellwert(zeile, 0).toString());
    const CQString anwender(tabelle->gib_zellwert(zeile, 1).toString());
    const CQString fehler = zevav_sperren::entferne_sperre(art, id);
    zevav_sperren::protokolliere_entfernung(art, id, anwender, fehler);
    switch (art) {
    case ESperrart::netz: lade_locks_netze(); break;
    case ESperrart::struktur: lade_locks_struktur(); break;
    case ESperrart::stoerung: lade_locks_stoerungen(); break;
    case ESperrart::schaden: lade_locks_schaeden(); break;
    }
    slotWartungChanged(fspartentabs->indexOf(fwartung));
    fgewaehlte_locktabelle = nullptr;
}

void CZevavVerwaltung::slotVadroKundencenter()
{
    importiere(gib_zevav_verwaltung_anbindung().importiere_vadro_gebietsservice_mitarbeiter,
               "Excel-Datei auswählen", "MitarbeiterKundencenter (*.xls)", "Importiere Mitarbeiter Kundencenter aus %1",
               true);
}

void CZevavVerwaltung::slotVadroStromkreisdaten()
{
    importiere(gib_zevav_verwaltung_anbindung().importiere_vadro_stromkreisdaten, "Excel-Datei auswählen",
               "Stromkreisdaten (*.xls)", "Importiere Stromkreisdaten aus %1", true);
}

void CZevavVerwaltung::slotVadroMSTrafodaten()
{
    importiere(gib_zevav_verwaltung_anbindung().importiere_vadro_ms_trafodaten, "Excel-Datei auswählen",
               "MS-Transformatordaten (*.xls)", "Importiere MS-Transformatordaten aus %1", true);
}

void CZevavVerwaltung::slotVadroHSTrafodaten()
{
    importiere(gib_zevav_verwaltung_anbindung().importiere_vadro_hs_trafodaten, "Excel-Datei auswählen",
               "HS-Transformatordaten (*.xls)", "Importiere HS-Transformatordaten aus %1", true);
}

void CZevavVerwaltung::slotVadroStationsdaten()
{
    importiere(gib_zevav_verwaltung_anbindung().importiere_vadro_stationsdaten, "Excel-Datei auswählen",
               "Stationsdaten (*.xls)", "Importiere Stationsdaten aus %1", true);
}

void CZevavVerwaltung::slotVadroEGebiete()
{
    importiere(gib_zevav_verwaltung_anbindung().importiere_vadro_egebiete, "CSV-Datei auswählen",
               "E-Gebiete (*.csv)", "Importiere E-Gebiete aus %1", false);
}

void CZevavVerwaltung::slotGemeinden()
{
    const SZevavVerwaltungAnbindung& a = gib_zevav_verwaltung_anbindung();
    importiere(gib_ovmisc_kundenversion() == KUNDE_PELMORA ? a.importiere_vadro_gemeinden
                                                           : a.importiere_oskil_gemeinden,
               "CSV-Datei auswählen", "Gemeinde (*.csv)", "Importiere Gemeinden aus %1", false);
}

void CZevavVerwaltung::slotVadroNC()
{
    importiere(gib_zevav_verwaltung_anbindung().importiere_vadro_nc, "CSV-Datei auswählen",
               "Kundencenter (*.csv)", "Importiere Kundencenter aus %1", false);
}

void CZevavVerwaltung::slotKopiereGemeinden()
{
    if (fwartung == nullptr || !darf_verwalten()) return;
    const SZevavVerwaltungAnbindung& a = gib_zevav_verwaltung_anbindung();
    if (!a.kopiere_gemeinden) {
        gib_zevav_modul()->zeige_hinweis_nicht_implementiert();
        return;
    }
    const int jahr = fwartung->spinBoxKopiereJahr->value();
    if (!frage(tr_v("Alle Gemeinden des vorherigen Jahres in das Jahr %1 übernehmen?").arg(jahr))) return;
    protokolliere_info(QObject::tr("Alle Gemeinden des vorherigen Jahres in das Jahr %1 werden übernommen").arg(jahr));
    a.kopiere_gemeinden(jahr);
}

void CZevavVerwaltung::slotLoeschVadroEGebiete()
{
    if (fwartung == nullptr || !darf_verwalten()) return;
    const SZevavVerwaltungAnbindung& a = gib_zevav_verwaltung_anbindung();
    if (!a.loesche_vadro_egebiete) {
        gib_zevav_modul()->zeige_hinweis_nicht_implementiert();
        return;
    }
    if (fwartung->checkBoxLoeschAlle->isChecked()) {
        if (!frage(tr_v("Alle Erdschlussgebiete aus Datenbank löschen?"))) return;
        protokolliere_info(QObject::tr("Alle Erdschlussgebiete aus Datenbank werden gelöscht"));
        a.loesche_vadro_egebiete(0);
        return;
    }
    const int jahr = fwartung->spinBoxLoeschJahr->value();
    if (!frage(tr_v("Alle Erdschlussgebiete des Jahres %1 aus Datenbank löschen?").arg(jahr))) return;
    protokolliere_info(QObject::tr("Alle Erdschlussgebiete des Jahres %1 aus Datenbank werden gelöscht").arg(jahr));
    a.loesche_vadro_egebiete(jahr);
}

void CZevavVerwaltung::zeige_nb_tabelle()
{
    if (fwartung == nullptr || CImport::ist_netzbetreibertabelle_leer()) return;
    CCDataBase* v = CIDataBase::gib_datenbank();
    if (v == nullptr) return;
    CQTableView* ansicht = fwartung->ftabelle_nb;
    auto* modell = new QSqlTableModel(ansicht, v->gib_qsqldatabase());
    fwartung->fmodell_nb = modell;
    modell->setTable(CIDataBase::gib_tabellenname(e_t_netzbetreiber));
    const char* koepfe[] = {"ID", "NB-Nummer", "NB-Name", "Bundesland", "BNA-Nummer", "BNA-Netznummer", "Status"};
    for (int spalte = 0; spalte < 7; ++spalte)
        modell->setHeaderData(spalte, Qt::Horizontal, QObject::tr(koepfe[spalte]), Qt::EditRole);
    modell->setEditStrategy(QSqlTableModel::OnRowChange);
    modell->select();
    QAbstractItemModel* alt = ansicht->model();
    ansicht->setModel(modell);
    if (alt != nullptr && alt != modell && alt->parent() == ansicht && qobject_cast<QSqlTableModel*>(alt))
        alt->deleteLater();
    // Only an administrator edits the table.
    ansicht->setEditTriggers(ist_administrator() ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                                 : QAbstractItemView::NoEditTriggers);
    ansicht->setze_spaltenbreiten();
    ansicht->resizeColumnsToContents();
}

void CZevavVerwaltung::slotErzeugeNBTabelle()
{
    if (fwartung == nullptr || !darf_verwalten()) return;
    CIDataBase* db = gib_zevav_datenbank();
    const CDBDatenstruktur* struktur = db ? gib_db_datenstruktur() : nullptr;
    CCDataBase* v = db ? CIDataBase::gib_datenbank() : nullptr;
    if (v == nullptr || struktur == nullptr || !struktur->hat_tabelle(e_t_netzbetreiber)) {
        CQCat::gib_instanz()->warn(CQString(QObject::tr("Datenbank NICHT verbunden !")));
        return;
    }
    const CQString tabelle = struktur->gib_tabellenname(e_t_netzbetreiber);
    const CDBTabelle* beschreibung = struktur->gib_tabelle(e_t_netzbetreiber);
    int anzahl = v->gib_anzahl_records(tabelle, false, CQString());
    if (anzahl < 0) {
        const bool angelegt = v->TabelleAnlegen(tabelle, beschreibung, nullptr,
                                                beschreibung->gib_spaltenname(nb_r_id), true);
        if (angelegt) anzahl = v->gib_anzahl_records(tabelle, false, CQString());
        if (!angelegt || anzahl < 0) {
            CQCat::gib_instanz()->error(CQString(QObject::tr("Fehler beim Erzeugen der Tabelle '%1'").arg(tabelle)));
            CQCat::gib_instanz()->error(CQString(QObject::tr("Tabelle '%1' nicht vollständig").arg(tabelle)));
            return;
        }
        if (!v->pruefe_tabelle(tabelle, beschreibung, nullptr, nullptr)) {
            CQCat::gib_instanz()->error(CQString(QObject::tr("Tabelle '%1' nicht vollständig").arg(tabelle)));
            return;
        }
    }
    if (anzahl >= 1) {
        CQCat::gib_instanz()->error(CQString(QObject::tr("Tabelle '%1' bereits erzeugt").arg(tabelle)));
        return;
    }
    for (const auto& [nummer, name] : CNetzBetreiberData::aktive_namen()) {
        const CNetzBetreiberZeiger betreiber = CNetzBetreiberData::gib_betreiber(nummer);
        if (!betreiber || betreiber->fstatus == QLatin1String("del")) continue;
        CImport::SchreibeNetzbetreiber(*betreiber);
    }
    setze_netzbetreiber_db_gelesen(true);
    if (v->gib_anzahl_records(tabelle, true, CQString()) > 0) fwartung->pErzeugeNBTabelle->setEnabled(false);
    zeige_nb_tabelle();
}

void registriere_zevav_verwaltung()
{
    SZevavAnbindung& a = gib_zevav_anbindung();
    a.erzeuge_verwaltung = [](QMainWindow* hauptfenster) { return new CZevavVerwaltung(hauptfenster); };
    a.aktiviere_netzrechte = [](CZevavVerwaltung* verwaltung) {
        if (verwaltung->gib_netzrechte() != nullptr)
            CBasisRechte::setze_aktuelle_rechteseite(verwaltung->gib_netzrechte());
    };
}
