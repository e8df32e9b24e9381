/*
 * Keeps the pick tables of the filter in step with selection strings in the filter settings. The
 * string is the real data, each entry followed by ";", and a table is only redrawn from it. A
 * right click remembers the table and runs the menu; the menu's actions carry no table, so their
 * slots work on the remembered one. Both slots change the string first and redraw afterwards. The
 * choosers come from other subsystems through one shared set of callbacks, which must be set
 * before a pick can succeed.
 */
#include "zevav/app/filter_kundenauswahl.h"

#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/shell/caction.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "users/rechte/caclgroup.h"
#include "users/verwaltung/benannte_bilder.h"
#include "zevav/model/filtereinstellungen.h"
#include "zevav/model/filterkodierung.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stromglobal.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QLineEdit>

#include <memory>

namespace {

// The translation context is the fixed name "CStoerungsfilter", not this class; texts filed under
// another context would not be found and would appear untranslated.
QString tr(const char* text) { return QCoreApplication::translate("CStoerungsfilter", text); }

SFilterauswahlDienste& dienste()
{
    // Built on first use, so it exists even when the services are set during static initialisation
    // elsewhere.
    static SFilterauswahlDienste d;
    return d;
}

// Must equal the size of ftabellen and falle in the header, because it is the bound for every
// index into them.
constexpr int kArten = 7;

}  // namespace

// Replaces the whole set without merging: a member left empty in d becomes unavailable even if it
// was set before.
void setze_filterauswahl_dienste(const SFilterauswahlDienste& d) { dienste() = d; }
const SFilterauswahlDienste& gib_filterauswahl_dienste() { return dienste(); }

CFilterKundenauswahl::CFilterKundenauswahl(QWidget* dialog) : QObject(dialog), fdialog(dialog) {}

void CFilterKundenauswahl::setze_tabelle(int art, CQTableView* tabelle, QAbstractButton* alle)
{
    if (art < 0 || art >= kArten || !tabelle)
        return;
    ftabellen[art] = tabelle;
    falle[art] = alle;
    // Each call adds a connection, so a table is to be registered once; a second call would open
    // the menu twice per click.
    connect(tabelle, &CQTableView::rightButtonPressed, this, &CFilterKundenauswahl::RechteMaustaste);
}

int CFilterKundenauswahl::gib_tabellenart(CQTableView* tabelle) const
{
    // The menu slots call without a table, and this fallback leads them to the one last
    // right-clicked.
    if (!tabelle)
        tabelle = fgemerkt;
    if (!tabelle)
        return -1;
    for (int art = 0; art < kArten; ++art)
        if (ftabellen[art] == tabelle)
            return art;
    return -1;
}

CQString CFilterKundenauswahl::gib_tabellenname(int art)
{
    switch (art) {
    case 0:
    case 5: return CQString(tr("Meldende Stellen"));
    case 1: return CQString(tr("Gemeinde"));
    case 2:
    case 6: return CQString(tr("Ortsteil"));
    case 3: return CQString(tr("Straße"));
    case 4: return CQString(tr("Organisationseinheit"));
    default: return CQString("???");
    }
}

CQString CFilterKundenauswahl::gib_tabellenauswahl(int art)
{
    // Kinds 0 and 5 share one setting, as do 2 and 6: an entry added through one of the pair shows
    // up in the other at its next redraw.
    switch (art) {
    case 0:
    case 5: return gib_filter_ruskel_meldestelleauswahl();
    case 1: return gib_filter_ruskel_gemeindeauswahl();
    case 2:
    case 6: return gib_filter_ruskel_ortauswahl();
    case 3: return gib_filter_ruskel_strasseauswahl();
    case 4: return gib_filter_ruskel_organisationsauswahl();
    default: return CQString();
    }
}

void CFilterKundenauswahl::setze_tabellenauswahl(const CQString& auswahl, int art)
{
    // A lone ";" has length 1 and holds no entry; it is stored as empty so that the filter does
    // not look set.
    const CQString wert = auswahl.size() < 2 ? CQString() : auswahl;
    switch (art) {
    case 0:
    case 5: setze_ruskel_meldestelleauswahl(wert); break;
    case 1: setze_ruskel_gemeindeauswahl(wert); break;
    case 2:
    case 6: setze_ruskel_ortauswahl(wert); break;
    case 3: setze_ruskel_strasseauswahl(wert); break;
    case 4: setze_ruskel_organisationsauswahl(wert); break;
    default: break;
    }
}

void CFilterKundenauswahl::loesche_tabelleneintrag(const CQString& eintrag, int art)
{
    setze_tabellenauswahl(filterkodierung::entferne_eintrag(gib_tabellenauswahl(art), eintrag), art);
}

void CFilterKundenauswahl::aktualisiere_tabelle(CQTableView* tabelle)
{
    const int art = gib_tabellenart(tabelle);
    // The null test is needed besides the kind: for a null table gib_tabellenart answers with the
    // remembered table's kind, which may well be valid.
    if (!tabelle || art < 0)
        return;
    tabelle->loesche_alle_zeilen();
    const QStringList eintraege = filterkodierung::gib_eintraege(gib_tabellenauswahl(art));
    for (const QString& eintrag : eintraege)
        tabelle->fuege_zeile_an({QVariant(eintrag)}, false, false);
    // Works in one direction only: an empty list checks the box, but entries do not uncheck it
    // here.
    if (eintraege.isEmpty() && falle[art])
        falle[art]->setChecked(true);
}

QMenu* CFilterKundenauswahl::baue_kontextmenue(bool mit_loeschen)
{
    const QString name = gib_tabellenname(gib_tabellenart());
    auto* menue = new CQMenu(fdialog);
    if (mit_loeschen) {
        auto* loeschen = new CAction(gib_icon_minicross(), tr("Löschen"), menue);
        loeschen->setStatusTip(tr("Lösche Eintrag"));
        loeschen->setToolTip(tr("Lösche Eintrag aus Tabelle %1").arg(name));
        connect(loeschen, &QAction::triggered, this, &CFilterKundenauswahl::slot_deleteEntry);
        menue->addAction(loeschen);
    }
    auto* hinzu = new CAction(tr("Hinzufügen"), menue);
    hinzu->setStatusTip(tr("Hinzufügen Eintrag"));
    hinzu->setToolTip(tr("Eintrag in Tabelle %1 hinzufügen").arg(name));
    connect(hinzu, &QAction::triggered, this, &CFilterKundenauswahl::slot_menuEntry);
    menue->addAction(hinzu);
    auto* beenden = new CAction(tr("Beenden"), menue);
    beenden->setStatusTip(tr("Auswahl beenden"));
    beenden->setToolTip(tr("Auswahl beenden"));
    // Has no slot on purpose of its own: triggering it just closes the menu.
    menue->addAction(beenden);
    return menue;
}

void CFilterKundenauswahl::RechteMaustaste(CQTableView* tabelle, const QModelIndex& index)
{
    if (!tabelle)
        return;
    // Must precede the building of the menu, since the tool tips and both slots read fgemerkt.
    fgemerkt = tabelle;
    // A click beside the rows gives an invalid index and a menu without "Löschen". The pointer
    // deletes the menu once exec returns; otherwise each click would leave one more child on the
    // dialog.
    std::unique_ptr<QMenu> menue(baue_kontextmenue(index.isValid()));
    menue->exec(tabelle->gib_kontextposition());
}

void CFilterKundenauswahl::slot_deleteEntry()
{
    const int art = gib_tabellenart();
    if (art < 0 || !fgemerkt->selectionModel())
        return;
    // Finds the topmost selected row, as the selection order is not sorted: with rows 4 and 2
    // selected, row 2 is deleted and row 4 stays.
    int zeile = -1;
    for (const QModelIndex& index : fgemerkt->selectionModel()->selectedIndexes())
        if (zeile < 0 || index.row() < zeile)
            zeile = index.row();
    if (zeile < 0)
        return;
    loesche_tabelleneintrag(CQString(fgemerkt->gib_zellwert(zeile, 0).toString()), art);
    aktualisiere_tabelle(fgemerkt);
}

std::optional<CQString> CFilterKundenauswahl::waehle_neuen_eintrag(int art)
{
    const SFilterauswahlDienste& d = dienste();
    // Kinds 1 to 3 have a place picker of their own; the others build a value list first and share
    // the list dialog below.
    if (art >= 1 && art <= 3) {
        if (!d.waehle_ort) {
            meldung_nicht_implementiert(QStringLiteral("CRUSKEL_auswahl_ortsangabe"));
            return std::nullopt;
        }
        return d.waehle_ort(fdialog, art);
    }
    QStringList werte;
    if (art == 0) {
        for (const CQString& name : gib_gruppennamen())
            werte << name;
    } else {
        if (!d.gib_spaltenwerte) {
            meldung_nicht_implementiert(QStringLiteral("gib_spaltenwerte"));
            return std::nullopt;
        }
        // Only kinds 4, 5 and 6 get here, and they map to columns 3, 2 and 5.
        werte = d.gib_spaltenwerte(art == 4 ? 3 : art == 5 ? 2 : 5);
    }
    if (!d.waehle_aus_liste) {
        meldung_nicht_implementiert(QStringLiteral("CAwAuswahlliste"));
        return std::nullopt;
    }
    return d.waehle_aus_liste(fdialog, CQString(tr("Ergänzen %1").arg(gib_tabellenname(art))), werte);
}

void CFilterKundenauswahl::slot_menuEntry()
{
    const int art = gib_tabellenart();
    if (art < 0)
        return;
    // Held before the picker opens, so the redraw hits the table the pick was made for.
    CQTableView* tabelle = fgemerkt;
    const std::optional<CQString> neu = waehle_neuen_eintrag(art);
    if (!neu)
        return;  // cancelled or not available: nothing changes
    const CQString auswahl = gib_tabellenauswahl(art);
    // Duplicates are dropped: with "A;B;" a pick of B changes nothing, while C gives "A;B;C;".
    if (filterkodierung::gib_eintraege(auswahl).contains(*neu))
        return;
    setze_tabellenauswahl(CQString(auswahl + *neu + QLatin1Char(';')), art);
    aktualisiere_tabelle(tabelle);
}

void CFilterKundenauswahl::waehle_schluessel(EVuSchluesselart art, QLineEdit* anzeige)
{
    const auto& waehle = dienste().waehle_vu_schluessel;
    if (!waehle) {
        meldung_nicht_implementiert(QStringLiteral("CVU_generator"));
        return;
    }
    // Without a line edit the picked key is still stored by the generator; it is just not shown.
    if (!waehle(fdialog, art) || !anzeige)
        return;
    CQString satz;
    switch (art) {
    case EVuSchluesselart::leitung: satz = gib_filter_leitung_umspannungauswahl(); break;
    case EVuSchluesselart::fehlerort: satz = gib_filter_cfehlerortauswahl(); break;
    case EVuSchluesselart::station: satz = gib_filter_snameauswahl(); break;
    }
    anzeige->setText(filterkodierung::gib_textteil(satz));
}
