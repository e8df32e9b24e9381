/*
 * Lets the user choose year, operator, network and number, and on OK creates a new or copied
 * CStoerung; in modes 1 and 2 it only yields year and operator. The choice is a cascade:
 * jahrgewaehlt_slot fills the operators and calls netzbetreiber_slot, which fills the networks and
 * calls netz_gewaehlt_slot, which proposes a number. fnetzbetreiber and fnetze run parallel to
 * their combo boxes, so a box index is also the vector index. fstoerung is the copy source until
 * OK and the new fault afterwards. A copy source or a mode has to be set between construction and
 * exec.
 */
#include "zevav/entry/neuestoerung_dialog.h"

#include "zevav/app/befehle2_anbindung.h"
#include "zevav/app/cux_zevav.h"
#include "zevav/app/einstellungen_allgemein.h"
#include "zevav/app/hauptfenster_haken.h"
#include "zevav/app/zevav_anbindung.h"

#include "users/rechte/caclright.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/stoerung_zugriff.h"
#include "zevav/db/stoerungsnummern.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stoerungsliste.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vdncodes.h"
#include "zevav/master/lookups/ledravon_funktionen.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/db/sqlname.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/cvalidatoren.h"

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <map>
#include <new>
#include <set>

namespace {

// Two translation contexts are in use: texts of this dialog, and texts filed under "Orvesta".
QString tr_dialog(const char* text) { return QCoreApplication::translate("CNeueStoerungDialog", text); }
QString tr_allgemein(const char* text) { return QCoreApplication::translate("Orvesta", text); }

int zahl(const QString& text)
{
    // Text that is no number, or one too large for int, gives 0: " 2024 " becomes 2024, "abc"
    // becomes 0.
    bool ok = false;
    const int wert = text.trimmed().toInt(&ok);
    return ok ? wert : 0;
}

// The network that numbers the network's faults: a virtual network's mother.
CNetzZeiger nummernetz(const CNetzZeiger& netz)
{
    // A null network fails the cast and is returned as null, so callers still have to test the
    // result.
    if (const auto* virtuell = dynamic_cast<const CGGDatensatzVirtuell*>(netz.get()))
        return virtuell->gib_mutternetz();
    return netz;
}

// A loaded fault of the key's network number, operator and year has the
// number (case ignored).
bool ist_stoerungsnummer_vergeben(const CSchluessel& schluessel, const CQString& nummer)
{
    return gibt_stoerung(schluessel.netz_nr, schluessel.evunummer, schluessel.jahr, nummer);
}

// The report key of the year and operator.
CSchluessel meldungsschluessel(int jahr, const CQString& evunummer)
{
    // A report has no network. The network number therefore holds the word "Meldung" in the
    // current translation, and voltage group and star point get fixed values, so only year and
    // operator tell two such keys apart.
    CSchluessel s;
    s.jahr = static_cast<uint32_t>(jahr);
    s.evunummer = evunummer;
    s.netz_nr = CQString(tr_allgemein("Meldung"));
    s.spgruppe = static_cast<ESpannungsgruppe>(20);
    s.sternpunkt = static_cast<ESternpunkt>(99999999);
    return s;
}

void melde(const QString& text, bool kritisch, QWidget* eltern)
{
    // The text goes to the log before the modal box opens, so it is recorded even while the box
    // still waits for the user.
    CQCat::gib_instanz()->warn(CQString(text));
    if (kritisch)
        CQMessageBox::critical(eltern, gib_programmname(), CQString(text));
    else
        CQMessageBox::warning(eltern, gib_programmname(), CQString(text));
}

}  // namespace

// Gives the start time proposed for a new fault, always at midnight. For the year 2024, setting 0
// gives 1 January 2024 and setting 1 gives today's day and month in 2024. With any other setting
// the configured date is used with its own year.
CZeitVDN gib_standard_beginn(unsigned jahr)
{
    const int j = static_cast<int>(jahr);
    switch (gib_uint_einstellung("/Orvesta/Default-Wert Datum bei TA")) {
    case 0: return CZeitVDN(1, 1, j, 0, 0, 0, 0);
    case 1: {
        const QDate heute = QDate::currentDate();
        return verschiebe_in_jahr(CZeitVDN(heute.day(), heute.month(), heute.year(), 0, 0, 0, 0), j);
    }
    default: {
        const QDate datum =
            QDate::fromString(gib_text_einstellung("/Orvesta/Default-Datum"), QStringLiteral("dd.MM.yyyy"));
        // An empty or unreadable date setting ends here, with 1 January 2013.
        if (!datum.isValid()) return CZeitVDN(1, 1, 2013, 0, 0, 0, 0);
        return CZeitVDN(datum.day(), datum.month(), datum.year(), 0, 0, 0, 0);
    }
    }
}

// Moves a time into another year and keeps day, month and time of day. An invalid time comes back
// unchanged.
CZeitVDN verschiebe_in_jahr(const CZeitVDN& zeit, int jahr)
{
    const QDate datum(zeit.gib_jahr(), zeit.gib_monat(), zeit.gib_tag());
    if (zeit.ist_ungueltig() || !datum.isValid()) return zeit;
    // addYears falls back to the last day of February where needed: 29.02.2024 moved to 2025
    // becomes 28.02.2025.
    const QDate neu = datum.addYears(jahr - datum.year());
    return CZeitVDN(neu.day(), neu.month(), neu.year(), zeit.gib_stunde(), zeit.gib_minute(), zeit.gib_sekunde(),
                    zeit.gib_millisek());
}

CQString gib_sequenz_abfrage(const CQString& sequenz)
{
    // A sequence name cannot be bound as a parameter and has to go into the SQL text, so it must
    // pass the name check first. An empty result tells the caller that the name was rejected.
    if (!ist_sql_name(sequenz)) return CQString();
    return CQString(QStringLiteral("SELECT %1.nextval FROM dual").arg(sequenz));
}

CNeueStoerungDialog::CNeueStoerungDialog(QWidget* eltern) : QDialog(eltern)
{
    fform.setupUi(this);
    initialisiere();
}

CNeueStoerungDialog::~CNeueStoerungDialog() = default;

bool CNeueStoerungDialog::ist_leitsystem_gewaehlt() const { return fform.fleitsystemBox->isChecked(); }

int CNeueStoerungDialog::gib_jahr() const { return zahl(fform.fjahrCombo->currentText()); }

CQString CNeueStoerungDialog::gib_evunummer() const
{
    // Takes the part before the first blank of an entry that jahrgewaehlt_slot built as number,
    // blank, name: "1234 Nord" gives "1234". With no operator in the list the result is empty,
    // which ok_clicked_slot tests for.
    return CQString(fform.fnbCombo->currentText().section(QLatin1Char(' '), 0, 0));
}

// Blocking signals does not stop slots that are called directly, as the cascade does.
// fsignaleblockiert covers that case: netz_gewaehlt_slot reads it and makes no number proposal
// while it is set.
void CNeueStoerungDialog::blockiere_signale(bool an)
{
    blockSignals(an);
    fform.fnbCombo->blockSignals(an);
    fform.fjahrCombo->blockSignals(an);
    fform.fnetzCombo->blockSignals(an);
    fform.eAnwender->blockSignals(an);
    fform.fstoerungsnmrEdit->blockSignals(an);
    fsignaleblockiert = an;
}

void CNeueStoerungDialog::setze_titel(const CQString& titel) { setWindowTitle(titel); }

void CNeueStoerungDialog::initialisiere()
{
    fmodus = 0;
    fstoerung = nullptr;
    fsqlnummer = CQString();
    // Stays in force until the end of the set-up, so filling the lists triggers no slot by itself.
    blockiere_signale(true);

    fuelle_benutzer_combobox(1, fform.eAnwender, true, false, CQString());
    fform.eAnwender->setEditable(false);

    // The set keeps each year once and in ascending order, so its last element is the newest year.
    std::set<uint32_t> jahre;
    for (const CNetzZeiger& netz : gib_netzliste())
        if (netz) jahre.insert(netz->gib_schluessel_wert().jahr);
    // The year used last is preferred, unless the setting asks for the newest one or no network
    // exists for that year.
    unsigned bevorzugt = gib_sv_privat_erfassungsjahr().gib_wert();
    if (einstellung_ist_ja("/Privat/verwende_juengstes_jahr") || !jahre.count(bevorzugt))
        bevorzugt = gib_letztes_jahr();
    for (uint32_t jahr : jahre) fform.fjahrCombo->addItem(QString::number(jahr));
    // Without any network only the editor list is prepared; the dialog can
    // only be dismissed.
    if (jahre.empty()) {
        verstecke_kundenzeilen();
        connect(fform.pushButton2, &QPushButton::clicked, this, &QDialog::close);
        return;
    }

    // The replacement year may have no network either. With networks for 2022 and 2024 and a
    // preferred year of 2025, the newest existing year, 2024, is taken.
    const uint32_t jahr = jahre.count(bevorzugt) ? bevorzugt : *jahre.rbegin();
    fform.fjahrCombo->setze_aktuellen_text(CQString(QString::number(jahr)));
    // Called by hand because the signals are blocked. It fills the operator and network lists that
    // the search below relies on.
    jahrgewaehlt_slot(QString::number(jahr));

    // Last-used operator and network; only then a proposal is made here.
    const CQString evu = gib_text_einstellung("/Orvesta/evu_zuletzt_verwendet");
    for (std::size_t i = 0; i < fnetzbetreiber.size(); ++i) {
        if (fnetzbetreiber[i] != evu) continue;
        fform.fnbCombo->setCurrentIndex(static_cast<int>(i));
        // Rebuilds fnetze for this operator, so the search for the network has to come after it.
        netzbetreiber_slot(static_cast<int>(i));
        const CQString netz_nr = gib_text_einstellung("/Orvesta/netz_zuletzt_verwendet");
        for (std::size_t n = 0; n < fnetze.size(); ++n) {
            if (!fnetze[n] || fnetze[n]->gib_schluessel_wert().netz_nr != netz_nr) continue;
            fform.fnetzCombo->setCurrentIndex(static_cast<int>(n));
            // Lowered for this single call so that netz_gewaehlt_slot proposes a number. The
            // earlier calls of the cascade ran with the flag set and left the number field alone.
            fsignaleblockiert = false;
            netz_gewaehlt_slot(static_cast<int>(n));
            fsignaleblockiert = true;
            break;
        }
        break;
    }
    fform.fjahrCombo->setEnabled(jahre.size() != 1);

    CLineEdit* nummer = fform.fstoerungsnmrEdit;
    nummer->setze_fehlerfarbe(gib_sv_farbe_pflichteintrag().gib_qcolor());
    nummer->setze_pflicht(true);
    static const bool nur_latin1 = true;
    static const bool apostroph_erlaubt = true;
    nummer->setze_validator(new CStringValidator(false, true, nummer, nur_latin1, CQString(), apostroph_erlaubt));

    // Hides every customer-specific row first; the switch then shows only those of the current
    // customer version. The other way round, the rows just shown would vanish again.
    verstecke_kundenzeilen();
    switch (gib_ovmisc_kundenversion()) {
    case 3:
        fform.fleitsystemLabel->show();
        fform.fleitsystemBox->show();
        // ist_leitsystem_gewaehlt reads the check mark whether or not the box is visible, so the
        // mark counts even after the box is hidden.
        fform.fleitsystemBox->setChecked(true);
        break;
    case 2:
        fform.fSVLabel->show();
        fform.fSVBox->show();
        break;
    case 25:
        fform.fleitsystemLabel->setText(tr_dialog("Wartenmodus"));
        fform.fleitsystemLabel->setToolTip(tr_dialog("Eingabe der Störungsdaten im Wartenmodus"));
        fform.fleitsystemLabel->show();
        fform.fleitsystemBox->show();
        fform.fleitsystemBox->setChecked(true);
        break;
    case 33:
        fform.fstoerungnrLabel->setText(tr_dialog("HSL-Nr."));
        fform.eHSLKat->show();
        fform.eHSLKat->clear();
        fform.eHSLKat->addItems(CLEDRAVON_FUNKTIONEN::gib_hsl_kategorien());
        fform.eHSLKat->setCurrentIndex(0);
        break;
    default: break;
    }

    // textActivated and activated fire only on a choice by the user. The slots set the boxes below
    // them by code, which does not fire these signals, and therefore call the next slot
    // themselves.
    connect(fform.fjahrCombo, &QComboBox::textActivated, this, &CNeueStoerungDialog::jahrgewaehlt_slot);
    connect(fform.fnbCombo, QOverload<int>::of(&QComboBox::activated), this,
            &CNeueStoerungDialog::netzbetreiber_slot);
    connect(fform.fnetzCombo, QOverload<int>::of(&QComboBox::activated), this,
            &CNeueStoerungDialog::netz_gewaehlt_slot);
    connect(fform.eAnwender, QOverload<int>::of(&QComboBox::activated), this, &CNeueStoerungDialog::bearbeiter_slot);
    connect(fform.fstoerungsnmrEdit, &QLineEdit::textChanged, this, &CNeueStoerungDialog::stoerungsnr_slot);
    connect(fform.pushButtonOk, &QPushButton::clicked, this, &CNeueStoerungDialog::ok_clicked_slot);
    connect(fform.pushButton2, &QPushButton::clicked, this, &QDialog::close);

    // Runs after the lists are filled, so a number from the sequence replaces the proposal made
    // above, and before the signals are released, so stoerungsnr_slot does not react to it.
    lies_sql_nummer();
    blockiere_signale(false);
}

void CNeueStoerungDialog::verstecke_kundenzeilen()
{
    for (QWidget* w : std::initializer_list<QWidget*>{fform.fleitsystemLabel, fform.fleitsystemBox, fform.fSVLabel,
                                                      fform.fSVBox, fform.fKMLabel, fform.fKMBox,
                                                      fform.fstoerungnrLabel_Mo, fform.fstoerungsnmrEdit_Mo,
                                                      fform.eHSLKat})
        w->hide();
}

// Takes the fault number from a database sequence when the setting names one. Without the setting,
// without a connection or with a rejected name, the number field stays as it is.
void CNeueStoerungDialog::lies_sql_nummer()
{
    const CQString sequenz = gib_text_einstellung("/Orvesta/St.nr._durch_SQL");
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (sequenz.isEmpty() || !db) return;
    const CQString sql = gib_sequenz_abfrage(sequenz);
    if (sql.isEmpty()) {
        CQCat::gib_instanz()->warn(
            CQString(tr_dialog("/Orvesta/St.nr._durch_SQL: '%1' ist kein gültiger Sequenzname").arg(sequenz)));
        return;
    }
    CQString wert;
    if (db->gib_typ() == eOracle) {
        // Running the statement draws a value from the sequence. Oracle does not give it back, so
        // cancelling the dialog leaves a gap in the numbers.
        CSqlAbfrage abfrage(sql, db, true);
        // ORA-02289 means that the sequence does not exist. Only then is a second name tried, the
        // table name followed by "_SEQ"; other errors lead straight to the warning below.
        if (!abfrage.isActive() && db->gib_fehlercode(abfrage) == QLatin1String("ORA-02289")) {
            const CQString tabelle = CIDataBase::gib_tabellenname(1);
            const CQString ersatz = gib_sequenz_abfrage(CQString(tabelle + QStringLiteral("_SEQ")));
            if (!ersatz.isEmpty()) {
                CSqlAbfrage zweite(ersatz, db, true);
                if (zweite.isActive() && zweite.next()) wert = CQString(zweite.value(0).toString());
            }
        } else if (abfrage.isActive() && abfrage.next()) {
            wert = CQString(abfrage.value(0).toString());
        }
        if (wert.isEmpty())
            CQCat::gib_instanz()->warn(
                CQString(tr_dialog("Tabelle %1: Störungsnummer aus SQL-Statement kann nicht ermittelt werden")
                             .arg(CIDataBase::gib_tabellenname(1))));
    }
    fsqlnummer = wert;
    fform.fstoerungsnmrEdit->setze_text(fsqlnummer);
    if (!ist_verifizierter_administrator()) fform.fstoerungsnmrEdit->setze_aktiv(false);
}

std::vector<CNetzZeiger> CNeueStoerungDialog::gib_kandidaten() const
{
    // fstoerung is null for a new fault and the source for a copy, so the same cascade offers the
    // networks that suit either case.
    return gib_netze_zu_stoerung(fstoerung);
}

// For network 4711 with voltage text "110" and no star point text, this gives "4711 (110 kV) " and
// then the description. The text also sorts the list, and setze_kopiervorlage searches for its
// beginning, so both places have to change together.
CQString CNeueStoerungDialog::gib_eintragstext(const CGGDatensatzBasis& netz) const
{
    const CSchluessel& s = netz.gib_schluessel_wert();
    QString text = s.netz_nr + QStringLiteral(" (") + gib_spannung_text(s.spgruppe).trimmed() + QLatin1Char(' ') +
                   tr_dialog("kV");
    const QString sternpunkt = gib_sternpunkt_text(s.sternpunkt);
    if (!sternpunkt.isEmpty()) text += QLatin1Char(' ') + sternpunkt;
    text += QStringLiteral(") ") + netz.gib_beschreibung();
    if (netz.ist_virtuell()) text += QStringLiteral(" (") + tr_dialog("virtuell") + QLatin1Char(')');
    return CQString(text);
}

void CNeueStoerungDialog::jahrgewaehlt_slot(const QString& ajahr)
{
    if (ajahr.isEmpty()) return;
    const uint32_t jahr = static_cast<uint32_t>(zahl(ajahr));
    const CNetzbetreiberMap& namen = CNetzBetreiberData::aktive_namen();
    std::map<CQString, CQString> betreiber;
    // For a copy, the source's operator is offered even if it has no candidate network in this
    // year, provided it has an active name.
    if (fstoerung) {
        const auto it = namen.find(fstoerung->schluessel().evunummer);
        if (it != namen.end()) betreiber[it->first] = it->second;
    }
    for (const CNetzZeiger& netz : gib_kandidaten()) {
        if (!netz || netz->gib_schluessel_wert().jahr != jahr) continue;
        const CQString& evu = netz->gib_schluessel_wert().evunummer;
        const auto it = namen.find(evu);
        // An operator without an active name is still listed, with its number alone. Repeated
        // networks of one operator fall on the same map key and give one entry.
        betreiber[evu] = it != namen.end() ? it->second : CQString();
    }
    // Remembered before the list is cleared, so that the same operator stays chosen after a change
    // of year if it exists there too. Otherwise the first entry is taken.
    const QString vorher = fform.fnbCombo->currentText();
    fnetzbetreiber.clear();
    fform.fnbCombo->clear();
    int index = 0;
    for (const auto& [nummer, name] : betreiber) {
        const QString text = nummer + QLatin1Char(' ') + name;
        // The size before push_back is the index this entry is about to get.
        if (text == vorher) index = static_cast<int>(fnetzbetreiber.size());
        fnetzbetreiber.push_back(nummer);
        fform.fnbCombo->addItem(text);
    }
    if (!fnetzbetreiber.empty()) {
        fform.fnbCombo->setCurrentIndex(index);
        netzbetreiber_slot(index);
    }
    // With exactly one entry there is nothing to choose, so the box is locked.
    fform.fnbCombo->setEnabled(fform.fnbCombo->count() != 1);
}

// Fills the network list for one operator and the year currently shown. An index outside
// fnetzbetreiber, such as -1 for no choice, changes nothing.
void CNeueStoerungDialog::netzbetreiber_slot(int aidx)
{
    if (aidx < 0 || aidx >= static_cast<int>(fnetzbetreiber.size())) return;
    fform.fnetzCombo->clear();
    fnetze.clear();
    const uint32_t jahr = static_cast<uint32_t>(gib_jahr());
    const CQString evu = fnetzbetreiber[static_cast<std::size_t>(aidx)];
    const unsigned version = gib_ovmisc_kundenversion();
    std::map<CQString, CNetzZeiger> eintraege;
    for (const CNetzZeiger& netz : gib_kandidaten()) {
        if (!netz) continue;
        const CSchluessel& s = netz->gib_schluessel_wert();
        if (s.jahr != jahr || s.evunummer != evu) continue;
        if (ist_oesterreich_variante() && netz->ist_xuev_ns_netz()) continue;
        // In this customer version a full network that has virtual networks is left out, so only
        // its virtual ones can be chosen.
        if (version == 20 && !netz->ist_virtuell()) {
            const auto* voll = dynamic_cast<const CGGDatensatz*>(netz.get());
            if (voll && !CGGDatensatz::gib_virtuelle_netze(voll).empty()) continue;
        }
        // The map sorts the entries by their text. If two networks give the same text, only the
        // first one is kept.
        eintraege.emplace(gib_eintragstext(*netz), netz);
    }
    const CQString zuletzt = gib_text_einstellung("/Orvesta/netz_zuletzt_verwendet");
    int index = 0;
    for (const auto& [text, netz] : eintraege) {
        if (netz->gib_schluessel_wert().netz_nr == zuletzt) index = static_cast<int>(fnetze.size());
        // Box and vector grow in the same step. This keeps the box index valid for fnetze, on
        // which netz_gewaehlt_slot and ok_clicked_slot rely.
        fform.fnetzCombo->addItem(text);
        fnetze.push_back(netz);
    }
    if (!fnetze.empty()) {
        fform.fnetzCombo->setCurrentIndex(index);
        netz_gewaehlt_slot(index);
        fform.pushButtonOk->setEnabled(true);
        fform.fstoerungsnmrEdit->setze_aktiv(true);
    }
    fform.fnetzCombo->setEnabled(fform.fnetzCombo->count() != 1);
}

// Expects the network that does the numbering, so callers pass the result of nummernetz. With a
// database, the last number comes from CImport and replaces the one found before.
void CNeueStoerungDialog::schlage_nummer_vor(const CNetzZeiger& netz, CQString& vorschlag, CQString& letzte) const
{
    vorschlag = gib_naechste_nummer(netz.get(), CQString());
    letzte = gib_letzte_nummer(netz.get());
    if (mit_datenbank()) letzte = CImport::gib_neue_stoerungsnummer(netz, vorschlag);
}

void CNeueStoerungDialog::netz_gewaehlt_slot(int aidx)
{
    if (aidx < 0 || aidx >= static_cast<int>(fnetze.size())) return;
    const CNetzZeiger& gewaehlt = fnetze[static_cast<std::size_t>(aidx)];
    // Numbers are counted in the mother network of a virtual one, while the voltage test further
    // down uses the network actually chosen.
    const CNetzZeiger netz = nummernetz(gewaehlt);
    if (netz && !fsignaleblockiert) {
        CQString vorschlag;
        CQString letzte;
        schlage_nummer_vor(netz, vorschlag, letzte);
        fform.fzuletztVerwendetText->setText(letzte);
        CLineEdit* feld = fform.fstoerungsnmrEdit;
        // Only a field not marked valid is overwritten. The proposal is marked not valid again
        // right after it is set, so choosing another network can replace it in turn.
        if (!feld->ist_gueltig()) {
            feld->setze_text(vorschlag);
            feld->setze_gueltig(false);
        }
    }
    if (gib_ovmisc_kundenversion() == 2) {
        const bool ms = gewaehlt && gewaehlt->ist_mittelspannung();
        fform.fKMLabel->setEnabled(ms);
        fform.fKMBox->setEnabled(ms);
    }
}

void CNeueStoerungDialog::bearbeiter_slot() { CAllgSsetting::cb_anwender_combo(fform.eAnwender); }

// Removes one kind of character per run, the apostrophe first. For "a'b;c" the first run leaves
// "ab;c", and the text change this causes starts the slot again for the semicolon. It ends there,
// because "abc" contains neither.
void CNeueStoerungDialog::stoerungsnr_slot()
{
    const QString text = fform.fstoerungsnmrEdit->gib_text();
    QString zeichen;
    if (text.contains(QLatin1Char('\'')))
        zeichen = QStringLiteral("'");
    else if (text.contains(QLatin1Char(';')))
        zeichen = QStringLiteral(";");
    else
        return;
    QString sauber = text;
    sauber.remove(zeichen);
    QMessageBox box(QMessageBox::Information, tr_dialog("Fehlerhaftes Zeichen"),
                    tr_dialog("Das Zeichen %1 kann nicht angenommen werden").arg(zeichen), QMessageBox::NoButton,
                    this);
    box.addButton(tr_dialog("&Ok"), QMessageBox::AcceptRole);
    box.exec();
    fform.fstoerungsnmrEdit->setze_text(CQString(sauber));
}

// Leaves only year and operator to choose. ok_clicked_slot returns early in modes 1 and 2 and
// never reads the fields hidden here.
void CNeueStoerungDialog::verstecke_stoerungsfelder()
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             fform.lAnwender, fform.eAnwender, fform.fnetzLabel, fform.fnetzCombo, fform.fstoerungnrLabel,
             fform.fstoerungsnmrEdit, fform.textLabel1, fform.fzuletztVerwendetText, fform.fleitsystemLabel,
             fform.fleitsystemBox, fform.fstoerungnrLabel_Mo, fform.fstoerungsnmrEdit_Mo})
        w->hide();
}

void CNeueStoerungDialog::setze_modus_evu_loeschen()
{
    fmodus = 1;
    setze_titel(CQString(tr_dialog("Alle Netz- und Störungsdaten eines EVU/Jahr löschen")));
    verstecke_stoerungsfelder();
}

void CNeueStoerungDialog::setze_modus_geplante_anlaesse(const QVariant& variante)
{
    fmodus = 2;
    // The variant decides only the window title; the mode is 2 in both cases.
    setze_titel(CQString(variante.toInt() == 1 ? tr_dialog("Geplanten Anlässe von Störungen auf 'G3' ändern")
                                               : tr_dialog("Geplanten Anlässe von Störungen entfernen")));
    verstecke_stoerungsfelder();
}

void CNeueStoerungDialog::warne(const QString& titel, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, titel, text, QMessageBox::NoButton, this);
    box.addButton(tr_dialog("&Ok"), QMessageBox::AcceptRole);
    box.exec();
}

// Prepares the dialog for copying quelle, which must not be null. It clears and refills the lists
// that the constructor filled, now with the candidates for this source.
void CNeueStoerungDialog::setze_kopiervorlage(CStoerung* quelle, bool zweite_nummer)
{
    if (!quelle) throw std::bad_alloc();
    // Set before any list is filled, because gib_kandidaten and jahrgewaehlt_slot read it.
    fstoerung = quelle;
    if (gib_ovmisc_kundenversion() == 3) {
        fform.fleitsystemLabel->hide();
        fform.fleitsystemBox->hide();
        fform.fleitsystemBox->setChecked(false);
    }
    // A source without a network is a report. It is copied by year, operator and number only.
    const bool meldung = !quelle->gib_netz();
    setze_titel(CQString(meldung ? tr_dialog("Meldung kopieren") : tr_dialog("Störung kopieren")));
    const CSchluessel quellschluessel = quelle->gib_schluessel();

    // Starts with the source's own year, so the list is never empty and that year can be chosen
    // even without a candidate network.
    std::set<uint32_t> jahre{quellschluessel.jahr};
    for (const CNetzZeiger& netz : gib_kandidaten())
        if (netz) jahre.insert(netz->gib_schluessel_wert().jahr);
    fform.fjahrCombo->clear();
    for (uint32_t jahr : jahre) fform.fjahrCombo->addItem(QString::number(jahr));
    fform.fjahrCombo->setze_aktuellen_text(CQString(QString::number(*jahre.rbegin())));
    jahrgewaehlt_slot(QString::number(*jahre.rbegin()));
    fform.fjahrCombo->setEnabled(jahre.size() != 1);
    // This second choice is the one that stays. With a source from 2022 and candidates up to 2024,
    // the lists are first built for 2024 and then again for 2022.
    fform.fjahrCombo->setze_aktuellen_text(CQString(QString::number(quellschluessel.jahr)));
    jahrgewaehlt_slot(QString::number(quellschluessel.jahr));

    if (meldung) {
        // A report needs only year, operator and number.
        fform.fnetzLabel->hide();
        fform.fnetzCombo->clear();
        fform.fnetzCombo->hide();
        fnetze.clear();
        // netzbetreiber_slot enables OK and the number field only when it finds a network, so a
        // report has to enable them here.
        fform.pushButtonOk->setEnabled(true);
        fform.fstoerungsnmrEdit->setze_aktiv(true);
    }
    const auto evu = std::find(fnetzbetreiber.begin(), fnetzbetreiber.end(), quellschluessel.evunummer);
    if (evu == fnetzbetreiber.end()) return;
    const int evu_index = static_cast<int>(evu - fnetzbetreiber.begin());
    fform.fnbCombo->setCurrentIndex(evu_index);
    netzbetreiber_slot(evu_index);
    if (meldung) {
        // The call of netzbetreiber_slot just above has filled the network list again, so box and
        // vector are emptied once more, together.
        fform.fnetzCombo->clear();
        fnetze.clear();
        fform.fzuletztVerwendetText->setText(quelle->gib_o());
        return;
    }

    // Returns the index of the first entry that contains the source's network number and the text
    // of the given voltage group, such as "4711 (110 kV", or -1 if there is none. The pattern
    // follows the format of gib_eintragstext.
    const auto passt = [&](int spgruppe) {
        const QString muster = quellschluessel.netz_nr + QStringLiteral(" (") +
                               gib_spannung_text(static_cast<ESpannungsgruppe>(spgruppe)).trimmed() +
                               QLatin1Char(' ') + tr_dialog("kV");
        for (int i = 0; i < fform.fnetzCombo->count(); ++i)
            if (fform.fnetzCombo->itemText(i).contains(muster, Qt::CaseSensitive)) return i;
        return -1;
    };
    // The second number field replaces the usual one only if the caller asks for it and both
    // customer version and voltage group match.
    const bool zweite_zeile =
        zweite_nummer && gib_ovmisc_kundenversion() == 10 && quellschluessel.spgruppe == 5;
    fform.fstoerungnrLabel_Mo->setVisible(zweite_zeile);
    fform.fstoerungsnmrEdit_Mo->setVisible(zweite_zeile);
    if (zweite_zeile) {
        fform.fstoerungnrLabel->hide();
        fform.fstoerungsnmrEdit->hide();
        fform.textLabel1->hide();
        fform.fzuletztVerwendetText->hide();
        fform.fnetzCombo->clear();
        fnetze.clear();
        std::map<CQString, CNetzZeiger> eintraege;
        // Goes through the whole network list instead of the candidates and keeps the source's
        // year and operator in the four voltage groups named below.
        for (const CNetzZeiger& netz : gib_netzliste()) {
            if (!netz) continue;
            const CSchluessel& s = netz->gib_schluessel_wert();
            const int g = s.spgruppe;
            if (s.jahr == quellschluessel.jahr && s.evunummer == quellschluessel.evunummer &&
                (g == 5 || g == 3 || g == 2 || g == 1))
                eintraege.emplace(gib_eintragstext(*netz), netz);
        }
        for (const auto& [text, netz] : eintraege) {
            fform.fnetzCombo->addItem(text);
            fnetze.push_back(netz);
        }
        if (!fnetze.empty()) {
            netz_gewaehlt_slot(0);
            fform.pushButtonOk->setEnabled(true);
            fform.fstoerungsnmrEdit->setze_aktiv(true);
            fform.fnetzCombo->setEnabled(fform.fnetzCombo->count() != 1);
        }
        bool gefunden = false;
        for (int gruppe : {5, 3, 2, 1}) {
            const int i = passt(gruppe);
            if (i < 0) continue;
            fform.fnetzCombo->setCurrentIndex(i);
            gefunden = true;
        }
        if (!gefunden) return;
        if (!fform.fstoerungsnmrEdit_Mo->ist_gueltig()) {
            fform.fstoerungsnmrEdit_Mo->setze_text(quelle->gib_o());
            fform.fstoerungsnmrEdit_Mo->setze_gueltig(false);
        }
    } else {
        const int i = passt(quellschluessel.spgruppe);
        if (i < 0) return;
        fform.fnetzCombo->setCurrentIndex(i);
        // Setting the index by code does not fire activated, so the slot is called by hand.
        netz_gewaehlt_slot(i);
    }
    // Has to come after netz_gewaehlt_slot, which writes the last number of the network into the
    // same label. For a copy, the source's number is shown there instead.
    fform.fzuletztVerwendetText->setText(quelle->gib_o());
}

// Returns true only if the user may create faults in the network's database and the number is not
// in use there. If it is in use, the existing fault is read and shown in the data tree, a fresh
// number is proposed, and false keeps the dialog open for another try.
bool CNeueStoerungDialog::pruefe_datenbank(const CNetzZeiger& netz, const CQString& nummer)
{
    if (!CAclRight::bdarf_sschreiben(netz->gib_iddatenbank())) {
        CQMessageBox::information(this, gib_programmname(),
                                  CQString(tr_allgemein("Sie haben keine Berechtigung zum Anlegen von Störungen !")));
        return false;
    }
    const CSchluessel schluessel = netz->gib_schluessel_wert();
    if (!CImport::ist_stoerung_vorhanden(nummer, schluessel)) return true;
    const QString kopf = netz->gib_text(3, false);
    melde(tr_dialog("Störung %1 %2 ist bereits in Datenbank vorhanden !").arg(kopf, nummer) + QLatin1Char('\n') +
              tr_dialog("Störung wurde eingelesen."),
          false, this);
    bool gelockt = false;
    bool modifiziert = false;
    int anzahl = 0;
    // Cleared before reading, so that the pointer fetched below can only come from this read and
    // not from an earlier one.
    CImport::setze_zuletzt_gelesene_stoerung(nullptr);
    const CQString fehler = CImport::LeseStoerung(nummer, schluessel, CZeitVDN(), false, gelockt, modifiziert, anzahl);
    // An error text and a count of zero both mean that the fault was not read.
    if (!fehler.isEmpty() || anzahl == 0)
        melde(tr_dialog("Störung %1 %2 kann NICHT aus Datenbank gelesen werden:").arg(kopf, nummer) +
                  QLatin1Char(' ') + fehler,
              true, this);
    CQString vorschlag;
    CQString letzte;
    schlage_nummer_vor(nummernetz(netz), vorschlag, letzte);
    // isHidden reports whether the field itself was hidden, which tells which of the two number
    // fields is in use.
    if (!fform.fstoerungsnmrEdit->isHidden()) {
        if (!fform.fstoerungsnmrEdit->ist_gueltig()) {
            fform.fstoerungsnmrEdit->setze_text(vorschlag);
            fform.fstoerungsnmrEdit->setze_gueltig(false);
        }
    } else {
        fform.fstoerungsnmrEdit_Mo->setze_text(vorschlag);
        fform.fstoerungsnmrEdit_Mo->setze_gueltig(false);
    }
    CStoerung* gelesen = CImport::gib_zuletzt_gelesene_stoerung();
    if (CUX_Zevav* modul = gib_zevav_modul(); modul && gelesen) modul->zeige_im_datenbaum(gelesen);
    return false;
}

void CNeueStoerungDialog::ok_clicked_slot()
{
    if (fmodus == 1 || fmodus == 2) {
        // Years before 2013 are refused in mode 2 without a message: with 2012 the dialog just
        // stays open, with 2013 it goes on.
        if (fmodus == 2 && gib_jahr() < 2013) return;
        if (!gib_evunummer().isEmpty()) accept();
        return;
    }
    const CLineEdit* feld =
        !fform.fstoerungsnmrEdit->isHidden() ? fform.fstoerungsnmrEdit : fform.fstoerungsnmrEdit_Mo;
    const CQString text = feld->gib_text();
    // A number of blanks only is no number either.
    if (text.trimmed().isEmpty()) {
        warne(tr_dialog("Störungsnummer"), tr_dialog("Bitte geben Sie eine Störungsnummer ein!"));
        return;
    }
    if (gib_ovmisc_kundenversion() == 33 && fform.eHSLKat->currentText().isEmpty()) {
        warne(tr_dialog("HSL-Kategorie"), tr_dialog("Bitte geben Sie eine HSL-Kategorie ein!"));
        return;
    }
    const int jahr = gib_jahr();
    if (gib_kundenversion() == 2 && ist_berichtsjahr_gesperrt(jahr)) {
        warne(tr_dialog("Eingabesperre"),
              tr_dialog("Das Jahr %1 ist gesperrt.\nBitte wenden Sie sich an den Orvesta-Administrator !").arg(jahr));
        return;
    }
    // A copied report has its own path: it gets a key without a network, and its number is checked
    // per year and operator.
    const bool meldungskopie = fstoerung && !fstoerung->gib_netz();
    CSchluessel meldekey;
    CNetzZeiger netz;
    CQString nummer = text;
    if (meldungskopie) {
        meldekey = meldungsschluessel(jahr, gib_evunummer());
        if (mit_datenbank()) {
            bool abgefragt = false;
            const bool frei = CImport::ist_stoerungsnummer_eindeutig(text, jahr, meldekey.evunummer, abgefragt);
            // Has to be tested before frei. After a failed query nothing is known about the
            // number, so the user gets a message about the query instead of one about a duplicate.
            if (!abgefragt) {
                warne(tr_dialog("Meldungsnummer"),
                      tr_dialog("Die Meldungsnummer kann nicht geprüft werden: die Datenbankabfrage ist "
                                "fehlgeschlagen !"));
                return;
            }
            if (!frei) {
                warne(tr_dialog("Meldungsnummer"), tr_dialog("Meldungsnummer bereits vorhanden (Jahr) !"));
                return;
            }
        } else if (ist_stoerungsnummer_vergeben(meldekey, text)) {
            warne(tr_dialog("Meldungsnummer"), tr_dialog("Meldungsnummer bereits vorhanden (Jahr) !"));
            return;
        }
    } else {
        const int index = fform.fnetzCombo->currentIndex();
        // Without a valid network there is nothing to create, so the click has no effect.
        if (index < 0 || index >= static_cast<int>(fnetze.size()) || !fnetze[static_cast<std::size_t>(index)]) return;
        netz = fnetze[static_cast<std::size_t>(index)];
        const CSchluessel& s = netz->gib_schluessel_wert();
        // Year, operator and network are remembered before the number is checked, so they are
        // proposed next time even if this number is rejected.
        gib_sv_privat_erfassungsjahr().setze_wert(static_cast<unsigned>(s.jahr));
        setze_einstellung_wert("/Orvesta/evu_zuletzt_verwendet", s.evunummer);
        setze_einstellung_wert("/Orvesta/netz_zuletzt_verwendet", s.netz_nr);
        // Blanks around the number are dropped before the comparison, so " 12 " is checked and
        // stored as "12".
        nummer = text.trimmed();
        // Searches the loaded faults first. The database is asked further down, and only if one is
        // in use.
        if (ist_stoerungsnummer_vergeben(s, nummer)) {
            warne(tr_dialog("Störungsnummer"), tr_dialog("Diese Störungsnummer ist schon vergeben!"));
            return;
        }
    }
    if (mit_datenbank()) {
        if (meldungskopie) {
            if (CImport::ist_stoerung_vorhanden(text, meldekey)) {
                melde(tr_dialog("Meldung %1 ist bereits in Datenbank vorhanden !").arg(text), false, this);
                return;
            }
        } else if (!pruefe_datenbank(netz, nummer)) {
            return;
        }
    }
    // Reached only after every check has passed, because the new fault goes into the global list
    // at once.
    erzeuge_datensatz(netz, meldekey, nummer);
    accept();
}

// Creates the fault, either as a copy of the source or empty with the default start time. netz may
// be null only for a copied report, since a new fault takes its key and schema from it.
void CNeueStoerungDialog::erzeuge_datensatz(const CNetzZeiger& netz, const CSchluessel& meldungsschluessel,
                                            const CQString& nummer)
{
    CStoerung* quelle = fstoerung;
    CStoerung* neu = nullptr;
    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    const uint32_t altes_jahr = quelle ? quelle->gib_jahr() : 0;
    if (quelle) {
        neu = new CStoerung(*quelle);
    } else {
        const CSchluessel& s = netz->gib_schluessel_wert();
        const ESpannungsgruppe gruppe = gib_vdn_spannungsgruppe(gib_vdn_spannungsgruppe_code(s.spgruppe));
        neu = new CStoerung(static_cast<int>(netz->gib_schema()), static_cast<int>(gruppe));
        neu->setze_schluessel(s);
        neu->setze_netz(netz);
        neu->setze_ta(gib_standard_beginn(s.jahr));
        neu->neuer_fehlerort(false);
    }
    // From here on fstoerung is the new fault, which fuehre_aus hands on through gib_stoerung. The
    // local quelle still points to the source.
    fstoerung = neu;
    neu->setze_userersteaenderung(gib_anwender());
    neu->setze_zeitersteaenderung(jetzt);
    // The list keeps the pointer and the dialog does not delete it, so the fault lives on after
    // the dialog is gone.
    gib_alle_stoerungen().push_back(neu);
    neu->setze_o(nummer);
    if (gib_ovmisc_kundenversion() == 33) neu->setze_kokrs_nr(CQString(fform.eHSLKat->currentText()));
    if (netz) {
        // A copy still carries the source's key and network at this point; both are replaced by
        // the ones chosen in the dialog.
        neu->setze_schluessel(netz->gib_schluessel_wert());
        neu->setze_netz(netz);
    } else {
        neu->setze_schluessel(meldungsschluessel);
    }
    const int neues_jahr = static_cast<int>(neu->gib_jahr());
    // Only a copy into another year needs its times moved. A new fault got its start time from the
    // chosen year already.
    if (quelle && static_cast<uint32_t>(neues_jahr) != altes_jahr) {
        neu->setze_ta(verschiebe_in_jahr(neu->gib_ta(), neues_jahr));
        for (CVersorgungsstufen* stufe : neu->gib_versorgungsstufen()) {
            if (!stufe) continue;
            // Read before setze_beginn moves the stage, because the end is computed from the old
            // start year.
            const int beginnjahr = stufe->gib_beginn_direkt().gib_jahr();
            stufe->setze_beginn(verschiebe_in_jahr(stufe->gib_beginn_direkt(), neues_jahr), false, false);
            const CZeitVDN ende = stufe->gib_ende_direkt();
            // Keeps a stage that runs over New Year intact. A stage from 31.12.2022 to 01.01.2023
            // copied into 2024 starts on 31.12.2024, and its end year is 2024 + 2023 - 2022 =
            // 2025.
            stufe->setze_ende(verschiebe_in_jahr(ende, neues_jahr + ende.gib_jahr() - beginnjahr), false);
        }
    }
    if (gib_ovmisc_kundenversion() == 2) {
        neu->setze_schaltversager(fform.fSVBox->isChecked());
        // A checked box also removes the VDN relevance. An unchecked one leaves the relevance as
        // it is, including a value copied from the source.
        if (fform.fSVBox->isChecked()) neu->setze_vdnrelevant(false);
    }
}

// ---- the module's hooks ----

namespace {

SNeueStoerungWahl fuehre_aus(CNeueStoerungDialog& dialog)
{
    SNeueStoerungWahl wahl;
    wahl.ergebnis = dialog.exec();
    // The fault is passed on only after OK. On cancel the result holds just the dialog code,
    // because the dialog may still point to the copy source.
    if (wahl.ergebnis == QDialog::Accepted) {
        wahl.stoerung = dialog.gib_stoerung();
        wahl.leitsystem = dialog.ist_leitsystem_gewaehlt();
    }
    return wahl;
}

}  // namespace

// Installs the functions through which other modules open this dialog. Each call builds its own
// dialog on the stack, so nothing chosen in one run carries over except the stored settings.
void registriere_neue_stoerung_dialog()
{
    SDatenbefehlAnbindung& befehle = gib_datenbefehl_anbindung();
    befehle.neue_stoerung = [](QWidget* eltern) {
        CNeueStoerungDialog dialog(eltern);
        return fuehre_aus(dialog);
    };
    befehle.kopiere_stoerung = [](QWidget* eltern, CStoerung& quelle) {
        CNeueStoerungDialog dialog(eltern);
        // Has to come after the constructor, which resets fstoerung to null, and before exec.
        dialog.setze_kopiervorlage(&quelle, true);
        return fuehre_aus(dialog);
    };
    gib_zevav_anbindung().waehle_geplante_vu = [](QWidget* eltern, const CQString& titel, int& jahr,
                                                  CQString& netzeintrag) {
        CNeueStoerungDialog dialog(eltern);
        dialog.setze_modus_geplante_anlaesse(QVariant(0));
        // Has to follow the mode call, which sets a title of its own.
        dialog.setze_titel(titel);
        if (dialog.exec() != QDialog::Accepted) return false;
        // Both results are written only after OK; on cancel the caller's values stay unchanged.
        // netzeintrag receives the operator number.
        jahr = dialog.gib_jahr();
        netzeintrag = dialog.gib_evunummer();
        return true;
    };
}
