#include "foundation/gui/cbasisrechte.h"

#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqtableview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QModelIndex>

#include <mutex>

namespace {

const int kKeinWert = 99999999;

struct SDienste {
    std::mutex sperre;
    std::shared_ptr<CRechteDienste> dienste;
};

SDienste& dienste_ablage()
{
    static SDienste ablage;
    return ablage;
}

int& letzte_gruppen_id()
{
    static int id = 0;
    return id;
}

CBasisRechte*& aktuelle_rechteseite()
{
    static CBasisRechte* seite = nullptr;
    return seite;
}

}  // namespace

int gib_schluessel_xu(const CBasisSchluessel& s) { return s.gib_nummer(); }
CQString gib_schluessel_evu(const CBasisSchluessel& s) { return s.gib_text(); }
CQString gib_schluessel_nummer(const CBasisSchluessel& s) { return s.gib_text2(); }
int gib_schluessel_jahr(const CBasisSchluessel& s) { return s.gib_wert(); }

CBasisSchluessel erzeuge_netzschluessel(int xu, const CQString& evu, const CQString& nummer,
                                        int jahr)
{
    return CBasisSchluessel(xu, evu, nummer, jahr);
}

bool ist_schluessel_leer(const CBasisSchluessel& s)
{
    return gib_schluessel_xu(s) == kKeinWert && gib_schluessel_jahr(s) == 0;
}

void CRechteDienste::load(CBasisRechte&, int, const CBasisSchluessel&) {}
void CRechteDienste::aktualisiere(CBasisRechte&) {}
void CRechteDienste::setze_schreibberechtigung(CBasisRechte&, bool) {}
bool CRechteDienste::pruefe_evu_recht(const CQString&, bool, const CQString&) { return false; }
bool CRechteDienste::kopiere_netzrechte(int, int) { return false; }

std::shared_ptr<CRechteDienste> setze_rechtedienste(std::shared_ptr<CRechteDienste> dienste)
{
    SDienste& ablage = dienste_ablage();
    std::lock_guard<std::mutex> sperre(ablage.sperre);
    ablage.dienste.swap(dienste);
    return dienste;
}

std::shared_ptr<CRechteDienste> gib_rechtedienste()
{
    SDienste& ablage = dienste_ablage();
    std::lock_guard<std::mutex> sperre(ablage.sperre);
    return ablage.dienste;
}

ORV_KLASSE_DEF(CBasisRechte, CObjekt)

CBasisRechte::CBasisRechte(QWidget* eltern, const CQString& name, const bool& alle_netze)
    : CWidget(eltern, name, Qt::WindowFlags()), CObjekt()
{
    baue(alle_netze);
}

CBasisRechte::CBasisRechte(QWidget* eltern, const CQString& name, char modus_)
    : CWidget(eltern, name, Qt::WindowFlags()), CObjekt()
{
    modus = modus_;
    baue(true);
}

void CBasisRechte::baue(bool alle_netze)
{
    falle_netze = alle_netze;
    faktualisierung = false;
    fdarf_bearbeiten = false;
    fgewaehlt = false;
    fgruppen_id = -1;
    fmit_xu = true;
    fxu_text = QStringLiteral("????");
    const unsigned app_modus = gib_app_modus();
    if (app_modus == 3 || app_modus == 4) fmit_xu = false;

    layout = new QGridLayout(this);
    layout->setSpacing(gib_layout_abstand());
    layout->setContentsMargins(gib_layout_rand(), gib_layout_rand(), gib_layout_rand(),
                               gib_layout_rand());

    if (auto dienste = gib_rechtedienste()) dienste->baue_formular(*this);

    layout->setRowStretch(0, 0);
    layout->setRowStretch(1, 1);
    const QSize hinweis = minimumSizeHint();
    resize(QSize(374, 250).expandedTo(hinweis));
    feintrag_id = -1;
    fnetz_id = -1;
    fgewaehlt = false;
    zeige();
}

CBasisRechte::~CBasisRechte()
{
    if (aktuelle_rechteseite() == this) aktuelle_rechteseite() = nullptr;
    delete ftabelle;
    ftabelle = nullptr;
}

void CBasisRechte::ausgabe(std::ostream&) const {}

void CBasisRechte::zeige()
{
    if (fmit_xu) {
        for (QWidget* w : {static_cast<QWidget*>(flabel_spannung), static_cast<QWidget*>(fspannung),
                           static_cast<QWidget*>(fs_spannung), static_cast<QWidget*>(fe_spannung)})
            if (w != nullptr) w->show();
    } else {
        for (QWidget* w : {static_cast<QWidget*>(flabel_spannung), static_cast<QWidget*>(fspannung),
                           static_cast<QWidget*>(fs_spannung), static_cast<QWidget*>(fe_spannung)})
            if (w != nullptr) w->hide();
    }
    show();
}

QList<const CBasisSchluessel*> CBasisRechte::gib_netzschluessel(const bool&)
{
    return QList<const CBasisSchluessel*>();
}

bool CBasisRechte::ist_netz(int) { return false; }
CBasisSchluessel CBasisRechte::gib_schluessel(int) { return CBasisSchluessel(); }
CQString CBasisRechte::gib_netzbetreibername(int) { return CQString(); }
int CBasisRechte::gib_netz_id(int, const CQString&, int, const CQString&) { return -1; }
bool CBasisRechte::pruefe_hinzufuegen(int, int) { return true; }
bool CBasisRechte::pruefe_loeschen(int, int) { return true; }
bool CBasisRechte::mit_druckstufe() { return true; }

const QList<int32_t>& CBasisRechte::gib_eintraege(bool)
{
    static const QList<int32_t> leer;
    return leer;
}

void CBasisRechte::load(int netz_id, const CBasisSchluessel& schluessel)
{
    if (auto dienste = gib_rechtedienste()) dienste->load(*this, netz_id, schluessel);
}

void CBasisRechte::aktualisiere()
{
    if (auto dienste = gib_rechtedienste()) dienste->aktualisiere(*this);
}

void CBasisRechte::setze_netzverwaltung_schreibberechtigung(bool an)
{
    if (auto dienste = gib_rechtedienste()) dienste->setze_schreibberechtigung(*this, an);
}

int CBasisRechte::gib_letzte_gruppe() { return letzte_gruppen_id(); }
void CBasisRechte::setze_letzte_gruppe(int gruppen_id) { letzte_gruppen_id() = gruppen_id; }

void CBasisRechte::setze_aktuelle_rechteseite(CBasisRechte* seite)
{
    aktuelle_rechteseite() = seite;
}

CBasisRechte* CBasisRechte::gib_aktuelle_rechteseite() { return aktuelle_rechteseite(); }

bool CBasisRechte::darf_evu_lesen(const CQString& evu, const CQString& jahr)
{
    return pruefe_evu_recht(evu, false, jahr);
}

bool CBasisRechte::darf_evu_schreiben(const CQString& evu, const CQString& jahr)
{
    return pruefe_evu_recht(evu, true, jahr);
}

bool CBasisRechte::pruefe_evu_recht(const CQString& evu, bool schreiben, const CQString& jahr)
{
    if (auto dienste = gib_rechtedienste()) return dienste->pruefe_evu_recht(evu, schreiben, jahr);
    return false;
}

bool CBasisRechte::kopiere_netzrechte(int quelle, int ziel)
{
    if (quelle == -1 || ziel == -1) return false;
    if (auto dienste = gib_rechtedienste()) return dienste->kopiere_netzrechte(quelle, ziel);
    return false;
}

void CBasisRechte::fuehre_aus(ERechteAktion aktion, const QString& text, int zahl,
                              const QModelIndex* index)
{
    if (auto dienste = gib_rechtedienste()) dienste->fuehre_aus(*this, aktion, text, zahl, index);
}

void CBasisRechte::action_slot() { fuehre_aus(ERechteAktion::action_slot); }
void CBasisRechte::addEntry() { fuehre_aus(ERechteAktion::addEntry); }
void CBasisRechte::changeEntry() { fuehre_aus(ERechteAktion::changeEntry); }
void CBasisRechte::jahr_slot(const QString& text) { fuehre_aus(ERechteAktion::jahr_slot, text); }
void CBasisRechte::netzbetreiber_slot(int index)
{
    fuehre_aus(ERechteAktion::netzbetreiber_slot, QString(), index);
}
void CBasisRechte::spannung_slot(int index)
{
    fuehre_aus(ERechteAktion::spannung_slot, QString(), index);
}
void CBasisRechte::nummer_slot(int index)
{
    fuehre_aus(ERechteAktion::nummer_slot, QString(), index);
}
void CBasisRechte::changeGroup(int index)
{
    fuehre_aus(ERechteAktion::changeGroup, QString(), index);
}
void CBasisRechte::tabrowSelected(const QModelIndex& index)
{
    fuehre_aus(ERechteAktion::tabrowSelected, QString(), 0, &index);
}
void CBasisRechte::tabrowSpace_Pressed() { fuehre_aus(ERechteAktion::tabrowSpace_Pressed); }
void CBasisRechte::toggleJahr() { fuehre_aus(ERechteAktion::toggleJahr); }
void CBasisRechte::toggleEVU() { fuehre_aus(ERechteAktion::toggleEVU); }
void CBasisRechte::toggleXu() { fuehre_aus(ERechteAktion::toggleXu); }
void CBasisRechte::toggleNetz() { fuehre_aus(ERechteAktion::toggleNetz); }
void CBasisRechte::toggleGruppe() { fuehre_aus(ERechteAktion::toggleGruppe); }
void CBasisRechte::toggleRecht() { fuehre_aus(ERechteAktion::toggleRecht); }
void CBasisRechte::findEntries() { fuehre_aus(ERechteAktion::findEntries); }
void CBasisRechte::delete_item_slot() { fuehre_aus(ERechteAktion::delete_item_slot); }
void CBasisRechte::delete_button_slot() { fuehre_aus(ERechteAktion::delete_button_slot); }
