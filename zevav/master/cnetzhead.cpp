/*
 * Builds and fills the head area of the network form. The constructor lays out the widgets and
 * hides those the site setting does not need; a caller then hands over a plain or a virtual
 * network, and zeige_kopf copies its data into the fields. Two pointers carry the state: fnetz
 * supplies the key, site and region, fdatensatz the database ids. They are the same for a plain
 * network, while for a virtual one fnetz is the mother. Changing the site goes through a callback
 * that other code installs.
 */
#include "zevav/master/cnetzhead.h"

#include "zevav/master/netzseiten_hilfen.h"

#include "evaluations/cpopupauswahl.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/registrierung_strom.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace netzseiten;

namespace {

// The context string must match the one in the translation files, otherwise Qt returns the German
// source text unchanged.
QString ui(const char* text) { return QCoreApplication::translate("ui_NetzHead", text); }

QLabel* wert(QWidget* kopf, const char* name)
{
    auto* label = new QLabel(kopf);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// Read anew at each use. In this code 1 turns on the site fields, 2 the site and region fields,
// and other values neither.
int standort_verwendung() { return gib_sv_orvesta_zevav_verwendung_standort_region().gib_wert(); }

// Turns a failed lookup of the voltage group into an empty string, so a key without a usable group
// blanks the field instead of throwing out of the display code.
CQString spannungsgruppe_code(const CSchluessel& schluessel)
{
    try {
        return CQString(schluessel.gib_vdn_spannungsgruppe_text());
    } catch (CFehlerBasis&) {
        return CQString();
    }
}

}  // namespace

// One callback is shared by all headers. It is created empty on the first call, and because a
// reference is returned, the caller installs a site choice by assigning to the result.
FStandortwahl& netzkopf_standortwahl()
{
    static FStandortwahl wahl;
    return wahl;
}

// Creates each widget as a child of kopf, so Qt deletes them with it. Names and long line edits
// span several columns, such as columns 2 to 5 for fnetzname. Column 5 alone gets a stretch factor
// and so takes up spare width.
void Ui_NetzHead::setupUi(QWidget* kopf)
{
    kopf->setObjectName(QStringLiteral("ui_NetzHead"));
    gridLayout = new QGridLayout(kopf);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(0, 0, 0, 0);

    fnetzbetrtxtLabel = fette_beschriftung(kopf, "fnetzbetrtxtLabel");
    textLvEVU = wert(kopf, "textLvEVU");
    textLvEVUnam = wert(kopf, "textLvEVUnam");
    textLvEVUnam->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    gridLayout->addWidget(fnetzbetrtxtLabel, 0, 0);
    gridLayout->addWidget(textLvEVU, 0, 1);
    gridLayout->addWidget(textLvEVUnam, 0, 2, 1, 4);

    fregiontxtLabel = fette_beschriftung(kopf, "fregiontxtLabel");
    textLRegion = wert(kopf, "textLRegion");
    fstandorttxtLabel = fette_beschriftung(kopf, "fstandorttxtLabel");
    textLStandort = wert(kopf, "textLStandort");
    fStandortAendernpB = new QPushButton(kopf);
    fStandortAendernpB->setObjectName(QStringLiteral("fStandortAendernpB"));
    gridLayout->addWidget(fregiontxtLabel, 1, 0);
    gridLayout->addWidget(textLRegion, 1, 1);
    gridLayout->addWidget(fstandorttxtLabel, 1, 2);
    gridLayout->addWidget(textLStandort, 1, 3);
    gridLayout->addWidget(fStandortAendernpB, 1, 4);

    fberichtjahrtxtLabel = fette_beschriftung(kopf, "fberichtjahrtxtLabel");
    textLvJahr = wert(kopf, "textLvJahr");
    fnetzidtxtLabel = wert(kopf, "fnetzidtxtLabel");
    fnetzidtLabel = wert(kopf, "fnetzidtLabel");
    fmutterIdLabel = wert(kopf, "fmutterIdLabel");
    fmutterId = wert(kopf, "fmutterId");
    gridLayout->addWidget(fberichtjahrtxtLabel, 2, 0);
    gridLayout->addWidget(textLvJahr, 2, 1);
    gridLayout->addWidget(fnetzidtxtLabel, 2, 2);
    gridLayout->addWidget(fnetzidtLabel, 2, 3);
    gridLayout->addWidget(fmutterIdLabel, 2, 4);
    gridLayout->addWidget(fmutterId, 2, 5);

    fnetztxtLabel = fette_beschriftung(kopf, "fnetztxtLabel");
    textLvNetz = wert(kopf, "textLvNetz");
    fnetzname = new QLineEdit(kopf);
    fnetzname->setObjectName(QStringLiteral("fnetzname"));
    gridLayout->addWidget(fnetztxtLabel, 3, 0);
    gridLayout->addWidget(textLvNetz, 3, 1);
    gridLayout->addWidget(fnetzname, 3, 2, 1, 4);

    Spannungsgruppe = fette_beschriftung(kopf, "Spannungsgruppe");
    wNASg = new CPopupAuswahl(kopf, CQString(), Qt::WindowFlags());
    wNASg->setObjectName(QStringLiteral("wNASg"));
    wNASg->setFixedWidth(400);
    gridLayout->addWidget(Spannungsgruppe, 4, 0);
    gridLayout->addWidget(wNASg, 4, 1, 1, 3);

    fnetzvtxtLabel = fette_beschriftung(kopf, "fnetzvtxtLabel");
    textLvNetzv = wert(kopf, "textLvNetzv");
    fnetznamev = new QLineEdit(kopf);
    fnetznamev->setObjectName(QStringLiteral("fnetznamev"));
    gridLayout->addWidget(fnetzvtxtLabel, 5, 0);
    gridLayout->addWidget(textLvNetzv, 5, 1);
    gridLayout->addWidget(fnetznamev, 5, 2, 1, 4);
    gridLayout->setColumnStretch(5, 1);

    // Has to come last, since it dereferences the label, button and voltage-group pointers set
    // above.
    retranslateUi(kopf);
}

// Texts such as "curEVU" or "ID10" are placeholders for the value labels. Calling this again after
// zeige_kopf overwrites the displayed data, so the header would have to be filled again.
void Ui_NetzHead::retranslateUi(QWidget* kopf)
{
    kopf->setWindowTitle(ui("ui_NetzHead"));
    fnetzbetrtxtLabel->setText(ui("Netzbetreiber"));
    textLvEVU->setText(ui("curEVU"));
    textLvEVUnam->setText(ui("curEVUName"));
    fregiontxtLabel->setText(ui("Region"));
    textLRegion->setText(ui("textLRegion"));
    fstandorttxtLabel->setText(ui("Standort"));
    textLStandort->setText(ui("textLStandort"));
    fStandortAendernpB->setText(ui("Standort ändern"));
    fberichtjahrtxtLabel->setText(ui("Berichtsjahr"));
    textLvJahr->setText(ui("curJahr"));
    fnetzidtxtLabel->setText(ui("Datenbank-ID"));
    fnetzidtLabel->setText(ui("ID10"));
    fmutterIdLabel->setText(ui("ID Mutternetz"));
    fmutterId->setText(ui("M-ID"));
    fnetztxtLabel->setText(ui("Netznummer"));
    textLvNetz->setText(ui("curNetz"));
    Spannungsgruppe->setText(ui("Spgs.gruppe"));
    Spannungsgruppe->setToolTip(ui("Spannungsgruppe"));
    wNASg->setToolTip(ui("Spannungsgruppe"));
    fnetzvtxtLabel->setText(ui("Virt. Netz"));
    textLvNetzv->setText(ui("curNetz"));
}

CNetzHead::CNetzHead(QWidget* eltern, const CQString&) : QWidget(eltern)
{
    setupUi(this);
    wNASg->setze_infobasis(&gib_eingebaute_infobasis("Spannungsgruppe"));
    wNASg->setze_aktiv(false);
    // The rows for a virtual network and the mother id start hidden; setze_virtuelles_netz and
    // zeige_kopf show them when they apply.
    for (QWidget* w : std::initializer_list<QWidget*>{fnetzvtxtLabel, textLvNetzv, fnetznamev, fmutterIdLabel, fmutterId})
        w->hide();
    const int verwendung = standort_verwendung();
    if (verwendung != 2) {
        fregiontxtLabel->hide();
        textLRegion->hide();
    }
    // The button is connected only where it stays visible. With a setting of 0, for example,
    // region, site and button are all hidden and no slot is attached.
    if (verwendung == 1 || verwendung == 2) {
        connect(fStandortAendernpB, &QPushButton::clicked, this, &CNetzHead::StandortAendernSlot);
    } else {
        fstandorttxtLabel->hide();
        textLStandort->hide();
        fStandortAendernpB->hide();
    }
}

CNetzHead::~CNetzHead()
{
    // The network is held by a shared pointer and can outlive this widget, so its link to the
    // input interface of wNASg must be cut before that child is destroyed.
    if (fnetz) fnetz->setze_eingabe_interface1(nullptr);
}

// Makes a plain network the source of both key and record and ends virtual mode. A null network is
// accepted: the old one is released, the pointers become empty and nothing is bound.
void CNetzHead::setze_netz(const CNetzZeiger& netz, bool)
{
    // Setting the same network again skips the release, because the binding below simply renews
    // it.
    if (fnetz && fnetz != netz) fnetz->setze_eingabe_interface1(nullptr);
    fnetz = netz;
    fdatensatz = netz;
    fist_virtuell = false;
    if (!fnetz) return;
    if (gib_kundenversion() == 25 && !fnetz->ist_oe_schema()) {
        // The selection is emptied before the list of voltage groups is exchanged, and the
        // exchange precedes the binding to the network.
        wNASg->leere_auswahl();
        wNASg->setze_infobasis(&gib_eingebaute_infobasis("Spannungsgruppe_DE"));
    }
    fnetz->setze_eingabe_interface1(wNASg->gib_eingabeinterface());
}

// Takes the record and its mother apart: fdatensatz becomes the virtual network, fnetz the mother.
// If the cast fails, for null or a plain network, the pointers and the mode stay as they were and
// just the visibility below changes.
void CNetzHead::setze_virtuelles_netz(const CNetzZeiger& netz, bool)
{
    if (auto virtuell = std::dynamic_pointer_cast<CGGDatensatzVirtuell>(netz)) {
        fvirtuelles_netz = virtuell;
        fdatensatz = virtuell;
        fist_virtuell = true;
        fnetz = virtuell->gib_mutternetz();
        if (fnetz) wNASg->setze_text(spannungsgruppe_code(fnetz->schluessel));
    }
    fnetzvtxtLabel->show();
    textLvNetzv->show();
    fnetznamev->show();
    fmutterIdLabel->hide();
    fmutterId->hide();
}

void CNetzHead::setze_schreibberechtigung(bool)
{
    wNASg->setze_aktiv(false);
    // In virtual mode this field holds the mother's name, which is not to be edited from the
    // virtual network's form.
    if (fist_virtuell) fnetzname->setEnabled(false);
}

// Copies the current state into the fields and may be called repeatedly. Without a network it
// returns at once and leaves the old texts standing.
void CNetzHead::zeige_kopf()
{
    if (!fnetz) return;
    const CSchluessel& k = fnetz->schluessel;
    textLvJahr->setText(QString::number(k.jahr));
    textLvEVU->setText(k.evunummer);
    textLvNetz->setText(k.netz_nr);
    fnetzname->setText(fnetz->fbeschr);
    textLvEVUnam->setText(gib_katalogtext(k.evunummer));
    wNASg->setze_text(spannungsgruppe_code(k));
    const int verwendung = standort_verwendung();
    if (verwendung == 2) textLRegion->setText(fnetz->gib_regionname());
    if (verwendung == 1 || verwendung == 2) textLStandort->setText(fnetz->gib_standortname());
    // Number and name of the virtual network go into their own row, as the fields above already
    // show the mother's.
    if (fist_virtuell && fvirtuelles_netz) {
        textLvNetzv->setText(fvirtuelles_netz->schluessel.netz_nr);
        fnetznamev->setText(fdatensatz->fbeschr);
    }
    // The id belongs to the displayed record, so a virtual network shows its own and not its
    // mother's. The value -1 stands for no id and hides label and number; 0 would be shown.
    const int32_t id = fdatensatz ? fdatensatz->fiddatenbank : -1;
    fnetzidtxtLabel->setVisible(id != -1);
    fnetzidtLabel->setVisible(id != -1);
    if (id != -1) fnetzidtLabel->setText(QString::number(id));
    const int32_t mutter = fdatensatz ? fdatensatz->fidmutternetz : -1;
    if (mutter >= 0) {
        fmutterIdLabel->show();
        fmutterId->show();
        fmutterId->setText(QString::number(mutter));
    }
}

// Lets the user pick another site. Write protection is checked on the displayed record, but the
// site is set on fnetz, which is the mother in virtual mode.
void CNetzHead::StandortAendernSlot()
{
    const FStandortwahl& wahl = netzkopf_standortwahl();
    // A network not open for editing keeps its site.
    if (!fnetz || !wahl || !fdatensatz || fdatensatz->ist_schreibgeschuetzt()) return;
    // Just year, operator and network number are passed on; the rest of the key keeps its default
    // state.
    CSchluessel schluessel;
    schluessel.jahr = fnetz->schluessel.jahr;
    schluessel.evunummer = fnetz->schluessel.evunummer;
    schluessel.netz_nr = fnetz->schluessel.netz_nr;
    CStandort* standort = fnetz->gib_standort();
    // standort goes in as the current site and comes back as the choice. On false nothing is
    // stored; on true even a null site is passed to the network.
    if (!wahl(gib_hauptwidget(), schluessel, standort)) return;
    fnetz->setze_standort(standort);
    zeige_kopf();
}
