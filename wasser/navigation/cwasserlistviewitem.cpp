/*
 * Turns the state of one record into the column values of its tree row. The constructor enters the
 * item as the record's list view item and then fills the columns; aktualisiere and
 * status_geaendert drop their arguments and run the same daten_geaendert, so a refresh reads the
 * values anew from the record. A dynamic_cast on the stored pointer decides between fault and
 * network, with the fault tested first. The item holds a plain pointer, so the record must still
 * exist whenever a refresh runs.
 */
#include "wasser/navigation/cwasserlistviewitem.h"

#include "wasser/model/cwasserinfobasis.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwasserschaden.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/registrierung_wasser.h"
#include "wasser/model/wasser_bezeichner.h"

#include "foundation/gui/covmisc.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {

// Looks the text up in the context "QObject", not in one named after this class; without a
// translation there, the text comes back unchanged.
QString tr_allgemein(const char* text) { return QCoreApplication::translate("QObject", text); }

// Not set: year 0, negative or above 3000.
bool ist_gesetzt(const CZeitVDN& zeit) { return zeit.gib_jahr() > 0 && zeit.gib_jahr() <= 3000; }

bool mit_meldungen() { return gib_sv_wasser_meldungen().gib_wert() == E_JA; }

}  // namespace

CWasserListViewItem::CWasserListViewItem(QTreeWidgetItem* eltern, const QString& text, CWasserItemInterface* datensatz,
                                         int typ)
    : CQTreeWidgetItem(eltern, CQString(text), typ), fdatensatz(datensatz)
{
    datensatz->setze_listviewitem(this);
    // Virtual calls from a constructor stay at this class's level, so a derived class that
    // overrides setze_spaltenwert has no part in this first fill.
    daten_geaendert();
}

CWasserListViewItem::~CWasserListViewItem() = default;

CWasserNetz* CWasserListViewItem::gib_netz() const { return dynamic_cast<CWasserNetz*>(fdatensatz); }

CWasserStoerung* CWasserListViewItem::gib_stoerung() const { return dynamic_cast<CWasserStoerung*>(fdatensatz); }

void CWasserListViewItem::setze_spaltenwert(int spalte, const QVariant& wert) { setData(spalte, Qt::DisplayRole, wert); }

void CWasserListViewItem::aktualisiere(void*) { daten_geaendert(); }

void CWasserListViewItem::status_geaendert(int) { daten_geaendert(); }

// Check results per number do not touch the columns; the status text changes through the other
// notifications.
void CWasserListViewItem::pruefergebnis_geaendert(const std::map<int, bool>&) {}

QString CWasserListViewItem::gib_statustext(int pruefstatus, bool abgeschlossen)
{
    // The check status outranks completion: a completed fault with status 0 still reads
    // "ungeprüft", while status 1 gives "ok" when completed and "formal ok" otherwise.
    if (pruefstatus == 2) return tr_allgemein("Fehler");
    if (pruefstatus == 0) return tr_allgemein("ungeprüft");
    return abgeschlossen ? tr_allgemein("ok") : tr_allgemein("formal ok");
}

QString CWasserListViewItem::gib_spartentext(int sparte)
{
    if (sparte == 2) return QStringLiteral("AW");
    if (sparte == 1) return QStringLiteral("TW");
    return QStringLiteral("??");
}

void CWasserListViewItem::daten_geaendert()
{
    if (CWasserStoerung* stoerung = gib_stoerung()) {
        const CZeitVDN& zeit = stoerung->gib_meldezeit();
        if (!ist_gesetzt(zeit)) {
            // Both columns are emptied so that a time shown before does not stay after the record
            // has lost it.
            setze_spaltenwert(2, QString());
            setze_spaltenwert(3, QString());
        } else {
            const QDateTime qzeit = zeit.gib_qdatetime();
            setze_spaltenwert(2, qzeit.date());
            setze_spaltenwert(3, qzeit.time());
        }
        // The place column moves with the customer version: version 40 puts the text of
        // gib_spartentext into column 4 and the place into column 5, all others have the place in
        // column 4.
        int spalte = 4;
        if (gib_ovmisc_kundenversion() == 40) setze_spaltenwert(spalte++, gib_spartentext(stoerung->gib_sparte()));
        if (mit_meldungen()) {
            setze_spaltenwert(spalte, QString(stoerung->gib_string(e_ws_s_stoer_ort)));
        } else if (CWasserSchaden* schaden = stoerung->gib_schaden(1)) {
            const CWasserInfoBasis* katalog = CWasserInfoBasis::finde_katalog(CQString("Schadensort_13"));
            const CQString code = schaden->gib_string(e_wo_s_so);
            // A catalogue that was not found and a code it does not hold both give an empty text.
            setze_spaltenwert(spalte, katalog && katalog->ist_vorhanden(code) ? QString(katalog->gib_text_zu_text1(code))
                                                                              : QString());
        }
        setze_spaltenwert(1, gib_statustext(stoerung->gib_pruefstatus(), stoerung->ist_abgeschlossen()));
    } else if (CWasserNetz* netz = gib_netz()) {
        setze_spaltenwert(2, QString(netz->gib_string(e_wn_s_netzname)));
    } else {
        setze_spaltenwert(1, QStringLiteral("-"));
    }
}
