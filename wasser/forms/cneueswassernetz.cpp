/*
 * Fills the shared dialog for new networks with water data and adds a row for the pressure stage.
 * The caller opens it either with settings for a new network or with setze_netz for a copy, and
 * afterwards fetches the entries with results. In between, the number look-ups work on a key built
 * from the current year, operator and stage, and the checks before and after the number look at
 * the stage. When stages are switched off, the row is hidden and stage 99 is used throughout for
 * the key.
 */
#include "wasser/forms/cneueswassernetz.h"

#include "wasser/cwassereinstellungen.h"
#include "wasser/db/cwasserdatabase.h"
#include "wasser/model/cwasserinfobasis.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/registrierung_wasser.h"
#include "wasser/model/wasser_netzbetreiber.h"
#include "wasser/model/wasser_zugriffe.h"
#include "sektor/sektor_formularhilfen.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QSpinBox>

#include <algorithm>

namespace {

const char* const kForm = "ui_NeuesWasserNetz";
const char* const kKlasse = "CNeuesWasserNetz";

QString tr_form(const char* text) { return QCoreApplication::translate(kForm, text); }
QString tr_klasse(const char* text) { return QCoreApplication::translate(kKlasse, text); }

SSektorNeuesNetzArt gib_art()
{
    SSektorNeuesNetzArt art({kForm, "Neues Wassernetz", kKlasse, "QObject"});
    art.masse = SSektorNeuesNetzArt::textmass;
    art.leere_nummer_pruefen = false;
    art.datenbank_fragen = false;
    return art;
}

// 0 to 5 and 99 are stages; anything else is not set.
int druckstufe_aus_text(const QString& text)
{
    // The text is parsed by the key class itself, so the dialog follows the same rules for stage
    // codes as the stored keys.
    CWasserSchluessel schluessel;
    schluessel.setze_druckstufe_aus_kz(CQString(text));
    return schluessel.gib_druckstufe();
}

}  // namespace

CNeuesWasserNetz::CNeuesWasserNetz(QWidget* eltern) : CSektorNeuesNetz(eltern, gib_art())
{
    // The row is placed in the grid and tab order of the base dialog, whose widgets therefore have
    // to exist by now.
    baue_druckstufe();
    richte_ein();
    cDruckAuswahl->leere_menue();
    // If the catalogue is not found, the selection simply gets no entries from it.
    if (CWasserInfoBasis* druck = CWasserInfoBasis::finde_katalog(CQString("Druckstufe")))
        cDruckAuswahl->setze_infobasis(druck);
    cDruckAuswahl->setze_beschreibung(CQString(tr_form("- Bitte Auswahl Druckstufe -")));
    cDruckAuswahl->setze_eingabemodus(true);
    // The widgets are hidden but not removed, so the other methods can use cDruckAuswahl without a
    // null check.
    if (!ist_druckstufe_aktiv()) {
        lNNspg->hide();
        cDruckAuswahl->hide();
    }
}

CNeuesWasserNetz::~CNeuesWasserNetz() = default;

void CNeuesWasserNetz::baue_druckstufe()
{
    lNNspg = erzeuge_sektor_label(this, "lNNspg", true);
    lNNspg->setText(tr_form("Druckstufe:"));
    const QSize hinweis = lNNspg->sizeHint();
    // At least 130 by 20, but larger if the text needs it: a size hint of 150 by 18 gives 150 by
    // 20.
    lNNspg->setMinimumSize(std::max(130, hinweis.width()), std::max(20, hinweis.height()));
    cDruckAuswahl = new CPopupAuswahl(this, CQString("cDruckAuswahl"));
    cDruckAuswahl->setObjectName(QStringLiteral("cDruckAuswahl"));
    cDruckAuswahl->setMinimumWidth(400);
    cDruckAuswahl->setFocusPolicy(Qt::StrongFocus);
    gib_gitter()->addWidget(lNNspg, 3, 0);
    gib_gitter()->addWidget(cDruckAuswahl, 3, 1, 1, 3);
    // The stage is reached by tab between the operator and the network number.
    setTabOrder(cNNevu, cDruckAuswahl);
    setTabOrder(cDruckAuswahl, vNNnetzid);
}

void CNeuesWasserNetz::sperre_signale(bool sperren) { blockSignals(sperren); }

std::vector<std::pair<QString, QString>> CNeuesWasserNetz::gib_alle_netzbetreiber() const
{
    std::vector<std::pair<QString, QString>> betreiber;
    for (const auto& [nummer, name] : gib_wasser_netzbetreiber_namen())
        betreiber.emplace_back(nummer, name);
    return betreiber;
}

QString CNeuesWasserNetz::gib_evu_zuletzt() const { return gib_sv_wasser_evu_zuletzt_verwendet().gib_qwert(); }

void CNeuesWasserNetz::fuelle_bearbeiter()
{
    CWasserEinstellungen::lade_anwender_combo(true, eAnwender);
    // Free typing of an editor is possible only without user management; with it, the name has to
    // come from the list.
    eAnwender->setEditable(!mit_benutzerverwaltung());
}

void CNeuesWasserNetz::bearbeiter_gewaehlt() { CWasserEinstellungen::cb_anwender_combo(eAnwender); }

bool CNeuesWasserNetz::pruefe_bearbeiter()
{
    // With user management the name is not checked here and not stored either.
    if (mit_benutzerverwaltung())
        return true;
    // A name made of blanks counts as missing, since it is trimmed before the test.
    const QString name = eAnwender->currentText().trimmed();
    if (name.isEmpty()) {
        warnung("Anwender/Bearbeiter", "Angabe für Anwender/Bearbeiter fehlt !");
        return false;
    }
    CWasserEinstellungen::setze_anwender(name, true);
    return true;
}

void CNeuesWasserNetz::settings(CWasserSchluessel schluessel)
{
    // Clears the copy state, so an earlier setze_netz no longer affects pruefe_nach_nummer.
    fkopieren = false;
    fnetz = nullptr;
    vNNjahr->setValue(static_cast<int>(gib_sv_wasser_erfassungsjahr().gib_wert()));
    if (ist_druckstufe_aktiv()) {
        // 99999999 marks a key without a stage; the selection is then left as it is.
        if (schluessel.gib_druckstufe() != 99999999)
            cDruckAuswahl->uebernimm_schluessel(schluessel.gib_druckstufen_kz());
    } else {
        cDruckAuswahl->uebernimm_schluessel(CQString("99"));
    }
    // Comes last because the key behind the proposed number reads the year and the stage from the
    // widgets set above.
    aktualisiere_netznummer();
}

void CNeuesWasserNetz::setze_netz(CWasserNetz* anetz)
{
    // The pointer is kept and read again in pruefe_nach_nummer, so the network has to outlive the
    // dialog's checks. The dialog does not delete it.
    fnetz = anetz;
    fkopieren = true;
    vNNjahr->setValue(static_cast<int>(gib_sv_wasser_erfassungsjahr().gib_wert()));
    if (fnetz && fnetz->gib_schluessel().gib_druckstufe() != 99999999)
        cDruckAuswahl->uebernimm_schluessel(fnetz->gib_schluessel().gib_druckstufen_kz());
    aktualisiere_netznummer();
}

CWasserSchluessel CNeuesWasserNetz::bilde_schluessel() const
{
    // The network number stays empty on purpose of the look-ups, which use this key only to narrow
    // down year, operator and stage.
    const int stufe = ist_druckstufe_aktiv() ? druckstufe_aus_text(cDruckAuswahl->gib_text()) : 99;
    return CWasserSchluessel(stufe, CQString(gib_gewaehlte_evunr()), CQString(), vNNjahr->value());
}

CQString CNeuesWasserNetz::gib_zuletzt_vergebene_netznummer() const
{
    return CWasserNetz::gib_letzte_netznummer(bilde_schluessel());
}

CQString CNeuesWasserNetz::gib_naechste_netznummer() const
{
    return CWasserNetz::gib_neue_netznummer(bilde_schluessel());
}

void CNeuesWasserNetz::results(CWasserSchluessel& schluessel)
{
    const unsigned int jahr = static_cast<unsigned int>(vNNjahr->value());
    // Not only the caller's key changes: the year also becomes the stored entry year, which
    // settings and setze_netz offer next time.
    gib_sv_wasser_erfassungsjahr().setze_wert(jahr);
    schluessel.setze_jahr(jahr);
    // Without a chosen operator the number already in the caller's key is kept.
    if (gib_betreiberindex() >= 0)
        schluessel.setze_evunr(CQString(gib_gewaehlte_evunr()));
    schluessel.setze_druckstufe(ist_druckstufe_aktiv() ? druckstufe_aus_text(cDruckAuswahl->gib_text()) : 99);
    schluessel.setze_netz_nr(vNNnetzid->gib_text());
}

bool CNeuesWasserNetz::ist_verbunden() const
{
    CWasserDataBase* db = gib_wasser_datenbank();
    return db && db->ist_verbunden(true);
}

bool CNeuesWasserNetz::pruefe_vor_nummer()
{
    if (ist_druckstufe_aktiv() && cDruckAuswahl->gib_text().isEmpty()) {
        warnung("Druckstufe", "Bitte Druckstufe auswählen !");
        return false;
    }
    return true;
}

bool CNeuesWasserNetz::ist_netznummer_geladen_frei(const CQString& nummer) const
{
    return CWasserNetz::ist_netznummer_frei(nummer, bilde_schluessel(), nullptr);
}

bool CNeuesWasserNetz::pruefe_nach_nummer()
{
    // The stage rule concerns copies only, and only while stages are in use; in other cases the
    // number passes.
    if (!fkopieren || !ist_druckstufe_aktiv() || !fnetz)
        return true;
    const int quelle = fnetz->gib_schluessel().gib_druckstufe();
    const int ziel = druckstufe_aus_text(cDruckAuswahl->gib_text());
    // A source at stage 2 may only be copied to 2. A source at 5 or 99 may only go to 5, so 99 to
    // 99 is refused.
    if ((quelle >= 0 && quelle <= 4) ? ziel == quelle : ziel == 5)
        return true;
    QMessageBox box(QMessageBox::Critical, tr_klasse("Netz kopieren"), tr_klasse("Unzulässige Ziel-Druckstufe !"),
                    QMessageBox::NoButton, this);
    box.addButton(tr_klasse("&Ok"), QMessageBox::AcceptRole);
    box.exec();
    return false;
}
