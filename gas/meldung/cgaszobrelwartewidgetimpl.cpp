/*
 * Runs the entry window for one gas message: it fills the fields from a record it does not own and
 * writes each edit straight back to that record. A caller builds the window, binds the record with
 * setze_stoerung() and then shows it with zeige_als_unterfenster(), in that order. The edit slots
 * fetch the record through lebend() and end in pruefe_pflichtangaben(), which decides whether the
 * user may go on. Leaving runs through closeEvent(), where the flags verwerfen, abgebrochen,
 * ersetzt and geschlossen decide between reporting, saving, deleting or doing nothing. Work beyond
 * the window goes through a replaceable set of service functions.
 */
#include "gas/meldung/cgaszobrelwartewidgetimpl.h"

#include "gas/cux_gas.h"
#include "gas/forms/gas_baumeintrag.h"
#include "gas/forms/gas_seiten.h"
#include "gas/gas_registrierung.h"
#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_plausi_dienste.h"
#include "gas/model/registrierung_gas.h"

#include "evaluations/cpopupauswahl.h"
#include "users/anmeldung/anwenderabfragen.h"
#include "users/rechte/cmitarbeiter.h"
#include "zevav/app/modul_einstellungen.h"

#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/formularhilfen.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/gui/logobild.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QIcon>
#include <QLabel>
#include <QMdiArea>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <ostream>

ORV_KLASSE_DEF(CGasZOBRELWarteWidgetImpl, CObjekt)

namespace {

// The staff list of the first forwarding.
constexpr unsigned LISTE_WEITERGABE = 1;

// This one answer picks between the combo box ean1 and the free text field fan1 when the window is
// built, filled and read, so the three places cannot disagree while the list stays the same.
bool mit_mitarbeiterliste() { return ist_mitarbeiterliste(LISTE_WEITERGABE); }

// The address columns: caller's when "/Orvesta/Gas/Datenuebername_vom_Anrufer"
// is on, else the fault location's; order Telefon, Name, Firma, Strasse,
// Hausnummer, PLZ, Ort.
enum EAdressfeld { TELEFON, NAME, FIRMA, STRASSE, HAUSNUMMER, PLZ, ORT, ANZAHL_ADRESSFELDER };

bool adresse_vom_anrufer() { return gib_sv_gas_datenuebername_vom_anrufer().gib_wert() == E_JA; }

// Both tables must keep the order of EAdressfeld, because feld is used as a bare index without a
// range check. With the caller setting on, PLZ (5) gives e_gs_s_meld_plz; with it off,
// e_gs_s_stoer_plz. Reading and writing both go through here, so a field is saved to the column it
// was loaded from as long as the setting does not change.
int adressspalte(int feld)
{
    static const int anrufer[ANZAHL_ADRESSFELDER] = {e_gs_s_meld_telefon, e_gs_s_meld_name,  e_gs_s_meld_firma,
                                                    e_gs_s_meld_strasse, e_gs_s_meld_hausnr, e_gs_s_meld_plz,
                                                    e_gs_s_meld_ort};
    static const int stoerort[ANZAHL_ADRESSFELDER] = {e_gs_s_stoer_telefon, e_gs_s_stoer_name,  e_gs_s_stoer_firma,
                                                     e_gs_s_stoer_strasse, e_gs_s_stoer_hausnr, e_gs_s_stoer_plz,
                                                     e_gs_s_stoer_ort};
    return adresse_vom_anrufer() ? anrufer[feld] : stoerort[feld];
}

CZeitVDN jetzt()
{
    CZeitVDN z;
    z.setze_jetzt();
    return z;
}

// "/Orvesta/Default-Datum": the date followed by " 00:00".
void speichere_default_datum(const CZeitVDN& zeit)
{
    // The time of day is dropped: a message taken at 14:35 leaves a default of 00:00 on the same
    // day. An invalid date leaves the stored default as it was.
    const QDate datum = zeit.gib_qdatetime().date();
    if (!datum.isValid()) return;
    setze_vorgabedatum_text(CQString(datum.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" 00:00")));
}

void aktualisiere_meldungsliste()
{
    // The entry can be an empty std::function, and calling one would throw std::bad_function_call.
    if (const auto& f = gib_gas_wartenmodus_dienste().aktualisiere_meldungsliste) f();
}

SGasWartenmodusDienste vorgaben()
{
    // Each default looks up the gas module when it is called, not when it is set up here, so the
    // module may be created later or be gone again. Without a module a deletion is logged and
    // answers false, opening a record does nothing, and the list refresh falls back to the free
    // function.
    SGasWartenmodusDienste d;
    d.loesche_stoerung = [](CGasStoerung* stoerung) {
        CUX_Gas* modul = gib_gas_modul();
        if (!modul) {
            CQCat::gib_instanz()->error(CQString("CGasZOBRELWarteWidgetImpl: Störung nicht gelöscht, kein Gasmodul"));
            return false;
        }
        return modul->loesche_stoerung(stoerung);
    };
    d.oeffne_stoerung = [](CGasStoerung* stoerung) {
        if (CUX_Gas* modul = gib_gas_modul()) modul->zeige_stoerung(stoerung, true, false);
    };
    d.aktualisiere_meldungsliste = [] {
        if (CUX_Gas* modul = gib_gas_modul()) modul->SlotAktualisiereMeldungsliste();
        else aktualisiere_gas_meldungsliste();
    };
    return d;
}

}  // namespace

SGasWartenmodusDienste& gib_gas_wartenmodus_dienste()
{
    // One set shared by all windows, created on the first call. It is handed out by non-const
    // reference, so an entry replaced by a caller applies to every window from then on.
    static SGasWartenmodusDienste dienste = vorgaben();
    return dienste;
}

CGasZOBRELWarteWidgetImpl::CGasZOBRELWarteWidgetImpl(QWidget* eltern, const CQString& name)
    : CWidget(eltern, name, Qt::WindowFlags())
{
    form.setupUi(this);
    abgebrochen = false;
    verwerfen = true;
    // This blocks what the window itself emits, not its child widgets. The child signals are
    // connected only after the fields below are prepared, and until setze_stoerung() binds a
    // record the edit slots find none and return.
    sperre_signale(true);

    zeige_logo(form.pixmapLabel);
    form.fminhaltAuswahl->leere_menue();
    form.fminhaltAuswahl->setze_infobasis(&gib_gaskatalog_meldungsinhalt());
    form.fminhaltAuswahl->setze_beschreibung(CQString(tr("- Bitte Auswahl Meldungsinhalt -")));
    form.LMeldeadresse->setText(adresse_vom_anrufer() ? tr("Anrufer") : tr("Störfallort"));
    // The label gets at least 70 pixels: a size hint of 50 gives 70, one of 120 stays 120.
    form.LMeldeadresse->setMaximumWidth(std::max(70, form.LMeldeadresse->sizeHint().width()));
    const QIcon uhr(suche_support_datei(QStringLiteral("common_uhr_16.png"), true, false));
    form.fMeldungseingang->setze_pflichtfarbe(gib_sv_farbe_pflichteintrag().gib_qcolor());
    form.fMeldungseingang->setze_pflicht(true);
    for (QPushButton* k : {form.fMeldungseingangpB, form.fan1pB}) {
        k->setText(QString());
        k->setIcon(uhr);
    }
    // Without the icon file the button keeps its text.
    if (uhr.isNull()) {
        form.fMeldungseingangpB->setText(tr("aZ"));
        form.fan1pB->setText(tr("aZ"));
    }
    // One of the two forwarding inputs is hidden, and the hidden one normally stays empty. That is
    // why pruefe_pflichtangaben() can accept text in either of them.
    if (mit_mitarbeiterliste()) form.fan1->hide();
    else form.ean1->hide();
    fuelle_benutzer_combobox(1, form.feAnwender, true, true, CQString());
    if (!mit_benutzerverwaltung()) form.feAnwender->setEditable(true);
    else form.feAnwender->setEnabled(true);

    using W = CGasZOBRELWarteWidgetImpl;
    connect(form.fstoerungButton, &QPushButton::clicked, this, &W::stoerung_slot);
    connect(form.fquit, &QPushButton::clicked, this, &W::abbrechen_slot);
    connect(form.fMeldungseingang, &CDatumLineEdit2::date_changed_signal, this, &W::meldungseingang_slot);
    connect(form.fMeldungseingangpB, &QPushButton::clicked, this, &W::meldungseinganguebernahmeSlot);
    connect(form.feAnwender, QOverload<int>::of(&QComboBox::activated), this, &W::bearbeiter_slot);
    // textChanged, unlike textEdited, also fires when the program changes the text. Filling a
    // field can therefore run its slot, which then writes the value just loaded back to the same
    // column.
    connect(form.fTelefon, &QLineEdit::textChanged, this, &W::Telefon_slot);
    connect(form.fName, &QLineEdit::textChanged, this, &W::Name_slot);
    connect(form.fFirma, &QLineEdit::textChanged, this, &W::Firma_slot);
    connect(form.fStrasse, &QLineEdit::textChanged, this, &W::Strasse_slot);
    connect(form.fHausnummer, &QLineEdit::textChanged, this, &W::Hausnummer_slot);
    connect(form.fPLZ, &QLineEdit::textChanged, this, &W::PLZ_slot);
    connect(form.fOrt, &QLineEdit::textChanged, this, &W::Ort_slot);
    connect(form.fminhaltAuswahl, &CPopupAuswahl::auswahl_geandert_signal, this, &W::auswahl_geandert_slot);
    connect(form.fMeldungstext, &QTextEdit::textChanged, this, &W::meldungstext_slot);
    connect(form.fan1, &QLineEdit::textChanged, this, &W::an1_slot);
    connect(form.ean1, &QComboBox::editTextChanged, this, &W::an1_slot);
    connect(form.fum1, &CDatumLineEdit2::date_changed_signal, this, &W::um1_slot);
    connect(form.fan1pB, &QPushButton::clicked, this, &W::uebernahme1Slot);
    connect(form.fan1C, &QPushButton::clicked, this, &W::clear1Slot);

    QWidget* reihe[] = {form.fstoerungButton, form.fquit,     form.fMeldungseingang, form.fMeldungseingangpB,
                        form.feAnwender,      form.fTelefon,  form.fName,            form.fFirma,
                        form.fStrasse,        form.fHausnummer, form.fPLZ,           form.fOrt,
                        form.fminhaltAuswahl, form.fMeldungstext, form.fan1,         form.ean1,
                        form.fum1,            form.fan1pB,    form.fan1C};
    // setTabOrder() links two widgets at a time, so the chain has to be built from front to back:
    // 19 widgets take 18 calls. A new input belongs into the array at its place on screen.
    for (size_t i = 1; i < sizeof(reihe) / sizeof(reihe[0]); ++i) setTabOrder(reihe[i - 1], reihe[i]);
    sperre_signale(false);
}

CGasZOBRELWarteWidgetImpl::~CGasZOBRELWarteWidgetImpl()
{
    // The frame asks this window to close first: a window going away
    // neither writes nor deletes any more.
    geschlossen = true;
    // The member is cleared before the frame is closed, so that code running during that close no
    // longer finds a frame to close again.
    if (CQMdiSubWindow* fenster = unterfenster) {
        unterfenster = nullptr;
        fenster->setze_schliessbar(true);
        fenster->close();
    }
}

void CGasZOBRELWarteWidgetImpl::ausgabe(std::ostream& os) const
{
    os << "CGasZOBRELWarteWidgetImpl " << (lebend() ? lebend()->gib_name().toStdString() : std::string());
}

// The record belongs to others and can be unloaded while this window is open. Each slot therefore
// asks here anew instead of trusting the stored pointer, and treats null as nothing to do.
CGasStoerung* CGasZOBRELWarteWidgetImpl::lebend() const
{
    return stoerung && CGasStoerung::ist_geladen(stoerung) ? stoerung : nullptr;
}

// Code inside the class uses lebend() instead, because stoerung_slot() still runs the mandatory
// check after the window has closed. With this method the check would find no record there and the
// hand-over would not happen.
CGasStoerung* CGasZOBRELWarteWidgetImpl::gib_stoerung() const { return geschlossen ? nullptr : lebend(); }

bool CGasZOBRELWarteWidgetImpl::ist_in_bearbeitung() const
{
    CGasStoerung* s = gib_stoerung();
    return s && s->hat_schreibberechtigung();
}

void CGasZOBRELWarteWidgetImpl::sperre_signale(bool sperren)
{
    // A plain switch, not a counter: one call with false lifts the block however often it was set.
    // closeEvent() also reads the flag and does not save while it is set.
    signale_gesperrt = sperren;
    blockSignals(sperren);
}

void CGasZOBRELWarteWidgetImpl::setze_stoerung(CGasStoerung* astoerung, bool neu)
{
    if (!astoerung) {
        CQCat::gib_instanz()->fatal(
            CQString(QStringLiteral("CGasZOBRELWarteWidgetImpl:: astoerung == NULL \t\tline:%1").arg(260)));
        return;
    }
    // Bound before anything else, since the lock handling and the mandatory check further down
    // reach the record through lebend().
    stoerung = astoerung;
    CGasStoerung* s = stoerung;
    // The wait cursor and the status message stay on past the end of this method;
    // zeige_als_unterfenster() takes both back.
    setze_wartecursor(true);
    sperre_signale(true);
    zeige_statusmeldung(CQString(tr("Störung anzeigen")), 99999999);
    setWindowTitle(tr("Wartenmeldung %1").arg(QString(s->gib_name())));

    const CGasSchluessel& k = s->gib_schluessel();
    form.fnetzbetrnr->setText(k.gib_evunummer());
    form.fnetznmr->setText(k.gib_netznummer());
    form.fberichtjahr->setText(QString::number(k.gib_jahr()));
    form.fstoernmrt->setText(s->gib_string(e_gs_s_nummer));

    CZeitVDN t = s->gib_zeit(e_gs_v_meld_zeit);
    // A record without an intake time gets the current time, in e_gs_v_ta as well. The field's
    // signals are off for this assignment so that meldungseingang_slot() does not answer it with a
    // plausibility check and a list refresh, and they then return to their former state.
    if (t.ist_ungueltig()) {
        t.setze_jetzt();
        s->setze_zeit(e_gs_v_meld_zeit, t);
        const bool vorher = form.fMeldungseingang->blockiere_signale(true);
        form.fMeldungseingang->setze_wert(t.gib_qdatetime());
        form.fMeldungseingang->blockiere_signale(vorher);
        s->setze_zeit(e_gs_v_ta, t);
    }
    form.fMeldungseingang->setze_jahr_text(CQString(QString::number(k.gib_jahr())));
    form.fMeldungseingang->setze_jahrpruefung(true, false);
    form.fMeldungseingang->setze_wert(t.gib_qdatetime());

    zeige_anwenderdaten(s->gib_string(e_gs_s_ersteller));

    // The order must match EAdressfeld, because the loop uses the same index for the widget and
    // for adressspalte().
    CLineEdit* felder[ANZAHL_ADRESSFELDER] = {form.fTelefon, form.fName, form.fFirma, form.fStrasse,
                                               form.fHausnummer, form.fPLZ, form.fOrt};
    for (int i = 0; i < ANZAHL_ADRESSFELDER; ++i) felder[i]->setze_text(s->gib_string(adressspalte(i)));

    const CQString code = s->gib_string(e_gs_s_meld_inhalt);
    // A code the catalogue does not know is not put into the selection. The mandatory check asks
    // the same catalogue and then lists the content as missing, so the user has to choose one.
    if (gib_gaskatalog_meldungsinhalt().ist_text1_vorhanden(code)) form.fminhaltAuswahl->setze_text(code);
    form.LkritMeldung->setVisible(s->ist_kritischer_meldungsinhalt(code));

    {
        const CZeitVDN um1 = s->gib_zeit(e_gs_v_wl_um1);
        form.fum1->setze_wert(um1.ist_ungueltig() ? QDateTime() : um1.gib_qdatetime());
    }
    fuelle_weitergabe(s->gib_string(e_gs_s_wl_an1));

    {
        // The description is the record's, not a column: shown, not written back.
        QSignalBlocker sperre(form.fMeldungstext);
        form.fMeldungstext->setPlainText(s->gib_meldetext());
    }

    // A record that already carries the lock mark is shown with inputs off and without trying to
    // lock it. A new record takes the other branch even when marked, because its creator is the
    // one entering it.
    if (s->gib_bool(e_gs_b_lock) && !neu) {
        setze_eingaben_aktiv(this, false);
    } else {
        schreibberechtigung_toggled(!s->ist_schreibgeschuetzt(), neu);
        // A lock conflict has already closed this window and opened another on the same record, so
        // nothing more may be done here. zeige_als_unterfenster() checks the same flag, which lets
        // the caller go on with its usual sequence.
        if (ersetzt) return;
    }
    pruefe_pflichtangaben(true);
    sperre_signale(false);
}

void CGasZOBRELWarteWidgetImpl::fuelle_weitergabe(const CQString& text)
{
    if (mit_mitarbeiterliste()) {
        fuelle_combobox(form.ean1, gib_mitarbeiterliste(LISTE_WEITERGABE), text, true, true);
    } else {
        form.fan1->setze_text(text);
    }
}

// The record stores the login while the combo box shows the long name. bearbeiter_slot() does the
// reverse lookup when another user is picked.
void CGasZOBRELWarteWidgetImpl::zeige_anwenderdaten(const CQString& login)
{
    form.feAnwender->setze_aktuellen_text(gib_anwender_langname(login));
    form.fbereich->setze_text(gib_anwender_abteilung(login));
    form.fstelefon->setze_text(gib_anwender_telefon(login));
    form.fsmail->setze_text(gib_anwender_emailadresse(login));
}

void CGasZOBRELWarteWidgetImpl::zeige_als_unterfenster()
{
    if (ersetzt || geschlossen) return;
    // Registered as its form, so that the frame's close reaches this window.
    auto* fenster = new CQMdiSubWindow(0, this);
    unterfenster = fenster;
    // The frame goes first when the MDI area closes it with its children.
    connect(fenster, &CQMdiSubWindow::rahmen_geht_signal, this, [this] { unterfenster = nullptr; });
    fenster->setWidget(this);
    // Closing deletes this window and not the frame, which closeEvent() and the destructor close
    // themselves. Qt defers that deletion to the event loop, so stoerung_slot() can still use
    // members after schliesse_fenster() returns.
    fenster->setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_DeleteOnClose, true);
    if (QMdiArea* mdi = gib_mdi_bereich()) mdi->addSubWindow(fenster);
    fenster->setWindowIcon(gib_modul_icon("data"));
    setze_wartecursor(false);
    zeige_statusmeldung(CQString(), 99999999);
    fenster->show();
    show();
}

// The content code and the forwarding time are judged by the record, the other entries by what the
// widgets show. The button for going on is switched to match the result on each call. After a
// caught error the answer is true without any check, so that the window can still be closed.
bool CGasZOBRELWarteWidgetImpl::pruefe_pflichtangaben(bool anzeigen)
{
    if (abgebrochen) return true;
    CGasStoerung* s = lebend();
    QString fehlend;
    const auto pruefe = [&](bool da, const char* name) {
        if (!da) fehlend += tr(name) + QLatin1Char(',');
    };
    pruefe(s && gib_gaskatalog_meldungsinhalt().ist_text1_vorhanden(s->gib_string(e_gs_s_meld_inhalt)),
           "Inhalt der Meldung");
    pruefe(!form.fMeldungstext->toPlainText().isEmpty(), "Meldungsbeschreibung");
    pruefe(!form.fTelefon->text().isEmpty(), "Telefon");
    pruefe(!form.fName->text().isEmpty(), "Name");
    pruefe(!form.fStrasse->text().isEmpty(), "Strasse");
    pruefe(!form.fOrt->text().isEmpty(), "Ort");
    pruefe(!form.fan1->text().isEmpty() || !form.ean1->currentText().isEmpty(), "Weitergabe an");
    pruefe(s && !s->gib_zeit(e_gs_v_wl_um1).ist_ungueltig(), "Weitergabe Zeit");
    const bool vollstaendig = fehlend.isEmpty();
    if (vollstaendig || !anzeigen) {
        form.LMeldung->setText(QStringLiteral(" "));
    } else {
        // Each missing entry adds its name and a comma, so the last comma has to go:
        // "Telefon,Ort," is shown as "Telefon,Ort".
        fehlend.chop(1);
        form.LMeldung->setText(tr("Fehlende Pflichtangabe: ") + fehlend);
    }
    form.fstoerungButton->setEnabled(vollstaendig);
    return vollstaendig;
}

// protokoll goes into the log untranslated, text is translated for the message box. The log window
// is opened first, so the details are there when the box appears.
void CGasZOBRELWarteWidgetImpl::melde_db_fehler(const CQString& fehler, const char* protokoll, const char* text,
                                                 QWidget* eltern)
{
    CQCat* cat = CQCat::gib_instanz();
    if (!fehler.isEmpty()) cat->error(fehler);
    cat->error(CQString(QStringLiteral("CGasZOBRELWarteWidgetImpl::") + QLatin1String(protokoll)));
    zeige_protokollfenster();
    CQMessageBox::critical(eltern, gib_programmname(), CQString(tr(text)), QMessageBox::Ok);
}

// Giving back saves first and sets the write protection only on success, so a failed save leaves
// the record writable. Taking asks the database for the lock and distinguishes three outcomes: an
// error, the lock obtained, or a conflict because the record is held or was changed elsewhere.
// With aneu and atoggle both true the database is not touched and only the inputs are set.
void CGasZOBRELWarteWidgetImpl::schreibberechtigung_toggled(bool atoggle, bool aneu)
{
    CGasStoerung* s = lebend();
    if (!s) return;
    CGasDatenbankZugriff* db = gib_gas_datenbank_zugriff();
    const bool gesperrt = s->gib_bool(e_gs_b_lock);
    if (!atoggle && gesperrt) {
        const CQString fehler = db ? db->save_in_db(*s, true) : gib_text_gas_funktion_nicht_verfuegbar();
        if (!fehler.isEmpty())
            melde_db_fehler(fehler, "Fehler beim Schreiben in DB", "Fehler beim Schreiben in DB", this);
        else
            s->setze_schreibschutz(true);
    } else if (atoggle && !aneu) {
        bool gelockt = false;
        bool geaendert = false;
        const CQString fehler = db ? db->lock_in_db(*s, gelockt, geaendert) : gib_text_gas_funktion_nicht_verfuegbar();
        if (!fehler.isEmpty()) {
            melde_db_fehler(fehler, "Fehler beim Locken der Störung", "Fehler beim Locken der Störung", this);
        } else if (!gelockt && !geaendert) {
            // Reached only when both flags stayed false. With gelockt false and geaendert true
            // nobody else holds the record, but the fields on screen are outdated, so that case is
            // treated as a conflict as well.
            s->setze_schreibschutz(false);
        } else {
            // The record is read again before the messages, so that the user name they show comes
            // from the fresh data. A missing database access does not get this far as long as its
            // replacement text is not empty.
            const CQString lesefehler = db->lese_stoerung_vollstaendig(*s);
            if (!lesefehler.isEmpty()) {
                melde_db_fehler(lesefehler, "Fehler beim Lesen aus DB", "Fehler beim Lesen aus Datenbank",
                                gib_hauptwidget());
                return;
            }
            const QString anwender = s->gib_string(e_gs_s_aktuellanwender);
            if (gelockt)
                CQMessageBox::critical(gib_hauptwidget(), gib_programmname(),
                                       CQString(tr("Die Störung wird bereits BEARBEITET von ") +
                                                QStringLiteral("'%1' !").arg(anwender)),
                                       QMessageBox::Ok);
            if (geaendert)
                CQMessageBox::information(gib_hauptwidget(), gib_programmname(),
                                          CQString(tr("Die Störung wurde seit dem letzten Lesen von ") +
                                                   QStringLiteral("'%1'").arg(anwender) + tr(" bearbeitet !")),
                                          QMessageBox::Ok);
            // This window neither reports nor writes the record another
            // session holds: it closes without checks and a new one shows
            // the record as now read.
            sperre_signale(true);
            // The flags must be set before closing, because closeEvent() reads ersetzt and then
            // skips report, save and deletion.
            verwerfen = false;
            ersetzt = true;
            schliesse_fenster();
            sperre_signale(false);
            auto* fenster = new CGasZOBRELWarteWidgetImpl(gib_mdi_bereich(), CQString("CKurzmeldungsfenster"));
            fenster->setObjectName(QStringLiteral("CKurzmeldungsfenster"));
            fenster->setze_stoerung(s, aneu);
            fenster->zeige_als_unterfenster();
            return;
        }
    }
    // Also reached after a reported error. The inputs follow the record's actual protection rather
    // than atoggle, so a failed attempt to lock a protected record leaves them off.
    schalte_eingaben();
}

void CGasZOBRELWarteWidgetImpl::schalte_eingaben()
{
    CGasStoerung* s = lebend();
    setze_eingaben_aktiv(this, s && !s->ist_schreibgeschuetzt());
    // The call above is given the whole window, so the user details, which are for display only,
    // have to be switched off after it.
    for (CLineEdit* e : {form.fstelefon, form.fbereich, form.fsmail}) e->setze_aktiv(false);
    form.feAnwender->setEnabled(false);
    pruefe_pflichtangaben(true);
}

// Closing the frame reaches this window as well. Before zeige_als_unterfenster() there is no
// frame, and the window closes itself.
void CGasZOBRELWarteWidgetImpl::schliesse_fenster()
{
    if (unterfenster) unterfenster->close();
    else close();
}

void CGasZOBRELWarteWidgetImpl::closeEvent(QCloseEvent* aevent)
{
    // Skipped on a second close, after a caught error and when replaced. Otherwise verwerfen
    // chooses: true saves, releases and has the record deleted, false shows the report and saves
    // only if the data are complete.
    if (!geschlossen && !abgebrochen && !ersetzt) {
        CGasStoerung* s = lebend();
        if (verwerfen) {
            // Has to be read before the release in the next line, which sets the write protection
            // when it succeeds. Read afterwards it would be false for a record this window did
            // hold, and the record would not be deleted. A record that was protected from the
            // start is left in place.
            const bool war_beschreibbar = s && !s->ist_schreibgeschuetzt();
            schreibberechtigung_toggled(false, false);
            if (war_beschreibbar) {
                // The module deletes the record; a refusal reopens it in
                // a fault form, which holds it from then on.
                stoerung = nullptr;
                if (const auto& loesche = gib_gas_wartenmodus_dienste().loesche_stoerung) loesche(s);
            }
        } else {
            erzeuge_kurzbericht();
            // Incomplete data refuse the close: the window stays open with the missing entries
            // listed, and nothing has been saved.
            if (!pruefe_pflichtangaben(true)) {
                aevent->ignore();
                return;
            }
            if (!signale_gesperrt) schreibberechtigung_toggled(false, false);
        }
    }
    geschlossen = true;
    CWidget::closeEvent(aevent);
    aevent->accept();
    // The member is cleared so that the destructor does not close the same frame again. The frame
    // also has to be made closable before it is closed.
    if (CQMdiSubWindow* fenster = unterfenster) {
        unterfenster = nullptr;
        fenster->setze_schliessbar(true);
        // Closed by its own frame the frame goes on by itself; otherwise it
        // follows once this event is done.
        QPointer<CQMdiSubWindow> rahmen(fenster);
        QTimer::singleShot(0, fenster, [rahmen] {
            if (rahmen && !rahmen->isHidden()) rahmen->close();
        });
    }
}

// Runs inside closeEvent(), and exceptions must not travel through Qt's event handling, so they
// end here. They set abgebrochen, which makes the next mandatory check pass: a failing report does
// not keep the window open, and the record is still saved.
void CGasZOBRELWarteWidgetImpl::erzeuge_kurzbericht()
{
    if (abgebrochen) return;
    try {
        if (!pruefe_pflichtangaben(true)) return;
        CGasStoerung* s = lebend();
        if (!s) return;
        const auto& bericht = gib_gas_stoerungsformular_dienste().zeige_stoerungsbericht;
        if (!bericht) {
            melde_nicht_verfuegbar(tr("Bericht"));
            return;
        }
        bericht(gib_mdi_bereich(), s, QStringLiteral("gas_kurzmeldung.xsl"), QString(), gib_anwender());
    } catch (CFehlerBasis& fehler) {
        abgebrochen = true;
        fang_melde(fehler);
    } catch (const std::exception&) {
        abgebrochen = true;
    }
}

void CGasZOBRELWarteWidgetImpl::stoerung_slot()
{
    if (abgebrochen) return;
    CGasStoerung* s = lebend();
    try {
        // Makes closeEvent() take the report and save path instead of deleting the record.
        verwerfen = false;
        schliesse_fenster();
        // Tells a completed close from a refused one: with data missing, closeEvent() has kept the
        // window open and the record must not be handed on.
        if (s && pruefe_pflichtangaben(true)) {
            // The release during closing set the write protection; it is lifted again so that the
            // entry form receives a writable record.
            s->setze_schreibschutz(false);
            if (const auto& oeffne = gib_gas_wartenmodus_dienste().oeffne_stoerung) oeffne(s);
        }
    } catch (CFehlerBasis& fehler) {
        abgebrochen = true;
        fang_melde(fehler);
    } catch (const std::exception&) {
        abgebrochen = true;
    }
}

bool CGasZOBRELWarteWidgetImpl::frage_abbrechen()
{
    CGasStoerung* s = lebend();
    return frage_ja_nein(this, QMessageBox::Information, tr("Wartenmodus"),
                         tr("Wartenmodus abbrechen ?") + QLatin1Char('\n') + tr("Der Bericht wird NICHT angezeigt!") +
                             QLatin1Char('\n') +
                             tr("Die Störung '%1' wird gelöscht.").arg(s ? QString(s->gib_name()) : QString()));
}

void CGasZOBRELWarteWidgetImpl::abbrechen_slot()
{
    if (!frage_abbrechen()) return;
    // Set again because an earlier stoerung_slot() whose close was refused leaves it false, and
    // cancelling would then run the report path.
    verwerfen = true;
    schliesse_fenster();
}

void CGasZOBRELWarteWidgetImpl::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    CGasStoerung* s = lebend();
    if (abgebrochen || !s || !aauswahl) return;
    sperre_signale(true);
    const CQString code = aauswahl->gib_text();
    if (aauswahl == form.fminhaltAuswahl) {
        try {
            // The code is stored first, the critical mark and the message type are derived from
            // it, and the list is refreshed last so that it can show all of this.
            s->setze_string(e_gs_s_meld_inhalt, code);
            form.LkritMeldung->setVisible(s->ist_kritischer_meldungsinhalt(code));
            s->setze_meldungsart_aus_code(code);
            aktualisiere_meldungsliste();
        } catch (CFehlerBasis& fehler) {
            fang_auswahl(
                fehler, form.fminhaltAuswahl, code, [this] { form.fminhaltAuswahl->setze_text(CQString()); },
                "CGasZOBRELWarteWidgetImpl", 436, FANG_ERROR, [this] { sperre_signale(false); });
        }
    }
    sperre_signale(false);
    pruefe_pflichtangaben(true);
}

void CGasZOBRELWarteWidgetImpl::time_changed_slot()
{
    if (!abgebrochen) pruefe_pflichtangaben(true);
}

void CGasZOBRELWarteWidgetImpl::bearbeiter_slot()
{
    CGasStoerung* s = lebend();
    if (!s) return;
    const CQString name(form.feAnwender->currentText().trimmed());
    const CQString login = gib_anwender_zu_langname(name);
    // A name without a login leaves the stored creator and the displayed details unchanged.
    if (login.isEmpty()) {
        CQMessageBox::critical(gib_hauptwidget(), gib_programmname(), CQString(tr("Angabe für Anwender fehlt !")),
                               QMessageBox::Ok);
        return;
    }
    s->setze_string(e_gs_s_ersteller, login);
    form.fbereich->setze_text(gib_anwender_abteilung(login));
    form.fstelefon->setze_text(gib_anwender_telefon(login));
    form.fsmail->setze_text(gib_anwender_emailadresse(login));
}

// Expects a live record and does not test for one; both callers have done so. In the Austrian
// variant e_gs_v_ta is set here at once, so the steps that follow already see it. Otherwise the
// callers set it after refreshing the list.
void CGasZOBRELWarteWidgetImpl::setze_meldezeit(const CZeitVDN& zeit)
{
    CGasStoerung* s = lebend();
    s->setze_zeit(e_gs_v_meld_zeit, zeit);
    if (ist_oesterreich_variante()) s->setze_zeit(e_gs_v_ta, zeit);
    speichere_default_datum(zeit);
}

void CGasZOBRELWarteWidgetImpl::meldungseingang_slot(bool aisvalid)
{
    CGasStoerung* s = lebend();
    if (!s) return;
    const CZeitVDN t = form.fMeldungseingang->gib_zeit();
    setze_meldezeit(t);
    if (const auto& pruefe = gib_gas_plausi_dienste().plausibilisiere) {
        CGasPlausiErgebnisse ergebnisse;
        QString text;
        pruefe(*s, ergebnisse, text, true);
    }
    // aisvalid governs this update alone; the time itself is stored whatever its value.
    if (aisvalid) aktualisiere_gas_baumeintrag(s, false);
    aktualisiere_meldungsliste();
    s->setze_zeit(e_gs_v_ta, t);
    pruefe_pflichtangaben(true);
}

void CGasZOBRELWarteWidgetImpl::meldungseinganguebernahmeSlot()
{
    CGasStoerung* s = lebend();
    if (!s) return;
    const CZeitVDN t = jetzt();
    setze_meldezeit(t);
    // Blocked so that meldungseingang_slot() does not run as well. This slot does the storing
    // itself, with one and the same time for record and field.
    const bool vorher = form.fMeldungseingang->blockiere_signale(true);
    form.fMeldungseingang->setze_wert(t.gib_qdatetime());
    form.fMeldungseingang->blockiere_signale(vorher);
    aktualisiere_meldungsliste();
    s->setze_zeit(e_gs_v_ta, t);
    pruefe_pflichtangaben(true);
}

void CGasZOBRELWarteWidgetImpl::meldungstext_slot()
{
    CGasStoerung* s = lebend();
    if (!s) return;
    s->setze_meldetext(CQString(form.fMeldungstext->toPlainText()));
    pruefe_pflichtangaben(true);
}

// Runs on each change of the text, so the list of missing entries and the button follow while the
// user is still typing.
void CGasZOBRELWarteWidgetImpl::schreibe_adresse(int feld, const CQString& text)
{
    CGasStoerung* s = lebend();
    if (!s) return;
    s->setze_string(adressspalte(feld), text);
    pruefe_pflichtangaben(true);
}

void CGasZOBRELWarteWidgetImpl::Telefon_slot() { schreibe_adresse(TELEFON, form.fTelefon->gib_text()); }
void CGasZOBRELWarteWidgetImpl::Name_slot() { schreibe_adresse(NAME, form.fName->gib_text()); }
void CGasZOBRELWarteWidgetImpl::Firma_slot() { schreibe_adresse(FIRMA, form.fFirma->gib_text()); }
void CGasZOBRELWarteWidgetImpl::Strasse_slot() { schreibe_adresse(STRASSE, form.fStrasse->gib_text()); }
void CGasZOBRELWarteWidgetImpl::Hausnummer_slot() { schreibe_adresse(HAUSNUMMER, form.fHausnummer->gib_text()); }
void CGasZOBRELWarteWidgetImpl::PLZ_slot() { schreibe_adresse(PLZ, form.fPLZ->gib_text()); }
void CGasZOBRELWarteWidgetImpl::Ort_slot() { schreibe_adresse(ORT, form.fOrt->gib_text()); }

void CGasZOBRELWarteWidgetImpl::an1_slot()
{
    CGasStoerung* s = lebend();
    if (!s) return;
    s->setze_string(e_gs_s_wl_an1,
                    CQString(mit_mitarbeiterliste() ? form.ean1->currentText() : form.fan1->text()));
    // The first text in fan1 suggests a time only while none is stored, so a time already entered
    // is kept. An intake at 14:35 suggests 00:00 of that day. Without an intake time only the year
    // of the record's key is filled in, with day and month 0.
    if (s->gib_zeit(e_gs_v_wl_um1).ist_ungueltig() && !form.fan1->text().isEmpty()) {
        const CZeitVDN meldung = s->gib_zeit(e_gs_v_meld_zeit);
        CZeitVDN vorgabe;
        if (!meldung.ist_ungueltig())
            vorgabe.setze_werte(meldung.gib_tag(), meldung.gib_monat(), meldung.gib_jahr(), 0, 0, 0, 0);
        else
            vorgabe.setze_werte(0, 0, static_cast<int>(s->gib_schluessel().gib_jahr()), 0, 0, 0, 0);
        form.fum1->setze_wert(vorgabe.gib_qdatetime());
        // Read back from the field, so that the record holds what the field made of the
        // suggestion.
        s->setze_zeit(e_gs_v_wl_um1, form.fum1->gib_zeit());
    }
    pruefe_pflichtangaben(true);
}

void CGasZOBRELWarteWidgetImpl::um1_slot(bool)
{
    CGasStoerung* s = lebend();
    if (!s) return;
    // Stored without looking at the validity flag, because the mandatory check reads the time from
    // the record and must notice when an entry has become invalid.
    s->setze_zeit(e_gs_v_wl_um1, form.fum1->gib_zeit());
    pruefe_pflichtangaben(true);
}

void CGasZOBRELWarteWidgetImpl::uebernahme1Slot()
{
    CGasStoerung* s = lebend();
    if (!s) return;
    const CZeitVDN t = jetzt();
    form.fum1->setze_wert(t.gib_qdatetime());
    // Written after the field is set, so this time stands even if setting the field has run
    // um1_slot().
    s->setze_zeit(e_gs_v_wl_um1, t);
    pruefe_pflichtangaben(true);
}

void CGasZOBRELWarteWidgetImpl::clear1Slot()
{
    CGasStoerung* s = lebend();
    if (!s) return;
    form.fum1->setze_wert(QDateTime());
    CZeitVDN leer;
    leer.setze_werte(0, 0, 3001, 0, 0, 0, 0);
    // As above, the write to the record comes last and replaces whatever um1_slot() may have
    // stored from the emptied field.
    s->setze_zeit(e_gs_v_wl_um1, leer);
    pruefe_pflichtangaben(true);
}
