/*
 * Shows transformer counts and up to four network-transformer powers by voltage pair beside last
 * year's figures, and reads the edited ones back. The constructor builds the full layout; the
 * first full display then cuts it down by capture mode and voltage group. A network has to be set
 * first, because display and take-over return at once unless it passes ist_schema_2_oder_3.
 * zeige_netzdaten also remembers the mode and the raw counts, and uebernehme_netzdaten relies on
 * both, so a take-over belongs after a display.
 */
#include "zevav/master/cnetztra_xuev.h"

#include "zevav/master/xuev_seitenhilfen.h"
#include "zevav/app/hauptfenster_haken.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzvirtuell.h"

#include "foundation/widgets/cvalidatoren.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QSpinBox>

using namespace xuev_seiten;

namespace {

// The two functions use different translation contexts: the fixed form texts are looked up in
// ui_netztra_xuev, the voltage captions in CNetzTra_xuev. Under the wrong context translate finds
// no entry and returns the source text.
QString ui_text(const char* text) { return QCoreApplication::translate("ui_netztra_xuev", text); }
QString seiten_text(const char* text) { return QCoreApplication::translate("CNetzTra_xuev", text); }

// Captions of the network-transformer rows by voltage group; null: hidden.
const char* const SPANNUNGSPAARE[8][4] = {
    {nullptr, nullptr, nullptr, nullptr},
    {"Netztransformatoren 10 -> 0.4:", nullptr, nullptr, nullptr},
    {"Netztransformatoren 20 ->  10:", "Netztransformatoren 20 -> 0.4:", nullptr, nullptr},
    {"Netztransformatoren 30 ->  20:", "Netztransformatoren 30 ->  10:", "Netztransformatoren 30 -> 0.4:", nullptr},
    {"Netztransformatoren 60 ->  30:", "Netztransformatoren 60 ->  20:", "Netztransformatoren 60 ->  10:", nullptr},
    {"Netztransformatoren 110 ->  60:", "Netztransformatoren 110 ->  30:", "Netztransformatoren 110 ->  20:",
     "Netztransformatoren 110 ->  10:"},
    {"Netztransformatoren 220 -> 110:", nullptr, nullptr, nullptr},
    {"Netztransformatoren 380 -> 220:", "Netztransformatoren 380 -> 110:", nullptr, nullptr},
};

// The spin box's value; the handed-over count when it was above the maximum
// and the box still holds the maximum.
int anzahl_aus(const QSpinBox* feld, int gezeigt)
{
    // With 120000 handed over, the box holds at most 99999; if it still does, 120000 is returned,
    // while an entry of 500 gives 500. For a handed-over 80000 the condition fails, so 99999 typed
    // over it stays 99999. NICHT_GESETZT is excluded because it marks a missing count.
    if (gezeigt > CNetzTra_xuev::MAX_ANZAHL && gezeigt != NICHT_GESETZT && feld->value() == feld->maximum())
        return gezeigt;
    return feld->value();
}

}  // namespace

CNetzTra_xuev::CNetzTra_xuev(QWidget* eltern, const CQString& name) : CWidget(eltern, name)
{
    baue_form();
}

CNetzTra_xuev::~CNetzTra_xuev() = default;

void CNetzTra_xuev::baue_form()
{
    setObjectName(QStringLiteral("ui_netztra_xuev"));
    setWindowTitle(QStringLiteral("ui_netztra_xuev"));
    resize(353, 353);
    setMinimumSize(330, 330);

    auto* aussen = new QGridLayout(this);
    aussen->setObjectName(QStringLiteral("gridLayout_2"));
    auto* innen = new QGridLayout();
    innen->setObjectName(QStringLiteral("gridLayout"));
    aussen->addLayout(innen, 0, 0);

    auto* block1 = new QGridLayout();
    block1->setObjectName(QStringLiteral("gridLayout1"));
    Anzahl = neue_beschriftung(this, "Anzahl", ui_text("Anzahl Transformatoren:"));
    saetze = new QLabel(ui_text("(in Drehstromsätzen)"), this);
    saetze->setObjectName(QStringLiteral("saetze"));
    anz_vorjahr = neue_beschriftung(this, "anz_vorjahr", ui_text("Vorjahr"));
    anz_jahr = neue_beschriftung(this, "anz_jahr", ui_text("Berichtsjahr"));
    block1->addWidget(Anzahl, 0, 0);
    block1->addWidget(saetze, 1, 0);
    block1->addWidget(anz_vorjahr, 1, 1);
    block1->addWidget(anz_jahr, 1, 3);
    ANetztrafo = neue_beschriftung(this, "ANetztrafo", ui_text("Netztransformatoren:"));
    AKundentrafo = neue_beschriftung(this, "AKundentrafo", ui_text("Kundentransformatoren:"));
    sNTrSNE = neues_vorjahrlabel(this, "sNTrSNE", "NTrSNE");
    sNTrSKU = neues_vorjahrlabel(this, "sNTrSKU", "NTrSKU");
    vNTrSNE = neue_spinbox(this, "vNTrSNE", MAX_ANZAHL);
    vNTrSKU = neue_spinbox(this, "vNTrSKU", MAX_ANZAHL);
    block1->addWidget(ANetztrafo, 2, 0);
    block1->addWidget(sNTrSNE, 2, 1);
    block1->addWidget(vNTrSNE, 2, 3);
    block1->addWidget(AKundentrafo, 3, 0);
    block1->addWidget(sNTrSKU, 3, 1);
    block1->addWidget(vNTrSKU, 3, 3);
    innen->addLayout(block1, 0, 0);

    auto* block2 = new QGridLayout();
    block2->setObjectName(QStringLiteral("gridLayout2"));
    Leistung = neue_beschriftung(this, "Leistung", ui_text("Bemessungsscheinleistung:"));
    MVA = new QLabel(ui_text("(in MVA)"), this);
    MVA->setObjectName(QStringLiteral("MVA"));
    bem_vorjahr = neue_beschriftung(this, "bem_vorjahr", ui_text("Vorjahr"));
    bem_jahr = neue_beschriftung(this, "bem_jahr", ui_text("Berichtsjahr"));
    block2->addWidget(Leistung, 0, 0);
    block2->addWidget(MVA, 1, 0);
    block2->addWidget(bem_vorjahr, 1, 1);
    block2->addWidget(bem_jahr, 1, 3);
    // Draft captions; zeige_netzdaten replaces them in the rows it keeps for groups 1 to 7, and
    // they remain for any other group.
    static const char* const entwurf[4] = {"Netztransformatoren1:", "Netztransformatoren2:", "Netztransformatoren3:",
                                           "Netztransformatoren4:"};
    // Index and name differ by one: element 0 is named BNetztrafo1 and lies in grid row 2, element
    // 3 is named BNetztrafo4 and lies in row 5, which leaves row 6 to the customer transformers.
    for (int i = 0; i < 4; ++i) {
        const QByteArray nr = QByteArray::number(i + 1);
        BNetztrafo[i] = neue_beschriftung(this, ("BNetztrafo" + nr).constData(), ui_text(entwurf[i]));
        sNTrBNE[i] = neues_vorjahrlabel(this, ("sNTrBNE" + nr).constData(), ("NTrBNE" + nr).constData());
        vNTrBNE[i] = new QLineEdit(this);
        vNTrBNE[i]->setObjectName(QString::fromLatin1("vNTrBNE" + nr));
        // Bounds what can be typed; texts set by zeige_netzdaten are not checked by it.
        vNTrBNE[i]->setValidator(new CDoubleValidator(0, 999999, 3, vNTrBNE[i]));
        block2->addWidget(BNetztrafo[i], i + 2, 0);
        block2->addWidget(sNTrBNE[i], i + 2, 1);
        block2->addWidget(vNTrBNE[i], i + 2, 3);
    }
    BKundentrafo = neue_beschriftung(this, "BKundentrafo", ui_text("Kundentransformatoren:"));
    sNTrBKU = neues_vorjahrlabel(this, "sNTrBKU", "NTrBKU");
    vNTrBKU = new QLineEdit(this);
    vNTrBKU->setObjectName(QStringLiteral("vNTrBKU"));
    vNTrBKU->setValidator(new CDoubleValidator(0, 999999, 3, vNTrBKU));
    block2->addWidget(BKundentrafo, 6, 0);
    block2->addWidget(sNTrBKU, 6, 1);
    block2->addWidget(vNTrBKU, 6, 3);
    innen->addLayout(block2, 1, 0);

    textLabel1 = new QLabel(this);
    textLabel1->setObjectName(QStringLiteral("textLabel1"));
    aussen->addWidget(textLabel1, 1, 0);
    aussen->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    aussen->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);

    // The chain is joined once the widgets exist and includes all four power fields; Qt skips
    // hidden ones when tabbing.
    setTabOrder(vNTrSNE, vNTrSKU);
    setTabOrder(vNTrSKU, vNTrBNE[0]);
    for (int i = 0; i < 3; ++i) setTabOrder(vNTrBNE[i], vNTrBNE[i + 1]);
    setTabOrder(vNTrBNE[3], vNTrBKU);
}

void CNetzTra_xuev::setze_netz(CNetzZeiger netz, bool /*nur_aktualisieren*/)
{
    fnetz = netz;
    fdatensatz = netz;
}

// Splits two roles: the virtual record decides whether anything is displayed, its mother network
// whether anything is taken over. Null keeps the former network.
void CNetzTra_xuev::setze_virtuelles_netz(std::shared_ptr<CGGDatensatzVirtuell> netz, bool /*nur_aktualisieren*/)
{
    if (!netz) return;
    fdatensatz = netz;
    fnetz = netz->gib_mutternetz();
}

void CNetzTra_xuev::zeige_netzdaten(const CSchluessel& schluessel, const CNetzWerte& werte, bool nur_werte)
{
    if (!ist_schema_2_oder_3(fdatensatz.get())) return;
    // Refreshed on each call, unlike the rows, because uebernehme_netzdaten uses it to decide
    // about the counts.
    foa = gespeicherter_modus(schluessel) == 2;
    // Rows are arranged on the first full display only, and hidden ones are not shown again; a
    // later call with another key changes values, not rows. A call with nur_werte leaves the
    // arranging to a later one.
    if (!nur_werte && !fzeilen_gesetzt) {
        fzeilen_gesetzt = true;
        if (foa) {
            for (QWidget* w : std::initializer_list<QWidget*>{Anzahl, saetze, anz_vorjahr, anz_jahr, ANetztrafo, sNTrSNE,
                                                              vNTrSNE, AKundentrafo, sNTrSKU, vNTrSKU})
                w->hide();
        }
        const int gruppe = static_cast<int>(schluessel.spgruppe);
        // Guards the index into the table and leaves out entry 0, whose nulls would hide all four
        // rows. For group 2 the first two rows get the captions 20 -> 10 and 20 -> 0.4, and the
        // other two are hidden.
        if (gruppe >= 1 && gruppe <= 7) {
            for (int i = 0; i < 4; ++i) {
                const char* text = SPANNUNGSPAARE[gruppe][i];
                if (text) {
                    BNetztrafo[i]->setText(seiten_text(text));
                } else {
                    BNetztrafo[i]->hide();
                    sNTrBNE[i]->hide();
                    vNTrBNE[i]->hide();
                }
            }
        }
    }
    // Keeps the counts before the spin boxes limit them, for anzahl_aus on take-over.
    fanzahl_ne = werte.ftrafo5;
    fanzahl_ku = werte.ftrafo6;
    vNTrSNE->setValue(spinbox_wert(werte.ftrafo5));
    vNTrSKU->setValue(spinbox_wert(werte.ftrafo6));
    // The fields are assigned by position, whichever voltage pair the caption names. Hidden rows
    // are filled too, so their values come back on take-over instead of being wiped.
    vNTrBNE[0]->setText(werte.fleistung);
    vNTrBNE[1]->setText(werte.fleistung_2);
    vNTrBNE[2]->setText(werte.fleistung_3);
    vNTrBNE[3]->setText(werte.fleistung_4);
    vNTrBKU->setText(werte.fleistung13);
}

void CNetzTra_xuev::uebernehme_netzdaten(CNetzWerte& werte)
{
    if (!ist_schema_2_oder_3(fnetz.get())) return;
    werte.fleistung = vNTrBNE[0]->text();
    werte.fleistung_2 = vNTrBNE[1]->text();
    werte.fleistung_3 = vNTrBNE[2]->text();
    werte.fleistung_4 = vNTrBNE[3]->text();
    werte.fleistung13 = vNTrBKU->text();
    // In mode 2 the page offers no counts for editing, so those already in werte are left alone.
    if (foa) return;
    werte.ftrafo5 = anzahl_aus(vNTrSNE, fanzahl_ne);
    werte.ftrafo6 = anzahl_aus(vNTrSKU, fanzahl_ku);
}

void CNetzTra_xuev::uebernehme_bestandsdaten(CNetzWerte& werte) { uebernehme_netzdaten(werte); }

// Keeps the field order of zeige_netzdaten, so each previous value stands beside its input. Labels
// of hidden rows are filled but stay hidden.
void CNetzTra_xuev::zeige_vorjahr(CNetzWerte werte)
{
    if (!ist_schema_2_oder_3(fdatensatz.get())) return;
    sNTrSNE->setText(ganzzahl_text(werte.ftrafo5));
    sNTrSKU->setText(ganzzahl_text(werte.ftrafo6));
    sNTrBNE[0]->setText(werte.fleistung);
    sNTrBNE[1]->setText(werte.fleistung_2);
    sNTrBNE[2]->setText(werte.fleistung_3);
    sNTrBNE[3]->setText(werte.fleistung_4);
    sNTrBKU->setText(werte.fleistung13);
}

void CNetzTra_xuev::setze_vorjahresfarbe()
{
    for (QLabel* l : {sNTrSNE, sNTrSKU, sNTrBNE[0], sNTrBNE[1], sNTrBNE[2], sNTrBNE[3], sNTrBKU}) {
        setze_standardhintergrund(l);
        if (ist_windows_theme()) l->setEnabled(false);
    }
}

void CNetzTra_xuev::setze_schreibberechtigung(bool /*erlaubt*/) {}
