#include "foundation/gui/cbasisrechte.h"

#include "foundation/gui/covmisc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QModelIndex>
#include <QTableView>

#include <mutex>

namespace {

struct SDienste {
    std::mutex sperre;
    std::shared_ptr<CRechteDienste> dienste;
};

SDienste& dienste_ablage()
{
    static SDienste ablage;
    return ablage;
}

void zeige(QWidget* widget)
{
    if (widget != nullptr) widget->show();
}

}  // namespace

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

CBasisRechte::CBasisRechte(QWidget* eltern, const CQString& name, char modus_)
    : CWidget(eltern, name, Qt::WindowFlags()), CObjekt()
{
    modus = modus_;
    fschalter1 = false;
    fschalter2 = false;
    zeige_spannung = true;
    fauswahl2 = -1;
    const unsigned app_modus = gib_app_modus();
    if (app_modus == 3 || app_modus == 4) zeige_spannung = false;

    layout = new QGridLayout(this);
    layout->setSpacing(gib_layout_abstand());
    layout->setContentsMargins(gib_layout_rand(), gib_layout_rand(), gib_layout_rand(),
                               gib_layout_rand());

    if (auto dienste = gib_rechtedienste()) dienste->baue_formular(*this);

    layout->setRowStretch(0, 0);
    layout->setRowStretch(1, 1);
    const QSize hinweis = minimumSizeHint();
    resize(QSize(374, 250).expandedTo(hinweis));
    fauswahl1 = -1;
    fauswahl3 = -1;
    fweiterer_schalter = false;
    zeige_seite();
}

CBasisRechte::~CBasisRechte()
{
    delete ftabelle;
    ftabelle = nullptr;
}

void CBasisRechte::ausgabe(std::ostream&) const {}

void CBasisRechte::zeige_seite()
{
    if (zeige_spannung) {
        zeige(flabel_spannung);
        zeige(fspannung);
        zeige(fs_spannung);
        zeige(fe_spannung);
    } else {
        for (QWidget* w : {static_cast<QWidget*>(flabel_spannung), static_cast<QWidget*>(fspannung),
                           static_cast<QWidget*>(fs_spannung), static_cast<QWidget*>(fe_spannung)})
            if (w != nullptr) w->hide();
    }
    show();
}

const QList<int32_t>& CBasisRechte::gib_eintraege(bool)
{
    static const QList<int32_t> leer;
    return leer;
}

bool CBasisRechte::ist_eintrag(int32_t) { return false; }
QString CBasisRechte::gib_schluessel(int32_t) { return QString(); }
QString CBasisRechte::gib_text(int32_t) { return QString(); }
int32_t CBasisRechte::finde_eintrag(int32_t, const QString&, int32_t, const QString&)
{
    return -1;
}
bool CBasisRechte::pruefe_eintrag_1(int32_t, int32_t) { return true; }
bool CBasisRechte::pruefe_eintrag_2(int32_t, int32_t) { return true; }
bool CBasisRechte::pruefe_seite() { return true; }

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
