/*
 * Reads the ORVESTA tables and either returns the values as lists or shows them in selection
 * dialogs. The queries share one path: art describes the read, kunde24::lies runs it and calls
 * back for each record, and zeile turns a record into table cells for the dialogs. Where a dialog
 * is filled, a failed read ends the method before it is shown. registriere_auftragsfunktionen
 * makes the company list and the history available to the order module through callbacks.
 */
#include "zevav/entry/customer24/chuvanto_funktionen.h"

#include "zevav/entry/customer24/kunde24_sql.h"
#include "zevav/entry/orders/auftrag_dienste.h"
#include "zevav/db/cidatabase.h"
#include "zevav/model/cstoerung.h"

#include "evaluations/causwahltabelle.h"
#include "foundation/core/fangen.h"
#include "foundation/db/sqltexte.h"
#include "foundation/shell/cqtableview.h"

#include <QHeaderView>
#include <QSqlQuery>
#include <QVector>

#include <memory>
#include <ostream>

ORV_KLASSE_DEF(CHUVANTO_FUNKTIONEN, CObjekt)

namespace {

// spalten has to match the number of columns in the SELECT. wartecursor is off unless asked for,
// and a caller that turns it on resets the cursor itself, as gib_efirmen does.
kunde24::SLesen art(const char* funktion, const char* tabelle, int spalten, bool wartecursor = false)
{
    kunde24::SLesen a;
    a.klasse = CHUVANTO_FUNKTIONEN::klassen_id();
    a.funktion = funktion;
    a.tabelle = tabelle;
    a.spalten = spalten;
    a.wartecursor = wartecursor;
    return a;
}

QString roh(const QVariant& wert)
{
    return QString(CIDataBase::gib_sql_wert(wert));
}

// Reads the first spalten values in SELECT order. With trimmen set, the cells come from
// kunde24::text, otherwise from roh; only the account dialog asks for the former.
QVector<QVariant> zeile(const QSqlQuery& q, int spalten, bool trimmen)
{
    QVector<QVariant> werte;
    for (int i = 0; i < spalten; ++i) {
        const QString t = kunde24::text(q.value(i));
        werte << (trimmen ? t : QString(roh(q.value(i))));
    }
    return werte;
}

}  // namespace

CHUVANTO_FUNKTIONEN::CHUVANTO_FUNKTIONEN() : QDialog(nullptr) {}

CHUVANTO_FUNKTIONEN::~CHUVANTO_FUNKTIONEN() = default;

// Writes nothing to the stream.
void CHUVANTO_FUNKTIONEN::ausgabe(std::ostream&) const {}

// This order is binding: the order window and zeige_ORVESTA_AUFTRAG build both headings and SELECT
// from it and read cells by position. A column added or removed here also needs fanzahl_spalten in
// Chuvanto_auswertung_wfm changed, which is fixed at 39.
const QStringList& CHUVANTO_FUNKTIONEN::gib_auftragsspalten()
{
    // Built on the first call and kept, so the returned reference stays valid for callers.
    static const QStringList spalten{
        "QUEUE_ID",          "ORVESTA_ID",         "WFM_ID",           "AUFTRAG_GRUPPE",    "PRIO",
        "AV_NUMMER",         "GP",                 "TGP",              "AP",                "VERANTWORTLICHER",
        "EFIRMA",            "BEGINN",             "ENDE",             "DAUER",             "QUALIFIKATION",
        "HILFSMITTEL",       "WUNSCHBEARBEITER",   "MA_BEDARF",        "KONTIERUNG_KOKRS",  "KONTIERUNG_TYP",
        "KONTIERUNG_NUMMER", "AUFTRAGSGRUND",      "HSA_NR",           "SCHALTUNGSMERKMAL", "EINSATZORT_ART",
        "EINSATZORT_BESCHR1", "EINSATZORT_BESCHR2", "EINSATZORT_GEMEINDE", "EINSATZORT_BEZIRK", "ERSTELLER",
        "ERSTELLUNGSDATUM",  "HINWEIS_VON_AV",     "BEARBEITER",       "BEARBEITUNGSDATUM", "NOTIZ_AN_AV",
        "RUECKMELDEGRUND",   "AUFTRAGSSTATUS",     "BUSSTATUS",        "VERARBEITUNGSTATUS"};
    return spalten;
}

std::set<CQString> CHUVANTO_FUNKTIONEN::gib_auftragsstati(int& statusart)
{
    // Code 2 selects the bus and 3 the processing status; 1 and any other number fall back to the
    // order status. statusart is only read, although it is passed by reference.
    const char* spalte = statusart == 2 ? "BUSSTATUS" : statusart == 3 ? "VERARBEITUNGSTATUS" : "AUFTRAGSSTATUS";
    // The query returns one record per order, and the set reduces them to distinct, sorted values.
    // For example, the records B, A, B become A, B. A failed read is not reported; the caller just
    // gets what was collected.
    std::set<CQString> stati;
    // A column name cannot be a bound parameter, so it is put into the text; it can only be one of
    // the three literals above.
    kunde24::lies(QStringLiteral("SELECT %1 FROM %2;").arg(QLatin1String(spalte), QStringLiteral("ORVESTA_AUFTRAG")),
                  CSqlFelder(), art("gib_auftragsstati", "ORVESTA_AUFTRAG", 1),
                  [&stati](const QSqlQuery& q) { stati.insert(CQString(roh(q.value(0)))); });
    return stati;
}

QList<CQString> CHUVANTO_FUNKTIONEN::gib_efirmen()
{
    // The list starts with a blank entry, so even after a failed read the caller has one element,
    // which stands for no company.
    QList<CQString> firmen{CQString()};
    kunde24::lies(QStringLiteral("SELECT  name FROM ORVESTA_EFIRMA;"), CSqlFelder(),
                  art("gib_efirmen", "ORVESTA_EFIRMA", 1, true), [&firmen](const QSqlQuery& q) {
                      const QString name = kunde24::text(q.value(0));
                      // Empty names are skipped so that the blank entry at the front stays the
                      // only one. Duplicates are kept, in the order the database returns them.
                      if (!name.isEmpty()) firmen << CQString(name);
                  });
    // Also when no database was there to read.
    setze_wartecursor(false);
    return firmen;
}

void CHUVANTO_FUNKTIONEN::zeige_AUFTRAG_HISTORIE(int& rid)
{
    // The unique_ptr destroys the dialog on every way out, including the early return after a
    // failed read.
    auto dialog = std::make_unique<CAuswahlTabelle>(6, gib_hauptwidget());
    dialog->setWindowTitle(tr("Auftragshistorie"));
    dialog->setze_tooltip(CQString());
    // Must follow the SELECT below, where the processing status comes before the bus status, the
    // reverse of the order in gib_auftragsspalten.
    const char* koepfe[] = {"Datum", "Queue_ID", "Auftragsstatus", "Verarbeitungsstatus Orvesta",
                            "Verarbeitungsstatus Bus", "Benutzer"};
    for (int i = 0; i < 6; ++i) dialog->setze_eintrag(i, CQString(tr(koepfe[i])), -1);
    dialog->tableView->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    CSqlFelder werte;
    werte.binde(rid);
    const bool ok = kunde24::lies(
        QStringLiteral("SELECT DATUM, QUEUE_ID, AUFTRAGSSTATUS, VERARBEITUNGSTATUS, BUSSTATUS, BENUTZER FROM "
                       "ORVESTA_AUFTRAG_HISTORIE WHERE RID=? ORDER BY DATUM ASC;"),
        werte, art("zeige_AUFTRAG_HISTORIE", "ORVESTA_AUFTRAG_HISTORIE", 6),
        [&dialog](const QSqlQuery& q) { dialog->fuege_zeile_an(zeile(q, 6, false), false); });
    if (!ok) return;
    dialog->resize(900, 400);
    dialog->zeige_modal();
}

void CHUVANTO_FUNKTIONEN::zeige_ORVESTA_AUFTRAG(QWidget* eltern, CQString auftragsstatus, CQString busstatus,
                                                CQString verarbeitungsstatus)
{
    // Uses the same filter scheme as Chuvanto_auswertung_wfm::filtern_slot, but sorts by
    // ORVESTA_ID instead of QUEUE_ID and shows the bare column names as untranslated headings.
    const QStringList& spalten = gib_auftragsspalten();
    auto dialog = std::make_unique<CAuswahlTabelle>(spalten.size(), eltern);
    dialog->setWindowTitle(tr("Tabelle ORVESTA_AUFTRAG"));
    dialog->setze_tooltip(CQString());
    for (int i = 0; i < spalten.size(); ++i) dialog->setze_eintrag(i, CQString(spalten[i]), -1);
    CSqlFelder werte;
    QStringList bedingungen;
    // The pointers refer to the by-value parameters, which outlive the loop.
    const std::pair<const char*, const CQString*> filter[] = {
        {"AUFTRAGSSTATUS", &auftragsstatus}, {"BUSSTATUS", &busstatus}, {"VERARBEITUNGSTATUS", &verarbeitungsstatus}};
    for (const auto& f : filter) {
        // An empty status adds neither condition nor value. With order status A and processing
        // status C, the text becomes WHERE (AUFTRAGSSTATUS = ?) AND (VERARBEITUNGSTATUS = ?),
        // bound to A and C in that order.
        if (f.second->isEmpty()) continue;
        bedingungen << QStringLiteral("(%1 = ?)").arg(QLatin1String(f.first));
        werte.binde(QString(*f.second));
    }
    QString sql = QStringLiteral("SELECT %1 FROM ORVESTA_AUFTRAG").arg(spalten.join(QStringLiteral(", ")));
    if (!bedingungen.isEmpty()) sql += QStringLiteral(" WHERE ") + bedingungen.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY ORVESTA_ID ASC;");
    const int anzahl = spalten.size();
    const bool ok = kunde24::lies(sql, werte, art("zeige_ORVESTA_AUFTRAG", "ORVESTA_AUFTRAG", anzahl),
                                  [&](const QSqlQuery& q) { dialog->fuege_zeile_an(zeile(q, anzahl, false), false); });
    if (!ok) return;
    dialog->zeige_modal();
}

void CHUVANTO_FUNKTIONEN::zeige_kontierung()
{
    setze_wartecursor(true);
    auto* dialog = new CAuswahlTabelle(3, this);
    // The dialog also has this object as Qt parent. The holder deletes it first, and Qt then
    // removes it from the parent's children, so it is not deleted twice.
    std::unique_ptr<CAuswahlTabelle> halter(dialog);
    dialog->setWindowTitle(tr("Kontierung"));
    dialog->setze_eintrag(0, CQString(tr("Typ")), -1);
    dialog->setze_eintrag(1, CQString(tr("Nummer")), -1);
    dialog->setze_eintrag(2, CQString(tr("Beschreibung")), -1);
    dialog->setze_tooltip(CQString(tr("Kontierung durch Anklicken übernehmen")));
    const bool ok = kunde24::lies(QStringLiteral("SELECT TYP,NUMMER,BESCHREIBUNG FROM ORVESTA_KONTIERUNG;"),
                                  CSqlFelder(), art("zeige_kontierung", "ORVESTA_KONTIERUNG", 3),
                                  [&](const QSqlQuery& q) { dialog->fuege_zeile_an(zeile(q, 3, true), false); });
    // Reset before the check and before exec, so the cursor is normal both after a failed read and
    // while the user chooses.
    setze_wartecursor(false);
    if (!ok) return;
    if (dialog->exec() != QDialog::Accepted) return;
    // Without a fault the choice has no target and is dropped.
    if (!fstoerung) return;
    fstoerung->setze_moart(dialog->fspalte2);
    fstoerung->setze_motext(dialog->fspalte1);
    fstoerung->setze_kokrs_nr(dialog->fspalte0);
}

void registriere_auftragsfunktionen()
{
    // The services object is held by reference, so the callbacks set here stay in place after the
    // function returns.
    SAuftragDienste& dienste = gib_auftragdienste();
    dienste.gib_efirmen = [] {
        QStringList namen;
        // Converts to QString one by one; the blank first entry is passed on as well.
        for (const CQString& name : CHUVANTO_FUNKTIONEN::gib_efirmen()) namen << QString(name);
        return namen;
    };
    dienste.zeige_auftrag_historie = [](int& nummer) { CHUVANTO_FUNKTIONEN::zeige_AUFTRAG_HISTORIE(nummer); };
}
