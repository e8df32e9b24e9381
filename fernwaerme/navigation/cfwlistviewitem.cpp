/*
 * Fills the columns of a tree row from the network or fault behind it. The constructor ties record
 * and row together; later notifications about data or check status lead to aktualisiere(), which
 * reads the record afresh and picks the columns by its dynamic type. That is why the notification
 * arguments can be ignored.
 */
#include "fernwaerme/navigation/cfwlistviewitem.h"

#include "fernwaerme/model/cfwnetz.h"
#include "fernwaerme/model/cfwstoerung.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {

QString tr_allgemein(const char* text) { return QCoreApplication::translate("QObject", text); }

// Unset: year 0, negative or above 3000.
bool ist_gesetzt(const CZeitVDN& zeit)
{
    if (zeit.ist_ungueltig()) return false;
    const QDateTime qzeit = zeit.gib_qdatetime();
    // The upper bound is inclusive: a time in 3000 counts as set, one in 3001 leaves the columns
    // blank.
    return qzeit.isValid() && qzeit.date().year() > 0 && qzeit.date().year() <= 3000;
}

}  // namespace

CFWListViewItem::CFWListViewItem(QTreeWidgetItem* eltern, const QString& text, CFWItemInterface* datensatz, int typ)
    : CQTreeWidgetItem(eltern, CQString(text), typ)
{
    // fDatensatz must be set before aktualisiere(), since gib_stoerung() and gib_netz() cast that
    // pointer to find the kind of record.
    datensatz->setze_listviewitem(this);
    fDatensatz = datensatz;
    aktualisiere();
}

CFWListViewItem::~CFWListViewItem() = default;

CFWNetz* CFWListViewItem::gib_netz() const { return dynamic_cast<CFWNetz*>(fDatensatz); }

CFWStoerung* CFWListViewItem::gib_stoerung() const { return dynamic_cast<CFWStoerung*>(fDatensatz); }

void CFWListViewItem::setze_spalte(int spalte, const QVariant& wert) { setData(spalte, Qt::DisplayRole, wert); }

void CFWListViewItem::aktualisiere_daten(void*) { aktualisiere(); }

void CFWListViewItem::setze_pruefstatus(int*) { aktualisiere(); }

void CFWListViewItem::setze_pruefergebnisse(std::map<int, bool>*) {}

// The order of the tests decides: 2 gives "Fehler" even for a closed fault, and abgeschlossen
// matters only for values other than 0 and 2. So (1, true) gives "ok" and (1, false) "formal ok".
QString CFWListViewItem::gib_statustext(int pruefstatus, bool abgeschlossen)
{
    if (pruefstatus == 2) return tr_allgemein("Fehler");
    if (pruefstatus == 0) return tr_allgemein("ungeprüft");
    return abgeschlossen ? tr_allgemein("ok") : tr_allgemein("formal ok");
}

void CFWListViewItem::aktualisiere()
{
    if (CFWStoerung* stoerung = gib_stoerung()) {
        const CZeitVDN& zeit = stoerung->gib_meldezeit();
        if (!ist_gesetzt(zeit)) {
            // Empty strings overwrite what an earlier refresh may have left here when the report
            // time has since been unset.
            setze_spalte(2, QString());
            setze_spalte(3, QString());
        } else {
            const QDateTime qzeit = zeit.gib_qdatetime();
            setze_spalte(2, qzeit.date());
            setze_spalte(3, qzeit.time());
        }
        setze_spalte(4, QString());
        setze_spalte(1, gib_statustext(stoerung->gib_pruefstatus(), stoerung->ist_abgeschlossen()));
    } else if (CFWNetz* netz = gib_netz()) {
        setze_spalte(2, QString(netz->gib_netzname()));
    } else {
        setze_spalte(1, QStringLiteral("-"));
    }
}
