/*
 * Every step here works on one template model, fvorlage, which is both filter state and row
 * buffer. Its key is turned into the WHERE clause, then each row read overwrites it before its
 * values are copied into the table. Deleting or editing a model also loads that model into the
 * template, so the key is widened afterwards and handed back to the filter widget. The editors run
 * as modal dialogs, except for plain display, which opens its own sub-window.
 */
#include "asset/clistekostenmodelle.h"

#include "ui_listealterungsmodelle.h"

#include "asset/asset_bezeichner.h"
#include "asset/cfiltermodellwidget.h"
#include "asset/ckostenmodell.h"
#include "asset/cnewkostenmodell.h"
#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/gui/ctablewidget.h"

#include <QHeaderView>
#include <QPushButton>

namespace {

constexpr uint32_t ALLE = 999u;

}  // namespace

CListeKostenModelle::CListeKostenModelle(COVmisc* misc, CVDNmisc* vdnmisc, QWidget* parent, const CQString& name)
    : CListeModelle(parent, name, nullptr, false, CBasisMengeKey())
{
    // The set-up runs from this constructor and not from the base one, because virtual calls made
    // there would not reach the overrides of this class.
    setze_globale_objekte(misc, vdnmisc);
    setAttribute(Qt::WA_DeleteOnClose);
    initialisiere_liste();
}

CListeKostenModelle::CListeKostenModelle(QDialog* dialog, const CQString& name, const CBasisMengeKey& schluessel)
    : CListeModelle(dialog, name, dialog, true, schluessel)
{
    initialisiere_liste();
}

// Defined here because destroying the unique_ptr needs the complete CKostenModell, which the
// header only forward declares.
CListeKostenModelle::~CListeKostenModelle() = default;

CFilterKostenModellWidget* CListeKostenModelle::gib_filter() const
{
    // The unchecked cast relies on ffilter holding the widget that erzeuge_filter returns.
    return static_cast<CFilterKostenModellWidget*>(ffilter);
}

CBasisMengeObject& CListeKostenModelle::vorlage() const { return *fvorlage; }

void CListeKostenModelle::lege_vorlage_an()
{
    setWindowTitle(tr("Liste Kostenmodelle"));
    fvorlage = std::make_unique<CKostenModell>();
}

CBasismengeFilter* CListeKostenModelle::erzeuge_filter()
{
    // Dereferences fvorlage, so lege_vorlage_an must have run before.
    return new CFilterKostenModellWidget(this, CQString("filter"), *fvorlage, true);
}

void CListeKostenModelle::setze_spalten()
{
    fspalten.clear();
    fspalten << tr("ID") << tr("Netzbetreiber") << tr("Kurzname") << tr("Bezeichnung");
}

unsigned int CListeKostenModelle::tabelle() const { return e_t_kostenmodelle; }

bool CListeKostenModelle::pruefe_vorlage(CQString& fehler)
{
    if (fvorlage->verbinde_datenbank()) return true;
    fehler = fvorlage->gib_fehlertext();
    return false;
}

CQString CListeKostenModelle::baue_anweisung(CSqlFelder& werte) const
{
    // Only two texts of the key narrow the query; an empty one adds no condition, and with both
    // empty all stored models are listed. With both set, the conditions (A=?) and (B=?) give "
    // WHERE ((A=?) AND (B=?));".
    const CSchluessel& n = fvorlage->fschluessel.fnetzschluessel;
    QStringList bedingungen;
    // Adds placeholder and bound value together, so the order of the values in werte stays that of
    // the question marks.
    auto gleich = [&](unsigned int spalte, const QString& wert) {
        bedingungen << QStringLiteral("(%1=?)").arg(fbindung.spaltenname(e_t_kostenmodelle, spalte));
        werte.binde(wert);
    };
    if (!n.netz_nr.isEmpty()) gleich(e_km_s_nummer, n.netz_nr);
    if (!n.evunummer.isEmpty()) gleich(e_km_s_evunr, n.evunummer);
    QString sql = fvorlage->baue_select();
    if (!bedingungen.isEmpty())
        sql += QStringLiteral(" WHERE (") + bedingungen.join(QStringLiteral(" AND ")) + QLatin1Char(')');
    sql += QLatin1Char(';');
    return CQString(sql);
}

bool CListeKostenModelle::lies_zeile(CSqlAbfrage& abfrage)
{
    fbindung.verbindung->protokolliere_sql_zeile(abfrage, 8, false);
    // Overwrites the template's key as well, so the statement has to be built before the first row
    // is read.
    return fvorlage->lese_datensatz(abfrage);
}

void CListeKostenModelle::fuege_zeile_an()
{
    const int z = ftabelle->rowCount();
    ftabelle->insertRow(z);
    const CSchluessel& n = fvorlage->fschluessel.fnetzschluessel;
    // The cells follow the order of setze_spalten: ID, operator, model number, name.
    setze_id(z, fvorlage->gib_id());
    setze_zelle(z, 1, n.evunummer);
    setze_zelle(z, 2, n.netz_nr);
    setze_zelle(z, 3, fvorlage->gib_name());
}

void CListeKostenModelle::nach_liste() { ftabelle->horizontalHeader()->setStretchLastSection(true); }

QString CListeKostenModelle::zugriffsfehler() const { return tr("Fehler beim Zugriff auf Kostenungsmodelle !"); }
QString CListeKostenModelle::text_uebernehmen() const
{
    return tr("Markiertes Kostenmodell übernehmen und Auswahl benden");
}
QString CListeKostenModelle::text_anzeigen() const { return tr("Kostenmodell anzeigen"); }
QString CListeKostenModelle::text_bearbeiten() const { return tr("Kostenmodell bearbeiten"); }
QString CListeKostenModelle::text_neu() const { return tr("Neues Kostenmodell (mit diesem Schlüssel)"); }
QString CListeKostenModelle::text_loeschen(bool mehrere) const
{
    return mehrere ? tr("Löschen Kostenmodelle") : tr("Löschen Kostenmodell");
}

bool CListeKostenModelle::loesche_modell(int id, QString& meldung)
{
    meldung.clear();
    // A failed read returns a text, but meldung stays empty, so the caller stops without a message
    // box.
    if (!fvorlage->db_lese(id, true).isEmpty()) return false;
    if (fvorlage->db_loesche()) return true;
    meldung = tr("Das Objekt konnte in der Datenbank nicht gelöscht werden!\n%1").arg(fvorlage->gib_fehlertext());
    return false;
}

void CListeKostenModelle::nach_loeschen()
{
    // The template still carries the deleted model's key. With its number left in, the refill
    // would look for just that model; without it, the operator's remaining models show.
    fvorlage->fschluessel.fnetzschluessel.netz_nr.clear();
    // The filter shows the widened key the list is refilled with.
    gib_filter()->setze_modell(*fvorlage, true);
}

void CListeKostenModelle::nach_bearbeiten(int id)
{
    // With a negative id or a failed read the filter widget is left as it is, but the list is
    // refilled all the same.
    if (id >= 0 && fvorlage->db_lese(id, true).isEmpty()) {
        fvorlage->fschluessel.fnetzschluessel.netz_nr.clear();
        gib_filter()->setze_modell(*fvorlage, true);
    }
    liste_objekte();
}

void CListeKostenModelle::zeige_modell(int id)
{
    auto* editor = new CNewKostenModell(gib_hauptwidget(), CQString(), false);
    if (!editor->lade_modell(id, false)) {
        // An editor that could not load is never shown, so it is freed here.
        delete editor;
        return;
    }
    editor->setze_anzeigemodus();
    editor->zeige_im_mdi_fenster();
}

void CListeKostenModelle::bearbeite_modell(int id)
{
    CNewKostenModellDlg dialog(gib_hauptwidget(), CQString(), false);
    if (dialog.lade_modell(id, false)) dialog.exec();
}

void CListeKostenModelle::neues_modell(int id)
{
    CNewKostenModellDlg dialog(gib_hauptwidget(), CQString(), false);
    // Connected before exec, so that a signal sent while the dialog is open already refills the
    // list.
    connect(&dialog, SIGNAL(update_signal(CBasisMengeKey)), this, SLOT(Slot_liste_objekte(CBasisMengeKey)));
    if (dialog.lade_modell(id, true)) dialog.exec();
}

void CListeKostenModelle::neues_modell_leer()
{
    CNewKostenModellDlg dialog(gib_hauptwidget(), CQString(), true);
    connect(&dialog, SIGNAL(update_signal(CBasisMengeKey)), this, SLOT(Slot_liste_objekte(CBasisMengeKey)));
    dialog.exec();
}

void CListeKostenModelle::erweitere_schluessel(const CBasisMengeKey& aschluessel)
{
    CBasisMengeKey& k = fvorlage->fschluessel;
    CSchluessel& n = k.fnetzschluessel;
    // An operator filter survives only if it equals the new key's: with filter "A" and a model of
    // "B" it is cleared and all operators show, with "A" and "A" it stays.
    if (n.evunummer != aschluessel.fnetzschluessel.evunummer) n.evunummer.clear();
    n.netz_nr.clear();
    // baue_anweisung does not read the fields set from here on, so they leave the query unchanged.
    n.spgruppe = E_SPG_NICHT_GESETZT;
    n.sternpunkt = static_cast<ESternpunkt>(ALLE);
    k.fclass = k.fsubclass = k.ftyp1 = k.ftyp2 = ALLE;
}

void CListeKostenModelle::verbinde_csv()
{
    // The cost list has no table export: the button is not offered.
    form->pushSpeichernCSV->hide();
}
