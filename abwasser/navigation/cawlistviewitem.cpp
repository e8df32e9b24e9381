/*
 * Keeps one tree row in step with the network or fault behind it. The constructor stores the
 * record, points the record's baumeintrag back at the item and fills the columns; later notices of
 * a changed display or check status run the same refresh. The dynamic type of the record decides
 * which columns are written.
 */
#include "abwasser/navigation/cawlistviewitem.h"

#include "abwasser/model/aw_bezeichner.h"
#include "abwasser/model/cawnetz.h"
#include "abwasser/model/cawstoerung.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {

QString tr_item(const char* text) { return QCoreApplication::translate("CAWListViewItem", text); }

}  // namespace

CAWListViewItem::CAWListViewItem(QTreeWidgetItem* eltern, const QString& text, CAWItemInterface* datensatz, int typ)
    : CQTreeWidgetItem(eltern, CQString(text), typ)
{
    // Has to be set before the refresh, because gib_stoerung and gib_netz cast this pointer.
    fdatensatz = datensatz;
    datensatz->baumeintrag = this;
    aktualisiere_spalten();
}

CAWListViewItem::~CAWListViewItem() = default;

CAWNetz* CAWListViewItem::gib_netz() const { return dynamic_cast<CAWNetz*>(fdatensatz); }

CAWStoerung* CAWListViewItem::gib_stoerung() const { return dynamic_cast<CAWStoerung*>(fdatensatz); }

void CAWListViewItem::setze_spalte(int spalte, const QVariant& wert) { setData(spalte, Qt::DisplayRole, wert); }

void CAWListViewItem::aktualisiere_anzeige(void*) { aktualisiere_spalten(); }

void CAWListViewItem::pruefstatus_geaendert(int*) { aktualisiere_spalten(); }

QString CAWListViewItem::gib_statustext(int pruefstatus, bool abgeschlossen)
{
    // Status 2 and 0 win over the completed flag; only other values, such as 1, distinguish "ok"
    // from "formal ok".
    if (pruefstatus == 2) return tr_item("Fehler");
    if (pruefstatus == 0) return tr_item("ungeprüft");
    return abgeschlossen ? tr_item("ok") : tr_item("formal ok");
}

void CAWListViewItem::aktualisiere_spalten()
{
    if (CAWStoerung* stoerung = gib_stoerung()) {
        const CZeitVDN& zeit = stoerung->gib_meldezeitpunkt();
        const QDateTime qzeit = zeit.ist_ungueltig() ? QDateTime() : zeit.gib_qdatetime();
        // Empty texts overwrite what an earlier refresh may have left in the two cells.
        if (!qzeit.isValid()) {
            setze_spalte(2, QString());
            setze_spalte(3, QString());
        } else {
            setze_spalte(2, qzeit.date());
            setze_spalte(3, qzeit.time());
        }
        setze_spalte(4, QString(stoerung->gib_string(e_as_s_stoer_ort)));
        setze_spalte(1, gib_statustext(stoerung->gib_pruefstatus(), stoerung->ist_abgeschlossen()));
    } else if (CAWNetz* netz = gib_netz()) {
        setze_spalte(2, QString(netz->gib_name()));
    } else {
        setze_spalte(1, QStringLiteral("-"));
    }
}
