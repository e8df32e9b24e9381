/*
 * Shows and edits a network's customer counts as a table of five uses by three region types, with
 * a second table of the previous year's figures beside it, both closed by computed sums.
 * setze_netz() loads the two lists and builds the tables when first needed; the other display
 * calls do nothing until then. An edit reaches SLOTwertGeaendert(), which updates the list, the
 * sums and the record at once. When the new total may not yet replace the stored customer count,
 * the decision waits for uebernehme_netzdaten(), which asks the user. fbeschaeftigt keeps updates
 * made by the program from being taken for edits.
 */
#include "zevav/master/ckomponenten_xuev.h"

#include "zevav/master/xuev_seitenhilfen.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/netzregeln.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/vdnnetzwerte.h"

#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/gui/ctablabel.h"
#include "foundation/steuer/gui/ctabspinbox.h"

#include <QCoreApplication>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace xuev_seiten;

namespace {

QString tr_text(const char* text) { return QCoreApplication::translate("CKomponenten_xuev", text); }

// The index is the table row and the last entry is the sum line, so this list needs ZEILEN + 1
// texts; the column texts below need SPALTEN + 1 in the same way.
const char* const ZEILENTEXTE[] = {"lastganggem. Endverbr.", "a) Haushalte", "b) Gewerbe", "c) Landwirtschaft",
                                   "d) sonstige", "Summe"};
const char* const SPALTENTEXTE[] = {"städtisch", "intermediär", "ländlich", "Summe"};

// When this holds, a medium-voltage total may replace the stored customer count without a
// question.
bool ms_enthaelt_ns_kunden()
{
    return gib_sv_orvesta_zevav_vuv_ms_netz_beinhaltet_ns_kunden().gib_wert() == E_JA;
}

// At most 15 values of the record's list into a list of unset values.
std::vector<int32_t> komponenten_von(const CGGDatensatz* netz)
{
    std::vector<int32_t> liste(CKomponenten_xuev::ANZAHL, NICHT_GESETZT);
    // Even without a record the caller gets a list of full length, because fuelle_tabelle()
    // indexes it without a bounds check. A stored list of 4 values comes back as those 4 followed
    // by 11 unset ones.
    if (!netz) return liste;
    const std::vector<int32_t> gespeichert = netz->gib_komponenten(false);
    for (size_t i = 0; i < gespeichert.size() && i < liste.size(); ++i) liste[i] = gespeichert[i];
    return liste;
}

QTableWidget* neue_tabelle(QWidget* eltern, const char* name)
{
    auto* tabelle = new QTableWidget(CKomponenten_xuev::ZEILEN + 1, CKomponenten_xuev::SPALTEN + 1, eltern);
    tabelle->setObjectName(QString::fromLatin1(name));
    QStringList zeilen, spalten;
    for (const char* t : ZEILENTEXTE) zeilen << tr_text(t);
    for (const char* t : SPALTENTEXTE) spalten << tr_text(t);
    tabelle->setVerticalHeaderLabels(zeilen);
    tabelle->setHorizontalHeaderLabels(spalten);
    // Starting widths only: erzeuge_zelle() and baue_tabellen() widen a column whose input box or
    // heading needs more.
    for (int s = 0; s < CKomponenten_xuev::SPALTEN; ++s) tabelle->setColumnWidth(s, 70);
    tabelle->setColumnWidth(CKomponenten_xuev::SPALTEN, 55);
    tabelle->horizontalHeader()->setToolTip(tr_text("Regionale Klassifikation"));
    return tabelle;
}

// Network value 2; a record without it gets it.
void setze_kundenzahl(CGGDatensatz& netz, int wert)
{
    if (ist_wert_gesetzt(netz.gib_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN)))
        netz.setze_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, wert);
    else
        netz.addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, wert);
}

}  // namespace

CKomponenten_xuev::CKomponenten_xuev(QWidget* eltern, const CQString& name) : CWidget(eltern, name)
{
    setObjectName(name);
}

CKomponenten_xuev::~CKomponenten_xuev() = default;

// Null when no network is set or the record is of another class, so code that writes through the
// result has to test it first.
CGGDatensatz* CKomponenten_xuev::gib_netzdatensatz() const { return dynamic_cast<CGGDatensatz*>(fnetz.get()); }

bool CKomponenten_xuev::ist_aktiv() const
{
    return fnetz && ist_schema_2_oder_3(fnetz.get()) && !fnetz->ist_hoechstspannung() &&
           fnetz->gib_schluessel_wert().jahr >= 2014;
}

void CKomponenten_xuev::setze_netz(CNetzZeiger netz, bool nur_aktualisieren)
{
    fnetz = netz;
    if (!ist_aktiv()) return;
    fwerte = komponenten_von(gib_netzdatensatz());
    // The year is lowered on a copy, so the network's own key stays as it is. A network of 2014
    // looks up 2013 here; the limit in ist_aktiv() applies to the report year alone.
    CSchluessel vorjahr = fnetz->gib_schluessel_wert();
    vorjahr.jahr -= 1;
    const CNetzZeiger alt = gib_netzdaten_zu_schluessel(vorjahr);
    // Both branches leave fvorjahr with ANZAHL entries, so a missing previous year shows as unset
    // cells instead of an index error.
    fvorjahr = alt ? komponenten_von(dynamic_cast<const CGGDatensatz*>(alt.get()))
                   : std::vector<int32_t>(ANZAHL, NICHT_GESETZT);
    // A pure refresh never builds the tables. The lists are loaded by then, but nothing is drawn
    // until a call with nur_aktualisieren false comes in.
    if (!ftabelle && !nur_aktualisieren) baue_tabellen();
    if (!ftabelle) return;
    fuelle_tabelle(false);
    fuelle_tabelle(true);
    fbeschaeftigt = false;
}

void CKomponenten_xuev::setze_virtuelles_netz(std::shared_ptr<CGGDatensatzVirtuell> netz, bool /*nur_aktualisieren*/)
{
    // Edits on a virtual network go to its parent network. The lists and tables are not reloaded
    // here; that happens in setze_netz() or zeige_netzdaten().
    if (netz) fnetz = netz->gib_mutternetz();
}

void CKomponenten_xuev::setze_schreibberechtigung(bool /*erlaubt*/) {}

void CKomponenten_xuev::zeige_netzdaten(const CSchluessel& /*schluessel*/, const CNetzWerte& /*werte*/,
                                        bool /*nur_werte*/)
{
    // An existing ftabelle also proves that setze_netz() has filled both lists and that the second
    // table exists. The passed key and values are not used: the report year is read again from the
    // record, while the previous year is redrawn from the list already held.
    if (!fnetz || fnetz->gib_schluessel_wert().jahr < 2014 || !ftabelle) return;
    fwerte = komponenten_von(gib_netzdatensatz());
    fuelle_tabelle(false);
    fuelle_tabelle(true);
}

void CKomponenten_xuev::zeige_vorjahr(CNetzWerte /*werte*/) {}

// Must run once per page, since a widget takes a single layout; setze_netz() ensures this by
// testing ftabelle.
void CKomponenten_xuev::baue_tabellen()
{
    auto* gitter = new QGridLayout(this);
    auto* titel = new QLabel(
        tr_text("Klassifizierung der Kunden nach regionaler Verwendung und Komponenten der Verwendung"), this);
    titel->setObjectName(QStringLiteral("titel"));
    QFont schrift = titel->font();
    schrift.setBold(true);
    titel->setFont(schrift);
    titel->setToolTip(ms_enthaelt_ns_kunden()
                          ? tr_text("Angaben Anzahl Netzkunden UND alle unterlagerten NS-Kunden.")
                          : tr_text("Hier nur die jeweilige Anzahl Netzkunden in MS eingeben."));
    gitter->addWidget(titel, 0, 0, 1, 2);

    auto* box = new QGroupBox(tr_text("Berichtsjahr"), this);
    box->setObjectName(QStringLiteral("groupBox"));
    auto* box_layout = new QVBoxLayout(box);
    ftabelle = neue_tabelle(box, "tabelle");
    ftabelle->setMinimumWidth(405);
    ftabelle->setToolTip(tr_text("Zelle doppelt anklicken und Werte eintippen"));
    ftabelle->verticalHeader()->setToolTip(tr_text("Komponenten der Verwendung"));
    box_layout->addWidget(ftabelle);
    gitter->addWidget(box, 1, 0);

    auto* box_vor = new QGroupBox(tr_text("Vorjahreswerte"), this);
    box_vor->setObjectName(QStringLiteral("groupBox_vor"));
    auto* vor_layout = new QVBoxLayout(box_vor);
    fvorjahrestabelle = neue_tabelle(box_vor, "tabelle_vor");
    fvorjahrestabelle->verticalHeader()->hide();
    vor_layout->addWidget(fvorjahrestabelle);
    gitter->addWidget(box_vor, 1, 1);

    // Both tables must exist before this loop, because erzeuge_zelle() picks one of them by its
    // flag. The bounds include the sum row and sum column, giving 6 x 4 cells per table.
    for (int z = 0; z <= ZEILEN; ++z)
        for (int s = 0; s <= SPALTEN; ++s) {
            erzeuge_zelle(z, s, false);
            erzeuge_zelle(z, s, true);
        }
    // Whole tables without scrolling: headers readable, every column shown.
    for (QTableWidget* t : {ftabelle, fvorjahrestabelle}) {
        // isHidden() is true just for the header hidden above. isVisible() would be false for
        // both, as the page is still under construction, and the row captions would be missing
        // from the width.
        int breite = 2 * t->frameWidth() + (t->verticalHeader()->isHidden() ? 0 : t->verticalHeader()->sizeHint().width());
        for (int s = 0; s <= SPALTEN; ++s) {
            // This comes after the cells are created, because erzeuge_zelle() may already have
            // widened the column for its box and the larger width has to win.
            t->setColumnWidth(s, std::max(t->columnWidth(s), t->horizontalHeader()->sectionSizeHint(s)));
            breite += t->columnWidth(s);
        }
        int hoehe = 2 * t->frameWidth() + t->horizontalHeader()->sizeHint().height();
        for (int z = 0; z <= ZEILEN; ++z) hoehe += t->rowHeight(z);
        // The minimum size covers all rows and columns, which is what allows the scroll bars to be
        // switched off without cutting off cells. The floor of 405 applies to the report year's
        // table.
        t->setMinimumSize(std::max(t == ftabelle ? 405 : 0, breite), hoehe);
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
}

void CKomponenten_xuev::erzeuge_zelle(int zeile, int spalte, bool vorjahr)
{
    // Of the 24 cells in a table, 9 are sums: four in the last row and five more in the last
    // column. The other 15 are input boxes in the report year and plain labels in the previous
    // year.
    const bool summe = zeile == ZEILEN || spalte == SPALTEN;
    QTableWidget* tabelle = vorjahr ? fvorjahrestabelle : ftabelle;
    if (summe || vorjahr) {
        auto* label = new CTabLabel(tabelle);
        label->setAlignment(Qt::AlignCenter);
        if (summe) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, Qt::blue);
            label->setPalette(palette);
        }
        tabelle->setCellWidget(zeile, spalte, label);
        return;
    }
    auto* feld = new CTabSpinBox(tabelle, zeile, spalte);
    // The upper limit is the unset marker itself, so a box set to that number stores "not set" and
    // counts as 0 in the sums.
    feld->setRange(0, NICHT_GESETZT);
    // 70 pixels do not hold eight digits: the column grows to the box.
    if (tabelle->columnWidth(spalte) < feld->sizeHint().width())
        tabelle->setColumnWidth(spalte, feld->sizeHint().width());
    // The box is created with its row and column and reports them with the value, so one slot
    // serves all 15 boxes.
    connect(feld, &CTabSpinBox::wertGeaendert, this, &CKomponenten_xuev::SLOTwertGeaendert);
    tabelle->setCellWidget(zeile, spalte, feld);
}

void CKomponenten_xuev::fuelle_tabelle(bool vorjahr)
{
    fbeschaeftigt = true;
    const std::vector<int32_t>& liste = vorjahr ? fvorjahr : fwerte;
    QTableWidget* tabelle = vorjahr ? fvorjahrestabelle : ftabelle;
    for (int z = 0; z < ZEILEN; ++z)
        for (int s = 0; s < SPALTEN; ++s) {
            // The lists are stored row by row: row 2, column 1 is entry 2 * 3 + 1 = 7.
            const int32_t wert = liste[static_cast<size_t>(z * SPALTEN + s)];
            if (vorjahr) {
                if (auto* label = qobject_cast<QLabel*>(tabelle->cellWidget(z, s))) label->setText(ganzzahl_text(wert));
            } else if (auto* feld = qobject_cast<QSpinBox*>(tabelle->cellWidget(z, s))) {
                // setValue() would otherwise report a change and send the loaded value through the
                // slot as if the user had typed it.
                const QSignalBlocker sperre(feld);
                feld->setValue(spinbox_wert(wert));
            }
        }
    zeige_summen(vorjahr);
    // The flag starts as true, so the first fill is what opens the slot for edits.
    fbeschaeftigt = false;
}

int CKomponenten_xuev::zeige_summen(bool vorjahr)
{
    // The old state is kept because fuelle_tabelle() calls this while busy and the slot calls it
    // while idle; clearing the flag outright would end the caller's protection early.
    const bool war_beschaeftigt = fbeschaeftigt;
    fbeschaeftigt = true;
    std::vector<int64_t> werte;
    // An unset entry counts as 0; added as it stands, the marker would swamp the real counts. A
    // row of 10, unset and 5 shows 15.
    for (int32_t w : vorjahr ? fvorjahr : fwerte) werte.push_back(w == NICHT_GESETZT ? 0 : w);
    QTableWidget* tabelle = vorjahr ? fvorjahrestabelle : ftabelle;
    const auto schreibe = [tabelle](int z, int s, int64_t wert) {
        if (auto* label = qobject_cast<QLabel*>(tabelle->cellWidget(z, s))) label->setText(QString::number(wert));
    };
    int64_t gesamt = 0;
    for (int z = 0; z < ZEILEN; ++z) {
        int64_t zeile = 0;
        for (int s = 0; s < SPALTEN; ++s) zeile += werte[static_cast<size_t>(z * SPALTEN + s)];
        schreibe(z, SPALTEN, zeile);
        gesamt += zeile;
    }
    for (int s = 0; s < SPALTEN; ++s) {
        int64_t spalte = 0;
        for (int z = 0; z < ZEILEN; ++z) spalte += werte[static_cast<size_t>(z * SPALTEN + s)];
        schreibe(ZEILEN, s, spalte);
    }
    schreibe(ZEILEN, SPALTEN, gesamt);
    fbeschaeftigt = war_beschaeftigt;
    return static_cast<int>(gesamt);
}

// The record must not be null; the slot checks that before calling. The answer is false in one
// case: medium voltage counted without low-voltage customers, no low-voltage networks beneath it,
// and a stored count that differs from the component total. With 500 stored and a total of 120 the
// slot then keeps the 500, and the question follows in uebernehme_netzdaten().
bool CKomponenten_xuev::darf_kundenzahl_setzen()
{
    CGGDatensatz* netz = gib_netzdatensatz();
    if (!netz->ist_mittelspannung() || ms_enthaelt_ns_kunden()) return true;
    netz->setze_komponenten(fwerte, false);
    const auto gespeichert = static_cast<int64_t>(netz->gib_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN));
    const int summe = netz->gib_kunden(0, {});
    return !(netz->gib_unterlagerte_ns_netze().empty() && gespeichert != summe);
}

void CKomponenten_xuev::SLOTwertGeaendert(int arow, int acol, int aval)
{
    if (fbeschaeftigt || !gib_netzdatensatz() || gib_netzdatensatz()->ist_schreibgeschuetzt()) return;
    // Sum cells lie outside these bounds; without the test their indexes would hit a wrong entry
    // or run past the list.
    if (arow < 0 || arow >= ZEILEN || acol < 0 || acol >= SPALTEN) return;
    fwerte[static_cast<size_t>(arow * SPALTEN + acol)] = aval;
    zeige_summen(false);
    const bool kundenzahl = darf_kundenzahl_setzen();
    fgeaendert = true;
    CGGDatensatz* netz = gib_netzdatensatz();
    netz->setze_komponenten(fwerte, kundenzahl);
    const int summe = netz->gib_kunden(0, {});
    // A total of 0 leaves the stored customer count alone, so emptying the table does not erase a
    // count entered elsewhere.
    if (kundenzahl && summe > 0) setze_kundenzahl(*netz, summe);
    emit wert_geandert_signal();
}

void CKomponenten_xuev::uebernehme_netzdaten(CNetzWerte& /*werte*/)
{
    CGGDatensatz* netz = gib_netzdatensatz();
    if (!netz || netz->ist_schreibgeschuetzt() || !fgeaendert) return;
    // In the other cases the slot has already written the count with each edit, and nothing is
    // left to decide.
    if (netz->ist_mittelspannung() && !ms_enthaelt_ns_kunden()) {
        netz->setze_komponenten(fwerte, false);
        const auto gespeichert = static_cast<int64_t>(netz->gib_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN));
        const int summe = netz->gib_kunden(0, {});
        bool ueberschreiben = true;
        if (netz->gib_unterlagerte_ns_netze().empty() && gespeichert != summe) {
            // The rule text has placeholders: %1 takes the stored count and %2 the component
            // total.
            QString regel = gib_netzregel(2, CQString("N12"));
            regel.replace(QLatin1String("%1"), QString::number(gespeichert));
            regel.replace(QLatin1String("%2"), QString::number(summe));
            // The rule number is meant for message lists, so its six characters are cut from the
            // dialog text. The next line removes a backslash followed by the letter n, not a real
            // line break.
            if (regel.startsWith(QLatin1String("N12 : "))) regel.remove(0, 6);
            regel.remove(QLatin1String("\\n"));
            const QString text =
                regel + QLatin1Char('\n') +
                tr_text("ACHTUNG: Wenn Sie den Wert überschreiben, so müssen Sie die Komponentenwerte dieses Netzes "
                        "erneut modifizieren, sobald das/die NS-Netze eingelesen sind!!") +
                QStringLiteral("\n\n") + tr_text("Soll der Gesamtwert MS+NS überschrieben werden (Ja)?");
            // No is the default button, so pressing Enter keeps the stored count. The component
            // values were saved above and stay saved either way.
            ueberschreiben = QMessageBox::question(this, tr_text("Kunden Komponentenwerte"), text,
                                                   QMessageBox::Yes | QMessageBox::No,
                                                   QMessageBox::No) == QMessageBox::Yes;
        }
        if (ueberschreiben) setze_kundenzahl(*netz, summe);
    }
    // Cleared after a No as well, so the question does not return until a value is edited again.
    fgeaendert = false;
}
