/*
 * Moves values between the input fields of a plant page and the damage record. Pages pass in small
 * tables that name field, catalogue and attribute, and the shared methods work through them. The
 * schreibe methods serve edits by the user and emit pruefe_daten_signal after storing; the
 * uebernimm methods take over values of a chosen plant row and do not emit it themselves. fschaden
 * starts as null: the schreibe methods then return, while showing a key, applying the preset or
 * taking over a non-empty value needs a damage to be set first.
 */
#include "damage/canlagebasiswidget.h"

#include "damage/cnewhersteller.h"
#include "damage/csedatabase.h"
#include "damage/schadenseite_hilfen.h"
#include "damage/seitenhilfen.h"

#include "evaluations/causwahltabelle.h"
#include "evaluations/cpopupauswahl.h"
#include "zevav/model/ceingabeinterface.h"
#include "zevav/model/cinfobasisinterface.h"
#include "zevav/model/cschaden.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/schadencodes.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/guihilfen.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVariant>
#include <QVector>

namespace {

// Marks "no number" in both conversions, so typing 99999999 has the same effect as leaving the
// field empty.
constexpr unsigned int KEIN_WERT = 99999999u;
// Source number of the construction-type preset.
constexpr uint32_t QUELLE_VORGABE = 10000;

}  // namespace

CAnlageBasisWidget::CAnlageBasisWidget(CSchaden* aschaden, QWidget* parent, const char* name, Qt::WindowFlags f)
    : CWidget(parent, CQString(name ? name : ""), f)
{
    Q_UNUSED(aschaden);
    if (name) setObjectName(QString::fromLatin1(name));
}

CAnlageBasisWidget::~CAnlageBasisWidget() = default;

void CAnlageBasisWidget::blockiere_signale(bool blockieren)
{
    // Blocking the page's signals does not stop its child fields from calling the slots, so the
    // name, number and manufacturer slots test this flag themselves.
    fblockiert = blockieren;
    blockSignals(blockieren);
}

unsigned int CAnlageBasisWidget::text_zu_uint(const QString& text)
{
    bool ok = false;
    // Empty text, letters, a minus sign before a number or a value above the unsigned range fail
    // to convert; "12" gives 12.
    const unsigned int wert = text.toUInt(&ok, 10);
    return ok ? wert : KEIN_WERT;
}

QString CAnlageBasisWidget::uint_zu_text(unsigned int wert)
{
    return wert == KEIN_WERT ? QString() : QString::number(wert);
}

void CAnlageBasisWidget::bereite_vor(CPopupAuswahl* feld, EVdnKatalog katalog, const QString& beschreibung)
{
    schadenseite::bereite_vor(feld, katalog, CQString(), CQString(beschreibung));
}

bool CAnlageBasisWidget::kennt_schluessel(EVdnKatalog katalog, const CQString& schluessel)
{
    const CInfoBasisInterface* k = CVDNmisc::gib_instanz()->gib_katalog(katalog);
    // The order counts: the catalogue may be null and must be tested before the lookup.
    return k && !schluessel.isEmpty() && k->existiert_code(schluessel, false);
}

void CAnlageBasisWidget::zeige_schluessel(const SAuswahl& auswahl) const
{
    const CQString schluessel = fschaden->gib_string(auswahl.spalte);
    // With an unknown key the field keeps what it showed before.
    if (kennt_schluessel(auswahl.katalog, schluessel)) auswahl.feld->setze_text(schluessel);
}

void CAnlageBasisWidget::schreibe_auswahl(CPopupAuswahl* aauswahl, const std::vector<SAuswahl>& auswahlen,
                                          const char* klasse, int zeile)
{
    if (!fschaden) return;
    blockSignals(true);
    const CQString schluessel = aauswahl ? aauswahl->gib_schluessel() : CQString();
    try {
        // An empty key stores nothing, so the attribute keeps its previous value.
        if (!schluessel.isEmpty())
            for (const SAuswahl& a : auswahlen)
                if (a.feld == aauswahl) fschaden->setze_string(a.spalte, schluessel);
    } catch (CFehlerBasis& fehler) {
        // Handled here so that the exception does not travel on through the signal call into Qt.
        melde_auswahlfehler(aauswahl, schluessel, klasse, zeile, fehler);
    }
    // Has to come before the emit, which would otherwise be swallowed. The signal also goes out
    // after an empty key or an error.
    blockSignals(false);
    emit pruefe_daten_signal();
}

void CAnlageBasisWidget::schreibe_name(const QLineEdit* feld, unsigned int spalte)
{
    if (!fschaden || fblockiert) return;
    fschaden->setze_string(spalte, CQString(feld->text()));
    emit pruefe_daten_signal();
}

void CAnlageBasisWidget::schreibe_zahl(const QLineEdit* feld, unsigned int spalte)
{
    if (!fschaden || fblockiert) return;
    // A cleared field is stored as 99999999, not as 0.
    fschaden->setze_uint(spalte, text_zu_uint(feld->text()));
    emit pruefe_daten_signal();
}

void CAnlageBasisWidget::schreibe_hersteller(const CComboBox* combo, unsigned int spalte)
{
    if (!fschaden || fblockiert) return;
    fschaden->setze_string(spalte, CQString(combo->currentText()));
    emit pruefe_daten_signal();
}

void CAnlageBasisWidget::waehle_neuen_hersteller(CComboBox* combo, int flagspalte, unsigned int spalte)
{
    if (!fschaden || fblockiert) return;
    auto* dialog = new CNewHersteller(flagspalte, this, "NewHersteller", false, Qt::WindowFlags());
    // The dialog must survive its closing, because the chosen name is read from it after exec().
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->setze_schaden(fschaden);
    dialog->exec();
    // Refilled whatever the dialog returned, and before a name is set, so that the text is put
    // into the new list.
    CNewHersteller::fuelle_herstellerauswahl(flagspalte, combo);
    CQString name(dialog->gib_gewaehlten_hersteller());
    dialog->deleteLater();
    if (!name.isEmpty()) {
        CSEDataBase* db = gib_schadensdatenbank();
        // A name the database does not flag for this column, or a missing database, empties the
        // name and leads into the restore below.
        if (!db || !db->ist_hersteller(name, flagspalte)) name = CQString();
        combo->setze_aktuellen_text(name);
    }
    if (name.isEmpty()) {
        // Without a usable choice the stored manufacturer is shown again; nothing is written and
        // no signal goes out.
        combo->setze_aktuellen_text(fschaden->gib_string(spalte));
        return;
    }
    fschaden->setze_string(spalte, name);
    emit pruefe_daten_signal();
}

void CAnlageBasisWidget::setze_konstruktion_vorgabe(const std::vector<SVorgabe>& tabelle)
{
    schadenseite::CEinschraenkung rahmen;
    const CFe_base* fehlerort = fschaden->gib_fehlerort();
    if (fehlerort && fschaden->ist_fehlerort_frei()) {
        QString praefix;
        try {
            // Two characters decide: a code beginning "12" meets the row "12", while a table
            // prefix of three characters cannot match.
            praefix = QString::fromLatin1(fehlerort->gib_vdn_code().c_str()).left(2);
        } catch (CFehlerBasis& fehler) {
            fehler.melde(true);
        }
        // The loop runs through the whole table, so among rows with the same prefix the last one
        // wins.
        const SVorgabe* vorgabe = nullptr;
        for (const SVorgabe& v : tabelle)
            if (praefix == QLatin1String(v.praefix)) vorgabe = &v;
        if (vorgabe) {
            {
                rahmen.hebe_halt_auf();
                CEingabeAuswahl erlaubt;
                for (const QString& s : vorgabe->schluessel) erlaubt.insert(CQString(s));
                if (CEingabeInterface* schnittstelle = fschaden->gib_eingabeschnittstelle(e_d_s_anl_konst))
                    schnittstelle->setze_auswahlbeschraenkung(QUELLE_VORGABE, erlaubt);
            }
            // A single allowed key leaves nothing to choose and is stored at once, even when no
            // input interface was found. With two or more keys the attribute stays as it is.
            if (vorgabe->schluessel.size() == 1) fschaden->setze_string(e_d_s_anl_konst, CQString(vorgabe->schluessel.front()));
        }
    }
}

QStringList CAnlageBasisWidget::zeige_anlagenliste(const SAnlagenliste& liste, const QString& name) const
{
    // The table needs a non-const parent, hence the cast in this const method.
    CAuswahlTabelle tabelle(liste.ueberschriften.size(), const_cast<CAnlageBasisWidget*>(this), Qt::WindowFlags());
    tabelle.setWindowTitle(liste.titel);
    for (int i = 0; i < liste.ueberschriften.size(); ++i) tabelle.setze_eintrag(i, CQString(liste.ueberschriften[i]), -1);
    if (!liste.tooltip.isEmpty()) tabelle.setze_tooltip(CQString(liste.tooltip));
    std::set<CAnlagenEintrag> anlagen;
    // Without a database the set stays empty and the list is still shown, with headings but no
    // rows.
    if (CSEDataBase* db = gib_schadensdatenbank()) anlagen = db->gib_anlagen(liste.anlagennummer);
    for (const CAnlagenEintrag& e : anlagen) {
        tabelle.fuege_zeile_an(liste.zeile(e), QString(e.name) == name);
    }
    // Callers must expect an empty list here before they index by column; otherwise there is one
    // text per heading, in heading order.
    if (!tabelle.zeige_modal()) return {};
    QStringList gewaehlt;
    for (int i = 0; i < liste.ueberschriften.size(); ++i) gewaehlt << QString(tabelle.gib_spalte(i));
    return gewaehlt;
}

void CAnlageBasisWidget::uebernimm_name(QLineEdit* feld, const QString& wert)
{
    // An empty cell leaves both the field and the attribute as they were, so a sparse row does not
    // erase earlier input.
    if (wert.isEmpty()) return;
    feld->setText(wert);
    fschaden->setze_string(e_d_s_anl_name, CQString(wert));
}

void CAnlageBasisWidget::uebernimm_hersteller(CComboBox* combo, const QString& wert)
{
    if (wert.isEmpty()) return;
    combo->setze_aktuellen_text(CQString(wert));
    fschaden->setze_string(e_d_s_anl_hersteller, CQString(wert));
}

void CAnlageBasisWidget::uebernimm_zahl(QLineEdit* feld, unsigned int spalte, const QString& wert)
{
    if (wert.isEmpty()) return;
    feld->setText(wert);
    // The field shows the text as it came, while the record gets the number, or 99999999 if the
    // text does not convert.
    fschaden->setze_uint(spalte, text_zu_uint(wert));
}

void CAnlageBasisWidget::melde_wahl(const QString& name, const QString& schluessel)
{
    // Both values go in with one arg call, so a "%2" inside the name is not replaced by the key.
    CQCat::gib_instanz()->debug(CQString(QStringLiteral("Selected : key:%1: lang:%2:").arg(name, schluessel)));
}

void CAnlageBasisWidget::uebernimm_schluessel(const SAuswahl& auswahl, const QString& schluessel)
{
    // A key unknown to the catalogue changes neither the pick list nor the attribute, which keeps
    // the two in step.
    if (schluessel.isEmpty() || !kennt_schluessel(auswahl.katalog, CQString(schluessel))) return;
    auswahl.feld->setze_text(CQString(schluessel));
    fschaden->setze_string(auswahl.spalte, CQString(schluessel));
}
