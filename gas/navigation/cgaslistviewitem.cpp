/*
 * Fills the columns of a tree row from the record behind it and keeps the link between the two.
 * The constructor enters the row in the record's flistitem and draws it, the listener methods
 * redraw it through aktualisiere_anzeige, and the destructor takes the link back. Which columns
 * are filled depends on the class of the record.
 */
#include "gas/navigation/cgaslistviewitem.h"

#include "gas/model/cgasnetz.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/codorierung.h"
#include "gas/model/gas_bezeichner.h"

#include "foundation/gui/covmisc.h"
#include "foundation/widgets/czeitvdn.h"

#include <QCoreApplication>

namespace {

// The context is given by hand and must stay the same as in the translation catalogue, or the
// texts appear untranslated.
QString tr_zeile(const char* text) { return QCoreApplication::translate("CGasListViewItem", text); }

}  // namespace

CGasListViewItem::CGasListViewItem(QTreeWidgetItem* eltern, const QString& text, CGasItemInterface* datensatz,
                                   int typ)
    : CQTreeWidgetItem(eltern, CQString(text), typ), fdatensatz(datensatz)
{
    // Replaces a link to an earlier row without telling that row.
    if (fdatensatz) fdatensatz->flistitem = this;
    aktualisiere_anzeige();
}

CGasListViewItem::CGasListViewItem(QTreeWidget* baum, const QString& text, CGasItemInterface* datensatz, int typ)
    : CQTreeWidgetItem(baum, CQString(text), typ), fdatensatz(datensatz)
{
    if (fdatensatz) fdatensatz->flistitem = this;
    aktualisiere_anzeige();
}

CGasListViewItem::~CGasListViewItem()
{
    // Only the row the record currently points to may clear the link; an older row deleted late
    // must not cut off its successor.
    if (fdatensatz && fdatensatz->flistitem == this) fdatensatz->flistitem = nullptr;
}

// The cast also accepts a null record, so a row without one gives null in all three methods.
CGasNetz* CGasListViewItem::gib_netz() const { return dynamic_cast<CGasNetz*>(fdatensatz); }
CGasStoerung* CGasListViewItem::gib_stoerung() const { return dynamic_cast<CGasStoerung*>(fdatensatz); }
COdorierung* CGasListViewItem::gib_odorierung() const { return dynamic_cast<COdorierung*>(fdatensatz); }

void CGasListViewItem::pruefstatus_zurueckgesetzt() { aktualisiere_anzeige(); }
void CGasListViewItem::pstatus_geaendert(int) { aktualisiere_anzeige(); }
void CGasListViewItem::plausi_ergebnisse_geaendert(const std::map<int, bool>&) { aktualisiere_anzeige(); }

// Also reached from the constructor, where an override in a derived class does not take effect
// yet.
void CGasListViewItem::setze_spaltenwert(int spalte, const QVariant& wert) { setData(spalte, Qt::DisplayRole, wert); }

QString CGasListViewItem::gib_statustext(const CGasStoerung& stoerung)
{
    int status = stoerung.gib_pstatus();
    // In this customer version a passed check counts only if class 2 is present and true. Status 1
    // with class 2 missing or false therefore shows "Fehler".
    if (status == 1 && gib_ovmisc_kundenversion() == 25) {
        const std::map<int, bool> klassen = stoerung.gib_plausi_ergebnisse();
        auto it = klassen.find(2);
        if (it == klassen.end() || !it->second) status = 2;
    }
    if (status == 2) return tr_zeile("Fehler");
    if (status == 0) return tr_zeile("ungeprüft");
    return stoerung.ist_abgeschlossen() ? tr_zeile("ok") : tr_zeile("formal ok");
}

void CGasListViewItem::aktualisiere_anzeige()
{
    if (CGasStoerung* stoerung = gib_stoerung()) {
        const CZeitVDN zeit = stoerung->gib_zeit(e_gs_v_ta);
        if (!zeit.ist_ungueltig()) {
            const QDateTime dt = zeit.gib_qdatetime();
            // Stored as date and time values and not as text, so they can be compared as such.
            setze_spaltenwert(2, dt.date());
            setze_spaltenwert(3, dt.time());
        } else {
            // Emptied explicitly, because the row may still show the time from an earlier call.
            setze_spaltenwert(2, QString());
            setze_spaltenwert(3, QString());
        }
        setze_spaltenwert(4, QString(stoerung->gib_string(e_gs_s_stoer_ort)));
        setze_spaltenwert(1, gib_statustext(*stoerung));
    } else if (CGasNetz* netz = gib_netz()) {
        setze_spaltenwert(2, QString(netz->gib_netzname()));
    } else if (COdorierung* odorierung = gib_odorierung()) {
        setze_spaltenwert(2, QString(odorierung->gib_string(e_gno_s_netzname)));
    } else {
        setze_spaltenwert(1, QStringLiteral("-"));
    }
}
