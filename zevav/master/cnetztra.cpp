/*
 * Presents transformer counts and rated apparent powers for editing, with the previous year's
 * figure beside each input. The widgets are created once by the constructor; afterwards rows are
 * only shown, hidden or recaptioned by network, year, voltage level and customer version. Control
 * runs from setze_netz or setze_virtuelles_netz, which fix the network and record that later
 * methods test, to zeige_netzdaten and zeige_vorjahr, which copy a CNetzWerte into the widgets,
 * and back through uebernehme_netzdaten. The widgets themselves hold the edited state, so hidden
 * fields still carry their values from display to take-over.
 */
#include "zevav/master/cnetztra.h"

#include "zevav/master/bestandsseiten_netz.h"
#include "zevav/master/bestandsseiten_hilfen.h"

#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/erfassungsmodus.h"

#include "foundation/gui/covmisc.h"
#include "zevav/app/hauptfenster_haken.h"
#include "foundation/widgets/cvalidatoren.h"
#include "foundation/widgets/guihilfen.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QSpacerItem>
#include <QSpinBox>

#include <initializer_list>

using namespace bestandsseiten;

namespace {

QLabel* label(QWidget* seite, const char* name)
{
    auto* l = new QLabel(seite);
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(false);
    return l;
}

QLabel* fett(QWidget* seite, const char* name)
{
    QLabel* l = label(seite, name);
    mache_fett(l);
    return l;
}

QLabel* vorjahr(QWidget* seite, const char* name)
{
    QLabel* l = label(seite, name);
    richte_vorjahresfeld_ein(l);
    return l;
}

QSpinBox* zaehler(QWidget* seite, const char* name)
{
    auto* s = new QSpinBox(seite);
    s->setObjectName(QString::fromLatin1(name));
    s->setMinimumSize(70, 20);
    s->setRange(0, MAX_ANZAHL);
    return s;
}

QLineEdit* leistung(QWidget* seite, const char* name)
{
    auto* e = new QLineEdit(seite);
    e->setObjectName(QString::fromLatin1(name));
    e->setMinimumSize(70, 20);
    return e;
}

// Callers pass caption, previous-year label, input and hint of a row together, since the grid
// frees a row's space only when all its widgets are hidden.
void zeige(std::initializer_list<QWidget*> widgets, bool sichtbar)
{
    for (QWidget* w : widgets) w->setVisible(sichtbar);
}

}  // namespace

CNetzTra::CNetzTra(QWidget* eltern, const CQString& name) : CWidget(eltern, name, Qt::WindowFlags())
{
    setupUi();
    // setupUi must have run, because it creates these edits. The validator restricts typing to 0
    // to 999999 with three decimals; text put in by setText is not checked by it.
    for (QLineEdit* e : {vNTrBNE, vNTrBKP, vNTrBWV, vNTrBKU, vNTrBSO})
        e->setValidator(new CDoubleValidator(0, 999999, 3, e));
}

CNetzTra::~CNetzTra() = default;

void CNetzTra::setupUi()
{
    setObjectName(QStringLiteral("CNetzTra"));
    resize(553, 401);
    setMinimumSize(380, 270);
    gridLayout_2 = new QGridLayout(this);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setContentsMargins(11, 11, 11, 11);
    gridLayout_2->setSpacing(6);
    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);

    Anzahl = fett(this, "Anzahl");
    gridLayout->addWidget(Anzahl, 0, 0);
    saetze = label(this, "saetze");
    gridLayout->addWidget(saetze, 0, 1, 1, 3);
    anz_vorjahr = label(this, "anz_vorjahr");
    anz_vorjahr->setAlignment(Qt::AlignCenter);
    gridLayout->addWidget(anz_vorjahr, 1, 1);
    anz_jahr = label(this, "anz_jahr");
    anz_jahr->setAlignment(Qt::AlignCenter);
    gridLayout->addWidget(anz_jahr, 1, 2);

    ANetztrafo = label(this, "ANetztrafo");
    sNTrSNE = vorjahr(this, "sNTrSNE");
    vNTrSNE = zaehler(this, "vNTrSNE");
    AKundentrafo = label(this, "AKundentrafo");
    sNTrSKU = vorjahr(this, "sNTrSKU");
    vNTrSKU = zaehler(this, "vNTrSKU");
    gridLayout->addWidget(ANetztrafo, 2, 0);
    gridLayout->addWidget(sNTrSNE, 2, 1);
    gridLayout->addWidget(vNTrSNE, 2, 2);
    gridLayout->addWidget(AKundentrafo, 3, 0);
    gridLayout->addWidget(sNTrSKU, 3, 1);
    gridLayout->addWidget(vNTrSKU, 3, 2);

    textdummy = label(this, "textdummy");
    gridLayout->addWidget(textdummy, 4, 0);

    Leistung = fett(this, "Leistung");
    gridLayout->addWidget(Leistung, 5, 0);
    MVA = label(this, "MVA");
    gridLayout->addWidget(MVA, 5, 1, 1, 3);
    bem_vorjahr = label(this, "bem_vorjahr");
    bem_vorjahr->setAlignment(Qt::AlignCenter);
    gridLayout->addWidget(bem_vorjahr, 6, 1);
    bem_jahr = label(this, "bem_jahr");
    bem_jahr->setAlignment(Qt::AlignCenter);
    gridLayout->addWidget(bem_jahr, 6, 2);

    // Holds the addresses of the member pointers, so that the loop can create each widget and
    // store it in its member. A null hinweis marks a row without a hint label in column 3, as for
    // BKuppeltrafo.
    struct SZeile {
        QLabel** titel;
        const char* titel_name;
        QLabel** alt;
        const char* alt_name;
        QLineEdit** neu;
        const char* neu_name;
        QLabel** hinweis;
        const char* hinweis_name;
    };
    const SZeile zeilen[] = {
        {&BNetztrafo, "BNetztrafo", &sNTrBNE, "sNTrBNE", &vNTrBNE, "vNTrBNE", &text_relevant1, "text_relevant1"},
        {&BKuppeltrafo, "BKuppeltrafo", &sNTrBKP, "sNTrBKP", &vNTrBKP, "vNTrBKP", nullptr, nullptr},
        {&BNetztrafoWV, "BNetztrafoWV", &sNTrBWV, "sNTrBWV", &vNTrBWV, "vNTrBWV", &text_relevant1WV,
         "text_relevant1WV"},
        {&BKundentrafo, "BKundentrafo", &sNTrBKU, "sNTrBKU", &vNTrBKU, "vNTrBKU", &text_relevant2, "text_relevant2"},
        {&BSonstLV, "BSonstLV", &sNTrBSO, "sNTrBSO", &vNTrBSO, "vNTrBSO", &text_relevant3, "text_relevant3"},
    };
    // Rows 0 to 6 are taken by the headings, the counts and textdummy, so the five power rows land
    // in 7 to 11 in table order.
    int zeile = 7;
    for (const SZeile& z : zeilen) {
        *z.titel = label(this, z.titel_name);
        gridLayout->addWidget(*z.titel, zeile, 0);
        *z.alt = vorjahr(this, z.alt_name);
        gridLayout->addWidget(*z.alt, zeile, 1);
        *z.neu = leistung(this, z.neu_name);
        gridLayout->addWidget(*z.neu, zeile, 2);
        if (z.hinweis) {
            *z.hinweis = label(this, z.hinweis_name);
            gridLayout->addWidget(*z.hinweis, zeile, 3);
        }
        ++zeile;
    }
    gridLayout_2->addLayout(gridLayout, 0, 0);
    gridLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    gridLayout_2->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);

    QWidget::setTabOrder(vNTrSNE, vNTrSKU);
    QWidget::setTabOrder(vNTrSKU, vNTrBNE);
    QWidget::setTabOrder(vNTrBNE, vNTrBKP);
    QWidget::setTabOrder(vNTrBKP, vNTrBKU);
    // Comes last because it writes to the labels without a null check.
    retranslateUi();
}

void CNetzTra::retranslateUi()
{
    Anzahl->setText(tr("Anzahl Transformatoren:"));
    saetze->setText(tr("(in Drehstromsätzen)"));
    Leistung->setText(tr("Installierte Bemessungsscheinleistung:"));
    MVA->setText(tr("(in MVA)"));
    for (QLabel* l : {anz_vorjahr, bem_vorjahr}) l->setText(tr("Vorjahr"));
    for (QLabel* l : {anz_jahr, bem_jahr}) l->setText(tr("Berichtsjahr"));
    ANetztrafo->setText(tr("Netztransformatoren:"));
    AKundentrafo->setText(tr("Kundentransformatoren:"));
    BNetztrafo->setText(tr("Ortsnetztransformatoren:"));
    BKuppeltrafo->setText(tr("Sonstige Netzkuppeltransformatoren:"));
    setze_mehrzeilig(BNetztrafoWV, tr("Leistung Weiterverteiler auf\ngleicher Spannungsebene"));
    setze_mehrzeilig(BKundentrafo, tr("Letztverbrauchertransformatoren:"));
    BSonstLV->setText(tr("Sonstige Letztverbraucher:"));
    for (QLabel* l : {text_relevant1, text_relevant1WV, text_relevant2, text_relevant3})
        l->setText(tr("Relevant für Disqual"));
    sNTrSNE->setText(QStringLiteral("NTrSNE"));
    sNTrSKU->setText(QStringLiteral("NTrSKU"));
    sNTrBNE->setText(QStringLiteral("sNTrBNE"));
    sNTrBKP->setText(QStringLiteral("sNTrBKP"));
    sNTrBWV->setText(QStringLiteral("sNTrBWV"));
    sNTrBKU->setText(QStringLiteral("NTrBKU"));
    sNTrBSO->setText(QStringLiteral("NTrBSO"));
    textdummy->setText(QString());
}

bool CNetzTra::ist_mittelspannung() const { return fnetz && fnetz->ist_mittelspannung(); }

// Network and record are the same object here, unlike in the virtual case. An earlier virtual
// network stays in fvirtuelles_netz, so ist_virtuell tells whether it is the current one.
void CNetzTra::setze_netz(CNetzZeiger netz, bool)
{
    fnetz = netz;
    fdatensatz = netz;
    fvirtuell = false;
    // fnetz has to be assigned first, as setze_industrienetz reads it to choose the row to show.
    if (fnetz && fnetz->fschema == E_SCHEMA_I) setze_industrienetz(ist_reines_industrienetz(*fnetz));
}

void CNetzTra::setze_virtuelles_netz(CNetzZeiger netz, bool)
{
    if (!std::dynamic_pointer_cast<CGGDatensatzVirtuell>(netz)) return;
    fvirtuelles_netz = netz;
    fdatensatz = netz;
    fvirtuell = true;
    // The virtual record stays in fdatensatz for the checks on display, while voltage level,
    // schema and take-over go by the mother network.
    fnetz = mutternetz(netz);
}

// Works in two stages: rows and captions, largely skipped with nur_werte, then the values. Year
// and mode come from the stored record if there is one. The early returns leave the widgets as
// they were, including the figures of the previous display.
void CNetzTra::zeige_netzdaten(const CSchluessel& schluessel, const CNetzWerte& werte, bool nur_werte)
{
    const CNetzZeiger gespeichert = gib_netzdaten_zu_schluessel(schluessel);
    const unsigned modus = gespeichert ? gespeichert->fschema : gib_erfassungsmodus();
    if (modus == E_SCHEMA_FNN_A || schluessel.spgruppe == 0) return;
    if (ist_oe(fdatensatz)) return;

    // Without a stored record the key and the mode of the setting stand in.
    CGGDatensatzBasis ersatz;
    ersatz.schluessel = schluessel;
    ersatz.fschema = modus;
    const CGGDatensatzBasis& bezug = gespeichert ? *gespeichert : ersatz;
    const unsigned jahr = bezug.schluessel.jahr;
    const bool regel = bezug.gilt_ab_2013(false);
    // The network set on the page takes precedence over the record, so a virtual network is
    // arranged by the voltage level of its mother.
    const bool mittel = fnetz ? fnetz->ist_mittelspannung() : bezug.ist_mittelspannung();

    // Hidden on each display, even with nur_werte; vNTrBSO is still filled below and read back on
    // take-over, so fleistung_rest is not lost.
    zeige({BSonstLV, sNTrBSO, vNTrBSO, text_relevant3}, false);
    if (fnetz && fnetz->fschema == E_SCHEMA_I)
        setze_mehrzeilig(BKundentrafo, tr("Letztverbrauchertransformatoren\nund sonstige Letztverbraucher:"));

    if (!nur_werte) {
        zeige({text_relevant1, text_relevant2}, mittel);
        // Only hides: the row is brought back by setze_industrienetz(false), not by a later
        // display.
        if (!regel) zeige({BNetztrafoWV, sNTrBWV, vNTrBWV, text_relevant1WV}, false);
        // Up to 2005 the customer count is shown whatever the customer version, and there is no
        // coupling row. From 2006 on the voltage level picks one of two power rows: BNetztrafo at
        // medium voltage, otherwise BKuppeltrafo. At medium voltage, 2005 thus gives the caption
        // "Netztransformatoren:" and 2006 "Ortsnetztransformatoren:".
        if (jahr <= 2005) {
            zeige({AKundentrafo, sNTrSKU, vNTrSKU}, true);
            zeige({BKuppeltrafo, sNTrBKP, vNTrBKP}, false);
            BNetztrafo->setText(tr("Netztransformatoren:"));
        } else {
            zeige({AKundentrafo, sNTrSKU, vNTrSKU}, gib_ovmisc_kundenversion() == 3);
            zeige({BNetztrafo, sNTrBNE, vNTrBNE}, mittel);
            zeige({BKuppeltrafo, sNTrBKP, vNTrBKP}, !mittel);
            if (!mittel) BKuppeltrafo->setText(tr("Netzkuppeltransformatoren:"));
            // Set even when the row is hidden, so that the caption for years up to 2005 does not
            // linger when the page is reused.
            BNetztrafo->setText(tr("Ortsnetztransformatoren:"));
        }
    }

    vNTrSNE->setValue(spinbox_wert(werte.ftrafo5));
    vNTrSKU->setValue(spinbox_wert(werte.ftrafo6));
    vNTrBKP->setText(werte.fleistung16);
    vNTrBNE->setText(werte.fleistung);
    vNTrBWV->setText(werte.fleistung17);
    vNTrBKU->setText(werte.fleistung13);
    vNTrBSO->setText(werte.fleistung_rest);
}

// Reads hidden fields as well, so zeige_netzdaten has to fill them first; otherwise the zeros and
// empty texts of a fresh page overwrite werte. The test is on fnetz, which for a virtual network
// is the mother, not the record displayed.
void CNetzTra::uebernehme_netzdaten(CNetzWerte& werte) const
{
    if (ist_oe(fnetz)) return;
    werte.ftrafo5 = vNTrSNE->value();
    werte.ftrafo6 = vNTrSKU->value();
    werte.fleistung16 = vNTrBKP->text();
    werte.fleistung = vNTrBNE->text();
    werte.fleistung17 = vNTrBWV->text();
    werte.fleistung13 = vNTrBKU->text();
    werte.fleistung_rest = vNTrBSO->text();
}

void CNetzTra::zeige_vorjahr(CNetzWerte werte)
{
    if (ist_oe(fdatensatz)) return;
    sNTrSNE->setText(ganzzahl_text(werte.ftrafo5));
    sNTrSKU->setText(ganzzahl_text(werte.ftrafo6));
    sNTrBKP->setText(werte.fleistung16);
    sNTrBNE->setText(werte.fleistung);
    sNTrBWV->setText(werte.fleistung17);
    sNTrBKU->setText(werte.fleistung13);
    sNTrBSO->setText(werte.fleistung_rest);
}

void CNetzTra::setze_vorjahresfarbe()
{
    for (QLabel* l : {sNTrSNE, sNTrSKU, sNTrBKP, sNTrBNE, sNTrBKU}) setze_standardhintergrund(l, QPalette::Button);
    if (ist_windows_theme())
        for (QLabel* l : {sNTrSNE, sNTrSKU, sNTrBNE, sNTrBKU}) l->setEnabled(false);
}

void CNetzTra::setze_schreibberechtigung(bool)
{
    // Needs the network to be set beforehand, since without one ist_mittelspannung is false and
    // the box stays as it is. The argument has no influence here.
    if (gib_ovmisc_kundenversion() == 23 && ist_mittelspannung()) vNTrSNE->setEnabled(false);
}

// For an industrial network just the redistributor row goes and the others keep their state.
// Otherwise the input row fitting the voltage level is shown as well. zeige_netzdaten belongs
// after this call, because it hides the redistributor row again for records where gilt_ab_2013
// gives false.
void CNetzTra::setze_industrienetz(bool industrie)
{
    if (industrie) {
        zeige({BNetztrafoWV, vNTrBWV, sNTrBWV, text_relevant1WV}, false);
        return;
    }
    if (ist_mittelspannung()) zeige({BNetztrafo, vNTrBNE, text_relevant1}, true);
    else if (fnetz && fnetz->schluessel.spgruppe != 0) zeige({BKuppeltrafo, vNTrBKP}, true);
    zeige({BNetztrafoWV, vNTrBWV, sNTrBNE, sNTrBKP, sNTrBWV, text_relevant1WV}, true);
}
